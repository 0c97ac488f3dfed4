/*
 * Checks the rules that decide what a question shows: the drawn size of its pictures, the file
 * each picture comes from, and the rewriting of its text. Lookups ask a predicate whether a file
 * exists, so a set of names replaces the disk. The text functions take and return plain strings,
 * and the tables concentrate on values at either side of a limit.
 */
#include "app/quiz/PictureLookup.h"
#include "app/quiz/QuestionText.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// The picture is first fitted with its proportions kept, then s multiplies the height alone. A 175
// x 350 option picture fits at 75 x 150, and s 2 makes it 75 x 300; the width does not change with
// s.
TEST(PictureFit, QuestionAndOptionLimits) {
    struct Case {
        double width, height;
        app::PictureLimits limits;
        double s;
        double drawnWidth, drawnHeight;
    };
    const Case cases[] = {
        {600, 300, app::kQuestionPictureLimits, 1, 299.88, 149.94},
        {600, 300, app::kQuestionPictureLimits, 1.2, 299.88, 149.94 * 1.2},
        {300, 900, app::kQuestionPictureLimits, 1, 58.8, 176.4},
        {300, 900, app::kQuestionPictureLimits, 1.2, 58.8, 176.4 * 1.2},
        {180, 90, app::kQuestionPictureLimits, 1.2, 100, 60},
        {875, 175, app::kOptionPictureLimits, 1, 250, 50},
        {175, 350, app::kOptionPictureLimits, 2, 75, 300},
        {175, 175, app::kOptionPictureLimits, 2, 100, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " s " << c.s);
        auto size = app::fitPicture(c.width, c.height, c.limits, c.s);
        EXPECT_NEAR(size.width, c.drawnWidth, 1e-9);
        EXPECT_NEAR(size.height, c.drawnHeight, 1e-9);
    }
}

struct Files {
    std::set<std::string> names;
    // The returned function holds a pointer to this object, so it must not be called after the
    // Files is gone. Names match by exact case, which lets the tests tell .PNG from .png.
    app::PictureExists exists() const {
        return [this](const std::string& file) { return names.count(file) > 0; };
    }
};

// The order of the search is the point here. q1 exists as .PNG and .jpg and the .PNG wins, even
// when the caller asks for "q1.png". Each flag of PictureFolders opens one more folder: the first
// dataImageNew, the second dataImage0.
TEST(PictureLookup, ExtensionsFoldersAndAliasesInOrder) {
    Files files{{"dataImage/q1.PNG", "dataImage/q1.jpg", "dataImage/q2.jpg", "dataImageNew/q3.png",
                 "dataImage/mathA_113_17_Q.PNG", "dataImageNew/mathA_113_18_Q.png", "dataImage0/0123.png",
                 "dataImage/q1_B.png", "dataImageNew/q1_C.png"}};
    const app::PictureFolders phone{false, false};
    const app::PictureFolders desktop{true, false};
    const app::PictureFolders grelvish{false, true};

    EXPECT_EQ(app::findPicture("dataImage/q1", phone, files.exists()), "dataImage/q1.PNG");
    EXPECT_EQ(app::findPicture("dataImage/q1.png", phone, files.exists()), "dataImage/q1.PNG");
    EXPECT_EQ(app::findPicture("dataImage/q2", phone, files.exists()), "dataImage/q2.jpg");
    EXPECT_FALSE(app::findPicture("dataImage/q4", phone, files.exists()));
    EXPECT_EQ(app::findPicture("dataImage/0123", grelvish, files.exists()), "dataImage0/0123.png");
    EXPECT_FALSE(app::findPicture("dataImage/0123", phone, files.exists()));

    EXPECT_FALSE(app::lookupQuestionPicture("q3", phone, files.exists()));
    EXPECT_EQ(app::lookupQuestionPicture("q3", desktop, files.exists())->file, "dataImageNew/q3.png");
    // The phone settings do not search dataImageNew, where the question's own picture lies, so the
    // lookup falls back to the picture of question 17 and reports that through fromAlias.
    auto aliased = app::lookupQuestionPicture("mathA_113_18_Q", phone, files.exists());
    ASSERT_TRUE(aliased);
    EXPECT_EQ(aliased->file, "dataImage/mathA_113_17_Q.PNG");
    EXPECT_TRUE(aliased->fromAlias);
    auto preferred = app::lookupQuestionPicture("mathA_113_18_Q", desktop, files.exists());
    EXPECT_EQ(preferred->file, "dataImageNew/mathA_113_18_Q.png") << "the desktop folder before the alias";
    EXPECT_FALSE(preferred->fromAlias);

    EXPECT_EQ(app::lookupOptionPicture("q1", 'B', phone, files.exists()), "dataImage/q1_B.png");
    EXPECT_FALSE(app::lookupOptionPicture("q1", 'C', phone, files.exists()));
    EXPECT_EQ(app::lookupOptionPicture("q1", 'C', desktop, files.exists()), "dataImageNew/q1_C.png");
    EXPECT_FALSE(app::lookupOptionPicture("mathA_113", '3', phone, files.exists())) << "options use no alias";
}

