/*
 * Pins down the rules for the marks a question can carry: stars, hearts and notes, the hidden
 * marker being part of a note's text. The first tests change a MarkTable in memory, a JSON object
 * from question id to value, and compare the result. The MarkFiles tests take such tables through
 * loading and saving: a damaged file loads as an empty table and stays untouched until the next
 * save, which first moves it to a .bad name. If that move fails, nothing is written.
 */
#include "app/lib/questionMarks.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

using engine::Json;
namespace marks = app::marks;
using marks::MarkFile;
using marks::MarkTable;

namespace {

// The order of the members matters: documents is built from the folder's path and tables from
// documents, and members are constructed in the order they are declared.
struct Files {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};
};

} // namespace

TEST(Stars, AnswersChangeStarsUpToFiveAndAWrongOneClearsThem) {
    struct Case {
        const char* name;
        Json before;
        // Its sign decides: above zero adds one star whatever the size, below zero clears the
        // stars, and zero changes nothing.
        double result;
        // The value applyAnswer returns, the difference in counted stars. A wrong answer at three
        // stars gives -3.
        int change;
        Json after;
    };
    // Old values are first read as whole stars from 0 to 5, then changed. 2.7 counts as 2 and
    // becomes 3. 9 counts as 5, so a right answer changes nothing and the stored 9 stays as it
    // was.
    const Case cases[] = {
        {"first right answer", Json::object(), 1, 1, {{"q", 1}}},
        {"right below five", {{"q", 4}}, 1, 1, {{"q", 5}}},
        {"right at five", {{"q", 5}}, 1, 0, {{"q", 5}}},
        {"any positive is one star", {{"q", 4}}, 3, 1, {{"q", 5}}},
        {"wrong clears all", {{"q", 3}}, -1, -3, Json::object()},
        {"wrong without stars", Json::object(), -1, 0, Json::object()},
        {"draw only", {{"q", 2}}, 0, 0, {{"q", 2}}},
        {"over five counts as five", {{"q", 9}}, 1, 0, {{"q", 9}}},
        {"a text that is no number counts as none", {{"q", "x"}}, 1, 1, {{"q", 1}}},
        {"a text that is a number counts as that number", {{"q", "3"}}, 1, 1, {{"q", 4}}},
        {"a fraction counts as its whole stars", {{"q", 2.7}}, 1, 1, {{"q", 3}}},
        {"below zero counts as none", {{"q", -2}}, 1, 1, {{"q", 1}}},
        {"a wrong answer takes what the text held", {{"q", "4"}}, -1, -4, Json::object()},
        {"others untouched", {{"q", 1}, {"r", 4}}, -1, -1, {{"r", 4}}},
    };
    for (const auto& c : cases) {
        MarkTable table(c.before);
        EXPECT_EQ(marks::applyAnswer(table, "q", c.result), c.change) << c.name;
        // Compares the whole table, so a cleared entry must be gone and not 0, and entries of
        // other questions must be unchanged.
        EXPECT_EQ(table.json(), c.after) << c.name;
    }
}

TEST(Stars, EveryStoredValueReadsByOneRule) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        Json stored;
        int stars;
        // True in this table for the values that read as the number 1: 1, "1" and "1.0". More
        // stars do not count as a heart there.
        bool hearted; // counts as a heart on the paper list
    };
    // Numbers and texts holding a decimal number lose their fraction and are held between 0 and 5,
    // so 2.7 gives 2, 99 gives 5 and "-3" gives 0. Infinities, "1e999", hexadecimal text,
    // booleans, arrays and objects give 0. 1e308 and the largest 64-bit number do not fit an int,
    // so the limit has to be applied before any conversion to one.
    const Case cases[] = {
        {3, 3, false},
        {5, 5, false},
        {1, 1, true},
        {0, 0, false},
        {"3", 3, false},
        {" 4 ", 4, false},
        {"1", 1, true},
        {"1.0", 1, true},
        {2.5, 2, false},
        {2.7, 2, false},
        {7, 5, false},
        {99, 5, false},
        {1e308, 5, false},
        {std::numeric_limits<std::uint64_t>::max(), 5, false},
        {-2, 0, false},
        {-0.5, 0, false},
        {"-3", 0, false},
        {infinity, 0, false},
        {-infinity, 0, false},
        {"1e999", 0, false},
        {"many", 0, false},
        {"", 0, false},
        {"0x3", 0, false},
        {true, 0, false},
        {false, 0, false},
        {Json::array({3}), 0, false},
        {Json{{"n", 3}}, 0, false},
    };
    for (const auto& c : cases) {
        MarkTable table(Json{{"q", c.stored}});
        EXPECT_EQ(marks::starCount(table.entry("q")), c.stars) << c.stored.dump();
        EXPECT_EQ(marks::countsAsHearted(table.entry("q")), c.hearted) << c.stored.dump();
        // In the quiz any entry is a heart.
        EXPECT_TRUE(marks::hasHeart(table.entry("q"))) << c.stored.dump();
    }
    const MarkTable table(Json{{"q", nullptr}});
    EXPECT_EQ(table.entry("q"), nullptr) << "a null entry is none";
    EXPECT_EQ(marks::starCount(table.entry("missing")), 0);
    EXPECT_FALSE(marks::hasHeart(table.entry("missing")));
    // An array handed to the constructor is replaced by an empty object, so later changes by id
    // have an object to work on.
    EXPECT_EQ(MarkTable(Json::array({1, 2})).json(), Json::object()) << "a table is always an object";
}

