/*
 * Checks the two file-backed stores, one for single keys held as text and one for JSON tables,
 * both working on a documents folder. Tests often write through one layer and read through
 * another, so they see the bytes on disk as well as the decoded value. Much of the attention goes
 * to input that is damaged, missing, oversized or oddly named, and to what is left on disk
 * afterwards. Reading, setting damaged files aside and skipping needless writes are tested
 * separately.
 */
#include "engine/KeyStore.h"
#include "engine/TableStore.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using engine::Json;
using engine::KeyStore;
using engine::TableStore;

// Declaration order matters: the folder has to exist before documents takes its path, and both
// stores are built on documents. Each test gets a folder of its own, so no key carries over.
struct Stores : ::testing::Test {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    KeyStore keys{documents};
    TableStore tables{documents};
};

TEST_F(Stores, KeyNeverWrittenReadsZeroAndIsCreated) {
    EXPECT_EQ(keys.readKey("select0"), "0");
    // Reading is not free of side effects: the missing key now exists as a file holding the
    // default.
    EXPECT_EQ(engine::readWholeFile(folder.path() / "select0"), "0");
}

TEST_F(Stores, KeysStoreNumbersAsPlainDecimal) {
    struct Case {
        double value;
        const char* text;
    };
    // Long whole numbers such as 1735689600 keep all their digits, a third is cut to fourteen
    // digits, and a very small value such as 2.5e-7 does take an exponent.
    for (Case c :
         {Case{1, "1"}, Case{0.95, "0.95"}, Case{20190603, "20190603"}, Case{1735689600, "1735689600"},
          Case{-3, "-3"}, Case{1.0 / 3, "0.33333333333333"}, Case{2.5e-7, "2.5e-07"}}) {
        keys.writeKey("k", c.value);
        EXPECT_EQ(keys.readKey("k"), c.text) << c.value;
    }
    keys.writeKey("k", "20190603");
    EXPECT_EQ(keys.readKey("k"), "20190603");
    keys.writeKey("k", 7);
    EXPECT_EQ(engine::readWholeFile(folder.path() / "k"), "7");
}

TEST_F(Stores, TextThatIsNotANumberReadsAsNoNumber) {
    struct Case {
        const char* text;
        std::optional<double> number;
    };
    // Surrounding blanks, an exponent and a point with digits on one side are accepted.
    // Hexadecimal, thousands commas, a lone sign, an unfinished exponent and empty text give no
    // number, so a valid start is not enough.
    for (Case c : {Case{"國文", std::nullopt}, Case{"0", 0.0}, Case{" 12 ", 12.0}, Case{"1e3", 1000.0},
                   Case{"", {}}, Case{".5", 0.5}, Case{"5.", 5.0}, Case{"0x10", {}}, Case{"1,000", {}},
                   Case{"-", {}}, Case{"1e", {}}}) {
        EXPECT_EQ(KeyStore::numberFromText(c.text), c.number) << c.text;
    }
    keys.writeKey("select0", "國文");
    EXPECT_EQ(keys.readNumberOr("select0", 42), 42);
    EXPECT_FALSE(keys.readNumber("select0").has_value());
}

TEST_F(Stores, KeyNumbersTooLargeToHoldReadAsNeverSet) {
    struct Case {
        const char* text;
        std::optional<double> number;
        double orFallback;
    };
    // The two readers differ on purpose here: for 1e999 readNumber gives 0 while readNumberOr
    // gives the fallback 42. A stored 0 also yields the fallback, because 0 is what a key never
    // written reads as. Plain text gives no number at all, but again the fallback.
    for (Case c : {Case{"1e999", 0.0, 42}, Case{"-1e309", 0.0, 42}, Case{"1e308", 1e308, 1e308},
                   Case{"-2.5", -2.5, -2.5}, Case{"0", 0.0, 42}, Case{"國文", {}, 42}}) {
        keys.writeKey("level0YYYYY", c.text);
        EXPECT_EQ(keys.readNumber("level0YYYYY"), c.number) << c.text;
        EXPECT_EQ(keys.readNumberOr("level0YYYYY", 42), c.orFallback) << c.text;
        EXPECT_EQ(keys.readKey("level0YYYYY"), c.text) << "reading leaves the key as it is";
    }
    // The parser itself reports infinity, so turning an oversized number into 0 or the fallback
    // happens in the key readers.
    EXPECT_EQ(KeyStore::numberFromText("1e999"), std::numeric_limits<double>::infinity());
}

