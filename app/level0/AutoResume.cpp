/*
 * Turns a saved quiz record into the bank to reopen, giving nothing as soon as a field is absent,
 * of the wrong type or out of range.
 */
#include "app/level0/AutoResume.h"

#include <limits>

namespace app {

std::optional<ResumeBank> autoResumeTarget(const std::optional<engine::Json>& LLLLL, bool hasPreviousScene) {
    if (hasPreviousScene || !LLLLL || !LLLLL->is_object() || !LLLLL->contains("select2"))
        return std::nullopt;
    auto index = LLLLL->find("select11");
    auto name = LLLLL->find("select1");
    if (index == LLLLL->end() || name == LLLLL->end() || !index->is_number_integer() || !name->is_string())
        return std::nullopt;
    // Read as long long, so that a row too large for int is rejected before the cast.
    auto row = index->get<long long>();
    if (row < 1 || row > std::numeric_limits<int>::max())
        return std::nullopt;
    return ResumeBank{static_cast<int>(row), name->get<std::string>()};
}

} // namespace app