TEST(Hearts, ToggleStoresOneAndTakesAnyEntryAway) {
    MarkTable table(Json{{"other", 1}, {"two", 2}});
    // The return value is the new state: true after the heart is set, false after it is taken
    // away.
    EXPECT_TRUE(marks::toggleHeart(table, "q"));
    EXPECT_EQ(table.json(), (Json{{"other", 1}, {"q", 1}, {"two", 2}}));
    EXPECT_FALSE(marks::toggleHeart(table, "q"));
    // The entry held 2, not the 1 a heart stores, and is still removed as a whole.
    EXPECT_FALSE(marks::toggleHeart(table, "two")) << "the quiz shows any entry as a heart";
    EXPECT_EQ(table.json(), (Json{{"other", 1}}));
    marks::setHeart(table, "q");
    // The second call changes nothing. Unlike toggleHeart, setHeart can be repeated without
    // undoing itself.
    marks::setHeart(table, "q");
    EXPECT_EQ(table.json(), (Json{{"other", 1}, {"q", 1}}));
}

TEST(Notes, AnEmptyNoteDeletesTheEntry) {
    MarkTable table;
    marks::storeNote(table, "q", "記得單位");
    EXPECT_EQ(marks::noteText(table.entry("q")), "記得單位");
    marks::storeNote(table, "q", "");
    EXPECT_EQ(table.json(), Json::object());
    // An entry that is not text has no note to show, yet it still counts as a note, because
    // hasNote looks at the presence of the entry.
    const MarkTable numbers(Json{{"q", 5}});
    EXPECT_EQ(marks::noteText(numbers.entry("q")), "");
    EXPECT_TRUE(marks::hasNote(numbers.entry("q"))) << "the paper list counts any entry";
}

TEST(Notes, HideMarkerIsAppendedOnceAndRemovedEverywhere) {
    const std::string marker(marks::kHiddenMarker);
    struct Case {
        std::string before;
        std::string after;
    };
    // A text without the marker gets one at its end. A text that has it anywhere loses each copy,
    // so the two markers around "b" both go and "ab" is left.
    const Case cases[] = {
        {"", marker},
        {marker, ""},
        {"筆記", "筆記" + marker},
        {"a" + marker + "b" + marker, "ab"},
        {"(此題已隱藏)", "(此題已隱藏)" + marker}, // half-width brackets are not the marker
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marks::toggleHiddenMarker(c.before), c.after) << c.before;
        // The expected value is searched for in the result itself, so the cases that end with a
        // marker and those that end without one are both covered.
        EXPECT_EQ(marks::isHiddenNote(c.after), c.after.find(marker) != std::string::npos);
        const MarkTable table(Json{{"q", c.after}});
        EXPECT_EQ(marks::hidesQuestion(table.entry("q")), marks::isHiddenNote(c.after));
    }
    // A number cannot hold the marker, so such an entry does not hide its question.
    const MarkTable numbers(Json{{"q", 1}});
    EXPECT_FALSE(marks::hidesQuestion(numbers.entry("q")));
}

TEST(MarkFiles, MissingClearedOrEmptyArrayReadsAsAnEmptyTable) {
    Files files;
    EXPECT_EQ(marks::loadMarks(files.documents, MarkFile::stars), MarkTable());
    // These three contents stand for an empty table and not for damage. Saving over them therefore
    // leaves no .bad copy behind.
    for (const char* text : {"null", "[]", "{}"}) {
        files.documents.write("saveProgress.json", text);
        EXPECT_EQ(marks::loadMarks(files.documents, MarkFile::stars), MarkTable()) << text;
        ASSERT_TRUE(marks::saveMarks(files.documents, MarkTable(Json{{"q", 1}}), MarkFile::stars));
        EXPECT_FALSE(files.documents.exists("saveProgress.json.bad")) << text;
    }
}