TEST_F(Stores, TablesRoundTrip) {
    for (const Json& value : {Json::array({0.1, 0.5, 0.95}), Json{{"國文", 1}, {"b", {{"c", true}}}},
                              Json::array({Json{{"N", "A1"}, {"Z", 113}}}), Json("text"), Json(3)}) {
        tables.writeTableFile(value, "t.json");
        auto back = tables.readTableFile("t.json");
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, value);
    }
}

TEST_F(Stores, NilMissingAndUndecodableReadAsNil) {
    EXPECT_FALSE(tables.readTableFile("continueQuiz.json"));
    tables.writeTableFile(Json{{"a", 1}}, "continueQuiz.json");
    tables.writeTableFile(nullptr, "continueQuiz.json");
    EXPECT_FALSE(tables.readTableFile("continueQuiz.json"));
    // Writing nil keeps the file and changes its content, so a file that exists may still read as
    // no table.
    EXPECT_TRUE(documents.exists("continueQuiz.json"));
    documents.write("page.json", "<html>502 Bad Gateway</html>");
    EXPECT_FALSE(tables.readTableFile("page.json"));
}

// Every reader agrees on a key given twice: the last value counts, as in nlohmann's reader.
TEST_F(Stores, AKeyGivenTwiceReadsWithItsLastValueAsTheJsonReaderReadsIt) {
    const struct {
        const char* text;
        Json value;
    } cases[] = {
        {R"({"q":1,"q":5})", Json{{"q", 5}}},
        {R"({"b":1,"a":2,"b":3})", Json{{"a", 2}, {"b", 3}}},
        {R"({"q":{"x":1},"q":null})", Json{{"q", nullptr}}},
        {R"([{"k":"a","k":"b"},{"k":1}])", Json::array({Json{{"k", "b"}}, Json{{"k", 1}}})},
        {R"({"o":{"n":1,"n":[2]},"o2":0})", Json{{"o", {{"n", Json::array({2})}}}, {"o2", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        documents.write("t.json", c.text);
        EXPECT_EQ(tables.readTableFile("t.json"), c.value);
        // Comparing with nlohmann's own parse ties the rule for repeated keys to that library and
        // not just to the table above.
        EXPECT_EQ(TableStore::decodeValue(c.text), Json::parse(c.text));
    }
    EXPECT_EQ(TableStore::decodeValue("null"), Json(nullptr)) << "a cleared file";
    // A stored null and a failed decode look the same through decode. decodeValue keeps them
    // apart, which a caller needs to tell a cleared file from a damaged one.
    EXPECT_EQ(TableStore::decode("null"), std::nullopt);
    EXPECT_EQ(TableStore::decodeValue("{"), std::nullopt);
}

TEST_F(Stores, DamagedTableIsKeptAsideBeforeItIsReplaced) {
    // The text stops in the middle of an object, like a file whose writing was cut short.
    documents.write("saveProgress.json", "{\"A1\": 3, ");
    tables.writeTableFile(Json::object(), "saveProgress.json");
    EXPECT_EQ(documents.read("saveProgress.json.bad"), "{\"A1\": 3, ");
    EXPECT_EQ(tables.readTableFile("saveProgress.json"), Json::object());
}

TEST_F(Stores, EachDamagedTableIsKeptUnderANameOfItsOwn) {
    const char* damages[] = {"{\"A1\": 3, ", "<html>502</html>", "{\"A2\": "};
    for (const char* damaged : damages) {
        documents.write("saveProgress.json", damaged);
        // The good table written here is itself overwritten with damaged text in the next round,
        // so each round sets exactly one damaged file aside.
        ASSERT_TRUE(tables.writeTableFile(Json{{"B1", 1}}, "saveProgress.json"));
    }
    EXPECT_EQ(documents.read("saveProgress.json.bad"), damages[0]);
    EXPECT_EQ(documents.read("saveProgress.json.bad.2"), damages[1]);
    EXPECT_EQ(documents.read("saveProgress.json.bad.3"), damages[2]);
    EXPECT_FALSE(documents.exists("saveProgress.json.bad.4"));
    // A copy the user took away frees its name for the next damage.
    documents.remove("saveProgress.json.bad");
    documents.write("saveProgress.json", "[");
    ASSERT_TRUE(tables.writeTableFile(Json::object(), "saveProgress.json"));
    EXPECT_EQ(documents.read("saveProgress.json.bad"), "[");
    // The new copy takes the first free name, .bad, and leaves the later copy .bad.2 as it was.
    EXPECT_EQ(documents.read("saveProgress.json.bad.2"), damages[1]);
}

TEST_F(Stores, TableOfAnotherShapeIsKeptAsideOnlyWhenAShapeIsExpected) {
    // The predicate states which shape the caller can use. Valid JSON that fails it is treated
    // like a damaged file and copied before it is replaced.
    const auto isObject = [](const Json& value) { return value.is_object(); };
    documents.write("notebook.json", "[1,2]");
    tables.writeTableFile(Json::object(), "notebook.json");
    // Without a predicate, any JSON that decodes is acceptable, so the array is overwritten with
    // no copy.
    EXPECT_FALSE(documents.exists("notebook.json.bad"));

    documents.write("notebook.json", "[1,2]");
    tables.writeTableFile(Json::object(), "notebook.json", isObject);
    EXPECT_EQ(documents.read("notebook.json.bad"), "[1,2]");

    tables.writeTableFile(nullptr, "notebook.json");
    tables.writeTableFile(Json::object(), "notebook.json", isObject);
    EXPECT_EQ(documents.read("notebook.json.bad"), "[1,2]") << "a cleared table is not kept";
}

// A write that would leave the same bytes costs no flush; any change, or a missing file, does.
TEST_F(Stores, OnlyChangedBytesAreWritten) {
    // The steps form one sequence: each depends on the files left by those before it, and flushed
    // is the running total and not the count for that step.
    struct Step {
        const char* what;
        std::function<void()> write;
        std::size_t flushed; // writes that reached the disk after this step
    };
    const Json stars{{"A1", 3}};
    const Step steps[] = {
        {"a new key", [&] { keys.writeKey("select0", "國文"); }, 1},
        {"the same text", [&] { keys.writeKey("select0", "國文"); }, 1},
        {"another text", [&] { keys.writeKey("select0", "英文"); }, 2},
        {"a number spelled alike", [&] { keys.writeKey("n", 5); }, 3},
        {"the same number", [&] { keys.writeKey("n", 5.0); }, 3},
        {"a new table", [&] { tables.writeTableFile(stars, "saveProgress.json"); }, 4},
        {"an equal table",
         [&] {
             // This builds a separate but equal table, so skipping the write rests on content and
             // not on passing the same object.
             tables.writeTableFile(Json{{"A1", 3}}, "saveProgress.json");
         },
         4},
        {"a changed table",
         [&] {
             tables.writeTableFile(Json{{"A1", 4}}, "saveProgress.json");
         },
         5},
        {"a same-sized change",
         [&] {
             // A 5 in place of a 4 leaves the length unchanged, so comparing file sizes would miss
             // this change.
             tables.writeTableFile(Json{{"A1", 5}}, "saveProgress.json");
         },
         6},
        {"nil over a table", [&] { tables.writeTableFile(nullptr, "saveProgress.json"); }, 7},
        {"nil again", [&] { tables.writeTableFile(nullptr, "saveProgress.json"); }, 7},
        {"a deleted file",
         [&] {
             documents.remove("select0");
             // The text is the one last stored, yet it must be written again because the file is
             // gone. This takes the total from 7 to 8.
             keys.writeKey("select0", "英文");
         },
         8},
    };
    for (const auto& step : steps) {
        step.write();
        EXPECT_EQ(documents.flushedWrites(), step.flushed) << step.what;
    }
    EXPECT_EQ(keys.readKey("select0"), "英文");
    EXPECT_FALSE(tables.readTableFile("saveProgress.json"));
}

TEST_F(Stores, SubfolderNamesWorkAndEscapingNamesAreRefused) {
    EXPECT_TRUE(tables.writeTableFile(Json::array({1}), "banks/myQuiz_1.json"));
    EXPECT_EQ(tables.readTableFile("banks/myQuiz_1.json"), Json::array({1}));
    // Refused names include parent steps, an absolute path, a backslash, an empty name, a doubled
    // slash and a leading dot segment. Names are judged by their form, so "./x" is refused
    // although it would stay inside the folder.
    for (const char* name : {"../outside.json", "/etc/passwd", "a\\b", "a/../../b", "", "a//b", "./x"}) {
        EXPECT_FALSE(tables.writeTableFile(Json(1), name)) << name;
        EXPECT_FALSE(tables.readTableFile(name)) << name;
        keys.writeKey(name, "x");
        // A refused key write reports nothing, and reading it back gives the same "0" as a key
        // never written.
        EXPECT_EQ(keys.readKey(name), "0") << name;
    }
    // Looks at the disk directly, because a refusal reported by the store would not prove that
    // nothing was written beside the folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "outside.json"));
}

} // namespace
