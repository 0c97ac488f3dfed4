/*
 * Checks how a book is cut into units of 35 words, and how bookmarks, familiarity marks and letter
 * ranges are worked out for each unit. The first tests pass numbers and JSON straight to the
 * calculations. The UnitMarkFiles tests write documents into a temporary folder, clear or save
 * marks through a table store, and read back what is left. The last test compares the look of a
 * cover with fixed values for two settings.
 */
#include "app/level/WordUnits.h"

#include "Books.h"
#include "app/level/CoverLook.h"
#include "app/lib/wordMarks.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using app::level::UnitFigures;
using engine::Json;

// Keeps only the word counts, so one comparison checks both how many units there are and how full
// each is.
std::vector<int> wordsPerUnit(const std::vector<UnitFigures>& units) {
    std::vector<int> counts;
    for (const UnitFigures& unit : units)
        counts.push_back(unit.words);
    return counts;
}

TEST(WordUnits, UnitsOf35WordsWithTheLastOnePartFull) {
    struct Case {
        int words;
        std::vector<int> perUnit;
    };
    // The sizes sit on either side of a full unit: 35 words fill one, 36 start a second with 1
    // word, 71 give 35, 35 and 1.
    const std::vector<Case> cases = {
        {0, {}}, {1, {1}}, {35, {35}}, {36, {35, 1}}, {70, {35, 35}}, {71, {35, 35, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordsPerUnit(app::level::unitFigures(c.words, {}, Json::object())), c.perUnit) << c.words;
        EXPECT_EQ(app::level::unitCount(c.words), static_cast<int>(c.perUnit.size())) << c.words;
    }
    EXPECT_EQ(app::level::unitOfWord(35), 1);
    EXPECT_EQ(app::level::unitOfWord(36), 2);
    // Words and units both count from 1, so unit 3 starts at 2 * 35 + 1 = 71. lastWordOf is not
    // told the size of the book and gives the end of a full unit, 3 * 35 = 105.
    EXPECT_EQ(app::level::firstWordOf(3), 71);
    EXPECT_EQ(app::level::lastWordOf(3), 105);
}

TEST(WordUnits, BookmarksCountInTheirUnitOnly) {
    // Numbers past the book, below 1, fractions, texts and repeats count toward no unit.
    const Json list = Json::parse(R"([36, 70, 71, 0, 72, 200, -3, 5.5, "12", 36, null])");
    // In a book of 71 words unit 2 holds 36 to 70, so 36, listed twice but counted once, and 70
    // make 2. Unit 3 holds only 71; 72 and 200 lie past the end.
    const std::vector<UnitFigures> units =
        app::level::unitFigures(71, app::wordMarks::bookmarkedNumbers(list), Json::object());
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[0].bookmarks, 0);
    EXPECT_EQ(units[1].bookmarks, 2);
    EXPECT_EQ(units[2].bookmarks, 1);
    // A unit without bookmarks gets an empty label, not a count of 0.
    EXPECT_EQ(units[0].bookmarkLabel(), "");
    EXPECT_EQ(units[1].bookmarkLabel(), "書籤:2");
    EXPECT_EQ(units[2].bookmarkLabel(), "書籤:1");
    EXPECT_TRUE(units[2].hasMarks());
    EXPECT_FALSE(units[0].hasMarks());
}