TEST(MarkFiles, ADamagedFileIsKeptAsideBeforeTheFirstWrite) {
    // A number too large to hold makes the whole file undecodable.
    for (const char* damaged : {"{\"q\": 3,", "[1, 2]", "\"text\"", "7", "{\"q\": 1e999}"}) {
        Files files;
        files.documents.write("notebook.json", damaged);
        MarkTable table = marks::loadMarks(files.documents, MarkFile::notes);
        EXPECT_EQ(table, MarkTable()) << damaged;
        // Reading alone changes nothing on disk.
        EXPECT_EQ(files.documents.read("notebook.json"), damaged);
        // The changed table goes back through saveMarks, which looks at the file on disk again.
        // The table itself was loaded as empty and carries no sign of the damage.
        marks::storeNote(table, "q", "新筆記");
        ASSERT_TRUE(marks::saveMarks(files.documents, table, MarkFile::notes));
        EXPECT_EQ(files.documents.read("notebook.json.bad"), damaged);
        EXPECT_EQ(files.tables.readTableFile("notebook.json"), (Json{{"q", "新筆記"}}));
    }
}

TEST(MarkFiles, ATableDamagedTwiceKeepsBothCopies) {
    Files files;
    files.documents.write("saveProgress.json", R"({"q1":5,"q2":4,)");
    MarkTable stars = marks::loadMarks(files.documents, MarkFile::stars);
    marks::applyAnswer(stars, "q3", 1);
    ASSERT_TRUE(marks::saveMarks(files.documents, stars, MarkFile::stars));
    // Damages the table a second time while the first kept copy is still in the folder.
    files.documents.write("saveProgress.json", "<html>");
    stars = marks::loadMarks(files.documents, MarkFile::stars);
    marks::applyAnswer(stars, "q3", 1);
    ASSERT_TRUE(marks::saveMarks(files.documents, stars, MarkFile::stars));
    EXPECT_EQ(files.documents.read("saveProgress.json.bad"), R"({"q1":5,"q2":4,)");
    // The second copy gets a number at its end, so it does not replace the first, which holds the
    // older stars.
    EXPECT_EQ(files.documents.read("saveProgress.json.bad.2"), "<html>");
    // q3 has one star and not two, because the second load also started from an empty table.
    EXPECT_EQ(files.tables.readTableFile("saveProgress.json"), (Json{{"q3", 1}}));
}

TEST(MarkFiles, NothingIsWrittenWhenTheDamagedFileCannotBeKept) {
    Files files;
    files.documents.write("pastExam.json", "not json");
    // A folder in the way of the kept copy makes the move fail.
    std::filesystem::create_directories(files.folder.path() / "pastExam.json.bad" / "inside");
    // Saving gives up with false before it touches the file. Writing anyway would destroy the one
    // copy of the damaged text.
    EXPECT_FALSE(marks::saveMarks(files.documents, MarkTable(Json{{"q", 1}}), MarkFile::hearts));
    EXPECT_EQ(files.documents.read("pastExam.json"), "not json");
}

TEST(MarkFiles, MissingNotesAreCreatedEmptyAndOthersLeftAsTheyAre) {
    Files files;
    marks::createWhenMissing(files.documents, MarkFile::notes);
    EXPECT_EQ(files.documents.read("notebook.json"), "{}");
    files.documents.write("notebook.json", "{");
    // Looks at whether the file exists, not at what it holds, so even a damaged one is left for a
    // later save to keep aside.
    marks::createWhenMissing(files.documents, MarkFile::notes);
    EXPECT_EQ(files.documents.read("notebook.json"), "{");
}

TEST(MarkFiles, StarsAreWrittenBackOnlyWhenTheFileHoldsNoDamage) {
    struct Case {
        // No value means there is no file at all. That differs from "", an empty file, which
        // counts as damaged.
        std::optional<std::string> file;
        std::optional<Json> written; // nothing: the file is left exactly as it was
    };
    // A missing file and null are written as {}, while [] is written back as an array. The
    // remaining contents cannot be read as a table and must stay as they are.
    const Case cases[] = {
        {std::nullopt, Json::object()},
        {"null", Json::object()},
        {" null\n", Json::object()},
        {R"({"a":3})", Json{{"a", 3}}},
        {"[]", Json::array()},
        {R"({"a":3)", std::nullopt},
        {"", std::nullopt},
        {"[1,2]", std::nullopt},
        {"nullx", std::nullopt},
        {R"({"a":1e999})", std::nullopt},
    };
    for (const auto& c : cases) {
        Files files;
        if (c.file)
            files.documents.write("saveProgress.json", *c.file);
        marks::writeBackStars(files.documents);
        const auto label = c.file.value_or("<missing>");
        if (c.written) {
            EXPECT_EQ(files.tables.readTableFile("saveProgress.json"), c.written) << label;
        } else {
            // Compared as raw text, so even a rewrite with other spacing would fail.
            EXPECT_EQ(files.documents.read("saveProgress.json"), c.file) << label;
        }
        // Unlike saveMarks, writing back makes no kept copy. It leaves a damaged file where it is.
        EXPECT_FALSE(files.documents.exists("saveProgress.json.bad")) << label;
    }
}