// The second and third cases differ in title alone, yet give different answers. The bank name can
// also overrule the subject in both directions: "英語導讀" turns English mode on under 社會, and
// "中文與英文對照" turns it off under 英文.
TEST(QuestionText, EnglishModeBySubjectAndBank) {
    struct Case {
        const char* title;
        const char* subject;
        const char* bank;
        bool english;
    };
    const Case cases[] = {
        {"Veltrano", "英文", "詞彙題", true},          {"Veltrano", "國文", "單選題", false},
        {"Brantoly", "國文", "單選題", true},          {"Veltrano", "社會", "英語導讀", true},
        {"Veltrano", "英文", "中文與英文對照", false}, {"Veltrano", "國文", "外國語（英語）", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank);
        EXPECT_EQ(app::isEnglishMode(c.title, c.subject, c.bank), c.english);
    }
    EXPECT_TRUE(app::isListeningBank("英文聽力"));
    EXPECT_FALSE(app::isListeningBank("閱讀測驗"));
}

TEST(QuestionText, PassagesTextsAndEnglishRewrites) {
    EXPECT_FALSE(app::isDrawnPassage(std::nullopt));
    EXPECT_FALSE(app::isDrawnPassage(std::string("")));
    EXPECT_FALSE(app::isDrawnPassage(std::string("   ")));
    // Seven blanks are no passage but eight are, so being blank does not by itself keep a passage
    // from being drawn.
    EXPECT_FALSE(app::isDrawnPassage(std::string(7, ' ')));
    EXPECT_TRUE(app::isDrawnPassage(std::string(8, ' ')));
    EXPECT_TRUE(app::isDrawnPassage(std::string("閱讀下文")));

    // More than one letter in the answer marks the question as multiple choice and puts the label
    // line in front; a single letter leaves the text as it is.
    EXPECT_EQ(app::plainQuestionText("何者正確？", "ACD"), "(多選題)\n\n何者正確？");
    EXPECT_EQ(app::plainQuestionText("何者正確？", "A"), "何者正確？");
    // Blank question text starts to take room at three spaces; two are treated as nothing.
    EXPECT_FALSE(app::questionTextTakesRoom("  "));
    EXPECT_TRUE(app::questionTextTakesRoom("   "));

    EXPECT_EQ(app::collapseUnderscores("a " + std::string(16, '_') + " b __ c"), "a _ b _ c");
    // One underscore stands for at most 16, so a run of 17 becomes one for the first 16 and
    // another for the one left over. The result is not collapsed a second time.
    EXPECT_EQ(app::collapseUnderscores(std::string(17, '_')), "__");
    EXPECT_EQ(app::markClozeNumbers("3"), "(3)* 為");
    EXPECT_EQ(app::markClozeNumbers("10為"), "(10)* 為");
    // Marking must be repeatable, because the quiz stores the rewritten text in the question and
    // may draw that question again.
    EXPECT_EQ(app::markClozeNumbers(app::markClozeNumbers("3")), "(3)* 為");
    EXPECT_EQ(app::markClozeNumbers("空格(2)為何"), "空格(2)* 為何");
    // The marking covers 10 but not 11, so a larger bare number stays plain text.
    EXPECT_EQ(app::markClozeNumbers("11"), "11");
}

// A fraction is recognised when the text begins with the marker and has "&&" before the bar;
// otherwise the result is empty. In UTF-8 "分" and "／" take three bytes each, while "fr" takes two
// and "/" one, so cutting at fixed byte offsets would split a character or leave part of the
// marker in the numerator. Empty parts are accepted.
TEST(QuestionText, StackedFractionsCutOnCharacterBoundaries) {
    struct Case {
        const char* text;
        std::optional<std::pair<std::string, std::string>> parts;
    };
    const Case cases[] = {
        {"^fr1&&/6", std::pair<std::string, std::string>{"1", "6"}},
        {"^fr12&&/365", std::pair<std::string, std::string>{"12", "365"}},
        {"^fr√3&&/2", std::pair<std::string, std::string>{"√3", "2"}},
        {"^分1&&/6", std::pair<std::string, std::string>{"1", "6"}},  // the marker is one wide character
        {"^fr1&&／6", std::pair<std::string, std::string>{"1", "6"}}, // so is the bar
        {"^fr&&/", std::pair<std::string, std::string>{"", ""}},
        {"1/6 ^fr1&&/6", std::nullopt},
        {"^fr16", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto fraction = app::stackedFraction(c.text);
        // Must stop here on a mismatch, since the expected parts are read below whenever a
        // fraction was found.
        ASSERT_EQ(fraction.has_value(), c.parts.has_value());
        if (fraction) {
            EXPECT_EQ(fraction->numerator, c.parts->first);
            EXPECT_EQ(fraction->denominator, c.parts->second);
        }
    }
}

} // namespace