TEST(WordUnits, FamiliarityCountsAndTheirSegments) {
    Json table = Json::object();
    for (int word = 1; word <= 10; ++word)
        table[std::to_string(word)] = 1;
    for (int word = 11; word <= 15; ++word)
        table[std::to_string(word)] = 3;
    table["36"] = 2;
    table["71"] = 3;
    // Not marks: other values, and words past the end of the book.
    table["37"] = 4;
    // A mark must be a number: the text "2" is not read as one, though word 38 lies inside the
    // book.
    table["38"] = "2";
    table["72"] = 1;
    table["100"] = 1;

    const std::vector<UnitFigures> units = app::level::unitFigures(71, {}, table);
    ASSERT_EQ(units.size(), 3u);
    // Place i holds the count of words marked i + 1, so ten words marked 1, none marked 2 and five
    // marked 3 give 10, 0, 5.
    EXPECT_EQ(units[0].familiarity, (std::array<int, 3>{10, 0, 5}));
    EXPECT_EQ(units[1].familiarity, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(units[2].familiarity, (std::array<int, 3>{0, 0, 1}));

    // Each width is the bar's length times the share of the unit's words: 35 * 10 / 35 = 10 here,
    // and 50 * 1 / 1 = 50 for the last unit.
    const auto first = units[0].segmentWidths(35);
    EXPECT_DOUBLE_EQ(first[0], 10);
    EXPECT_DOUBLE_EQ(first[1], 0);
    EXPECT_DOUBLE_EQ(first[2], 5);
    const auto last = units[2].segmentWidths(50);
    EXPECT_DOUBLE_EQ(last[2], 50) << "a unit of one word measures against 1";
    EXPECT_DOUBLE_EQ(last[0] + last[1] + last[2], 50) << "no bar runs past its end";
}

TEST(WordUnits, LetterRanges) {
    struct Case {
        app::WordList words;
        int unit;
        std::string range;
    };
    // "Able" and "apple" differ in case only, so the range folds to a single "a" instead of "a-a".
    std::vector<std::string> sameLetter(35, "apple");
    sameLetter.front() = "Able";
    // The first character takes several bytes in UTF-8, so the range must take it whole, not its
    // first byte.
    std::vector<std::string> chinese(35, "zebra");
    chinese.front() = "蘋果";
    // In lettered books words 35 and 36 both fall under (35 - 1) / 10 = 3 and 35 / 10 = 3, the
    // letter d, which ends unit 1 and begins unit 2. The range follows the first and last word as
    // they stand, without sorting, hence "z-x"; an empty first word leaves its side blank.
    const std::vector<Case> cases = {
        {level::lettered(70), 1, "a-d"},
        {level::lettered(70), 2, "d-g"},
        {level::lettered(71), 3, "h"}, // one word
        {level::named(sameLetter), 1, "a"},
        {level::named(chinese), 1, "蘋-z"},
        {level::named({"Zoo", "yak", "Xenon"}), 1, "z-x"},
        {level::named({"", "b"}), 1, "-b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::level::letterRange(c.words, c.unit), c.range) << c.range;
}

struct UnitMarkFiles : ::testing::Test {
    TempFolder folder;
    // Members are built in the order declared, and each takes the one above it, so this order must
    // stay.
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};

    // A file that yields no table becomes JSON null, so a comparison fails plainly instead of
    // throwing.
    Json stored(const std::string& name) const { return tables.readTableFile(name).value_or(nullptr); }
};

TEST_F(UnitMarkFiles, ClearingAUnitKeepsEveryOtherMark) {
    // Unit 2 is words 36 to 70, so 36, 70 and 40 go. 36.5 lies between them but is no word number,
    // and stays along with the text.
    documents.write("saveWords4.json", R"([3, 36, "note", 70, 71, 36.5, 40])");
    documents.write("memory4.json", R"({"1": 2, "35": 1, "36": 3, "70": 1, "71": 2, "x": 1})");
    app::level::clearUnitMarks(tables, "4", 2);
    EXPECT_EQ(stored("saveWords4.json"), Json::parse(R"([3, "note", 71, 36.5])"));
    EXPECT_EQ(stored("memory4.json"), Json::parse(R"({"1": 2, "35": 1, "71": 2, "x": 1})"));
    EXPECT_FALSE(documents.exists("saveWords.json")) << "the launcher's pair is another file";
}

TEST_F(UnitMarkFiles, ClearingWithoutABookmarkFileOnlyClearsMarks) {
    documents.write("memory0.json", R"({"5": 1, "6": 3})");
    app::level::clearUnitMarks(tables, "0", 1);
    EXPECT_FALSE(documents.exists("saveWords0.json")) << "nothing to remove, nothing written";
    // The emptied table is still written back as an empty object; the file is not removed.
    EXPECT_EQ(stored("memory0.json"), Json::object());
}

TEST_F(UnitMarkFiles, ADamagedFileIsKeptAsideBeforeItIsWrittenOver) {
    // Two kinds of damage: this text is cut off and does not parse, while the next parses but is a
    // list where an object is expected. Both load as empty, and after a save the old text is found
    // unchanged under the name ending in .bad.
    documents.write("saveWords1.json", "[3, 4");
    documents.write("memory1.json", R"([1, 2])");
    EXPECT_EQ(app::wordMarks::loadBookmarks(tables, "saveWords1.json"), Json::array());
    EXPECT_EQ(app::wordMarks::loadFamiliarity(tables, "memory1.json"), Json::object());
    ASSERT_TRUE(app::wordMarks::saveFamiliarity(tables, "memory1.json", Json::parse(R"({"2": 1})")));
    EXPECT_EQ(documents.read("memory1.json.bad"), "[1, 2]");
    ASSERT_TRUE(app::wordMarks::saveBookmarks(tables, "saveWords1.json", Json::parse("[9]")));
    EXPECT_EQ(documents.read("saveWords1.json.bad"), "[3, 4");
}

TEST(CoverLook, FollowsTheThemeAndMarksTheLastOpenedUnit) {
    struct Case {
        double m;
        bool last;
        app::level::CoverLook look;
    };
    // The last-opened flag moves only the second and third values. The third falls at m = 1, from
    // 0.34 to 0.15, but rises at 0.05, from 0.7525 to 0.895.
    const std::vector<Case> cases = {
        {1, false, {1, 0.03, 0.34, 1, 0.79}},
        {1, true, {1, 0.24, 0.15, 1, 0.79}},
        {0.05, false, {0.254, 0.03, 0.7525, 0.9, 0.54}},
        {0.05, true, {0.254, 0.539, 0.895, 0.9, 0.54}},
    };
    for (const Case& c : cases) {
        const app::level::CoverLook look = app::level::coverLook(c.m, c.last);
        EXPECT_NEAR(look.coverAlpha, c.look.coverAlpha, 1e-9) << c.m << c.last;
        EXPECT_NEAR(look.tintAlpha, c.look.tintAlpha, 1e-9) << c.m << c.last;
        EXPECT_NEAR(look.numberGrey, c.look.numberGrey, 1e-9) << c.m << c.last;
        EXPECT_NEAR(look.segmentAlpha, c.look.segmentAlpha, 1e-9) << c.m << c.last;
        EXPECT_NEAR(look.barGrey, c.look.barGrey, 1e-9) << c.m << c.last;
    }
}

} // namespace
