/*
 * Pins the rules of the backup feature that need neither a device nor a network: which ids are
 * accepted, how dates are written, which JSON counts as a bundle and how a server reply is judged.
 * Most tests run a table of inputs and print the failing input.
 */
#include "app/backup/Backup.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using app::backup::UploadOutcome;

// Nine to eleven characters are accepted and lower case is raised. "../../saveW" and "ABC密碼DE" are
// both eleven bytes long, so it is their characters that rule them out, not their length.
TEST(BackupRules, TypedIdsAreTakenOnlyAsDigitsAndLettersAndUpperCased) {
    struct Case {
        std::string typed;
        std::optional<std::string> id;
    };
    for (const Case& c : std::vector<Case>{
             {"AB12CD34EF", "AB12CD34EF"},
             {"ab12cd34ef", "AB12CD34EF"},
             {"123456789", "123456789"},
             {"12345678901", "12345678901"},
             {"12345678", std::nullopt},
             {"123456789012", std::nullopt},
             {"ABCD EFGHI", std::nullopt},
             {"ABCD.EFGHI", std::nullopt},
             {"../../saveW", std::nullopt},
             {"AB/CDEFGHI", std::nullopt},
             {"ABC密碼DE", std::nullopt},
             {"", std::nullopt},
         })
        EXPECT_EQ(app::backup::typedBackupId(c.typed), c.id) << c.typed;
}

// New ids have exactly ten characters, a narrower rule than for typed ones. "../ABCDEFG",
// "ABCDE.json" and "abcdefghij" also have ten, so they must fail on their characters.
TEST(BackupRules, NewIdsAreOursAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = app::backup::newBackupId();
        EXPECT_TRUE(app::backup::isBackupId(id)) << id;
        EXPECT_EQ(id.size(), 10u);
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
    for (const char* id : {"0", "", "abcdefghij", "ABCDEFGH", "ABCDEFGHIJK", "../ABCDEFG", "ABCDE.json"})
        EXPECT_FALSE(app::backup::isBackupId(id)) << id;
}

TEST(BackupRules, DatesHaveNoLeadingZeros) {
    EXPECT_EQ(app::backup::backupDateText({2025, 3, 5}), "2025.3.5");
    EXPECT_EQ(app::backup::backupDateText({2026, 12, 31}), "2026.12.31");
}

// saveWords.json and motto.json must be arrays, memory.json and note.json objects. Each file may
// be absent, so "{}" passes, but one other key rejects the whole bundle.
TEST(BackupRules, OnlyTheFourFilesInTheirShapesMakeABundle) {
    for (const auto& [text, bundle] : std::vector<std::pair<std::string, bool>>{
             {"{}", true},
             {R"({"saveWords.json":[1,2],"memory.json":{"3":1},"note.json":{"a":"b"},"motto.json":["x"]})",
              true},
             {R"({"memory.json":{}})", true},
             {R"({"saveWords.json":{"1":1}})", false},
             {R"({"memory.json":[1]})", false},
             {R"({"note.json":"text"})", false},
             {R"({"motto.json":null})", false},
             {R"({"saveWords.json":[],"../myQuizList.json":[]})", false},
             {R"({"myQuizList.json":[]})", false},
             {"[]", false},
             {"\"Error\"", false},
         })
        EXPECT_EQ(app::backup::isBackupBundle(engine::Json::parse(text)), bundle) << text;
}

TEST(BackupRules, AnUploadIsDoneOnlyOnASuccessThatIsNotError) {
    struct Case {
        engine::HttpReply reply;
        UploadOutcome outcome;
    };
    // A failed connection is told apart by the first member of the reply. Otherwise both status
    // and body count: 200 with the body "Error" is refused, while 201 with an empty body is done.
    for (const Case& c : std::vector<Case>{
             {{true, 0, "Couldn't connect"}, UploadOutcome::networkError},
             {{false, 200, "Error"}, UploadOutcome::refused},
             {{false, 500, "Internal Server Error"}, UploadOutcome::refused},
             {{false, 404, "Not Found"}, UploadOutcome::refused},
             {{false, 200, "Uploaded AB12CD34EF.json"}, UploadOutcome::done},
             {{false, 201, ""}, UploadOutcome::done},
         })
        EXPECT_EQ(app::backup::uploadOutcome(c.reply), c.outcome) << c.reply.status << " " << c.reply.body;
}

} // namespace
