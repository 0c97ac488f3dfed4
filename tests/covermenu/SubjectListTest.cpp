/*
 * Pins the row, counted from 1, that a stored subject name leads to; an unknown name or an empty
 * list gives row 1.
 */
#include "app/covermenu/SubjectList.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(SubjectList, StoredSubjectRowIsTheLastMatchOrTheFirstRow) {
    std::vector<std::string> subjects = {"國文", "英文", "社會", "英文"};
    EXPECT_EQ(app::storedSubjectRow(subjects, "國文"), 1);
    EXPECT_EQ(app::storedSubjectRow(subjects, "英文"), 4);
    EXPECT_EQ(app::storedSubjectRow(subjects, "Veltrano"), 1);
    EXPECT_EQ(app::storedSubjectRow({}, "英文"), 1);
}

} // namespace
