#pragma once

#include "engine/TableStore.h"

#include <optional>
#include <string>

namespace app {

// The bank the desktop build goes back into at launch.
struct ResumeBank {
    int select11 = 0;    // 1-based index in bookList
    std::string select1; // bank name
};

// Only the first home scene of a run resumes, and only from a record that says where the quiz
// stood (bank index, bank name and paper).
std::optional<ResumeBank> autoResumeTarget(const std::optional<engine::Json>& LLLLL, bool hasPreviousScene);

} // namespace app
