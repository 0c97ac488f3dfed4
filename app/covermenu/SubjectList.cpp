/*
 * Finds a subject's 1-based row; the scan runs to the end, so a later duplicate wins.
 */
#include "app/covermenu/SubjectList.h"

namespace app {

int storedSubjectRow(const std::vector<std::string>& subjects, std::string_view stored) {
    int row = 1;
    for (std::size_t i = 0; i < subjects.size(); ++i)
        if (subjects[i] == stored)
            row = static_cast<int>(i) + 1;
    return row;
}

} // namespace app
