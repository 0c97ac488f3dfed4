#include "app/lib/questionMarks.h"

#include <algorithm>
#include <cmath>

namespace app::marks {

namespace {

const engine::Json* entryOf(const engine::Json& table, std::string_view id) {
    if (!table.is_object())
        return nullptr;
    auto found = table.find(std::string(id));
    return found == table.end() ? nullptr : &*found;
}

} // namespace

int starsOf(const engine::Json& table, std::string_view id) {
    const auto* entry = entryOf(table, id);
    if (!entry || !entry->is_number())
        return 0;
    double value = entry->get<double>();
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::floor(value), 0.0, static_cast<double>(kMaxStars)));
}

int applyAnswer(engine::Json& table, std::string_view id, double result) {
    if (result == 0 || std::isnan(result))
        return 0;
    if (!table.is_object())
        table = engine::Json::object();
    int held = starsOf(table, id);
    if (result < 0) {
        table.erase(std::string(id));
        return -held;
    }
    if (held >= kMaxStars)
        return 0;
    table[std::string(id)] = held + 1;
    return 1;
}

bool isHearted(const engine::Json& table, std::string_view id) {
    return entryOf(table, id) != nullptr;
}

void setHeart(engine::Json& table, std::string_view id) {
    if (!table.is_object())
        table = engine::Json::object();
    table[std::string(id)] = 1;
}

bool toggleHeart(engine::Json& table, std::string_view id) {
    if (isHearted(table, id)) {
        table.erase(std::string(id));
        return false;
    }
    setHeart(table, id);
    return true;
}

std::string noteOf(const engine::Json& table, std::string_view id) {
    const auto* entry = entryOf(table, id);
    return entry && entry->is_string() ? entry->get<std::string>() : std::string();
}

void storeNote(engine::Json& table, std::string_view id, std::string_view note) {
    if (!table.is_object())
        table = engine::Json::object();
    if (note.empty())
        table.erase(std::string(id));
    else
        table[std::string(id)] = std::string(note);
}

bool isHiddenNote(std::string_view note) {
    return note.find(kHiddenMarker) != std::string_view::npos;
}

std::string toggleHiddenMarker(std::string_view note) {
    std::string text(note);
    if (!isHiddenNote(text))
        return text + std::string(kHiddenMarker);
    for (auto at = text.find(kHiddenMarker); at != std::string::npos; at = text.find(kHiddenMarker, at))
        text.erase(at, kHiddenMarker.size());
    return text;
}

} // namespace app::marks
