/*
 * Runs backup and restore end to end, with devices in temporary folders and, where a request is
 * expected, a real server process. A device gets its files and keys first, then opens, which
 * settles its id; backUp and restore then give back a message that the tests compare along with
 * the keys, the folder and the server's log. Data travels from one device to another through the
 * server, under the id, and from one visit to the next through the phone's folder. The id can
 * therefore be read back only after opening.
 */
#include "app/backup/Backup.h"

#include "backup/BackupRig.h"
#include "http/BankServerProcess.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace keys = app::keys;

const std::map<std::string, std::string> kFourFiles = {
    {"saveWords.json", "[12,7,30]"},
    {"memory.json", R"({"7":2,"12":3})"},
    {"note.json", R"({"12":"記得複習"})"},
    {"motto.json", R"(["加油"])"},
};

// Takes just the names from the table and reads the parsed content, so two devices can be compared
// by value whatever the spacing of their files. A missing file stays in the map as an empty
// optional, which makes a lost file show up as a difference.
std::map<std::string, std::optional<engine::Json>> readFour(const engine::TableStore& tables) {
    std::map<std::string, std::optional<engine::Json>> files;
    for (const auto& [name, content] : kFourFiles)
        files[name] = tables.readTableFile(name);
    return files;
}

// Returns void because ASSERT_TRUE needs that. A failed write ends this helper and marks the test
// failed, but the calling test runs on.
void writeFour(const engine::DocumentsFolder& documents) {
    for (const auto& [name, content] : kFourFiles)
        ASSERT_TRUE(documents.write(name, content));
}

// Sorted because a directory iterator gives its entries in no fixed order, and two listings are
// compared as vectors.
std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Counts the upload requests by their text in the server's log. A log that cannot be read counts
// as zero, and searching on from at + 1 keeps the same hit from being found twice.
std::size_t uploadsIn(const BankServerProcess& server) {
    const std::string log = engine::readWholeFile(server.logFile()).value_or("");
    std::size_t count = 0;
    for (std::size_t at = log.find("POST /apps/uploadData.php"); at != std::string::npos;
         at = log.find("POST /apps/uploadData.php", at + 1))
        ++count;
    return count;
}

// Devices in their own folders and the stand-in bank server, fresh for each test.
struct OnTheServer : ::testing::Test {
    // A fatal failure here makes the framework skip the test body, so no test runs against a
    // server without a port.
    void SetUp() override { ASSERT_NE(server.port(), 0); }

    TempFolder folder;
    TempFolder data;
    // Declared after the data folder because it is built from that folder's path. Members are
    // destroyed in reverse order, so the server also goes before its folder does.
    BankServerProcess server{data.path()};
};

TEST_F(OnTheServer, BackUpThenRestoreOnAFreshDeviceGivesTheSameFiles) {

    // The id and the read-back files outlive the phone below, since the tablet needs both after
    // the phone is gone.
    std::string id;
    std::map<std::string, std::optional<engine::Json>> backedUp;
    {
        // The braces end this device before the next visit opens the same folder, so what the
        // later visit knows must have come from disk.
        BackupDevice phone(folder.path() / "phone", server.url(""));
        writeFour(phone.documents);
        phone.open();
        id = phone.keys.readKey(keys::kMyUUID);
        ASSERT_TRUE(app::backup::isBackupId(id)) << id;
        EXPECT_FALSE(phone.driver.topmostVisibleText("密碼  " + id)) << "hidden before the first backup";

        EXPECT_EQ(phone.backUp(), "備份成功。");
        EXPECT_EQ(phone.keys.readKey(keys::kBackupDate), "2026.12.27");
        EXPECT_TRUE(phone.driver.topmostVisibleText("密碼  " + id));
        EXPECT_TRUE(phone.driver.topmostVisibleText("上次備份日期  2026.12.27"));
        EXPECT_FALSE(phone.driver.activityIndicator());
        backedUp = readFour(phone.tables);

        // The first backup stored today's date, and the same date now refuses the second. The
        // upload count proves that the refusal comes before the request, not from the server.
        EXPECT_EQ(phone.backUp(), "今天已備份過，請明天再試。");
        EXPECT_EQ(uploadsIn(server), 1u) << "nothing sent the second time";
    }
    {
        // A later visit on the same day is refused too.
        BackupDevice phone(folder.path() / "phone", server.url(""), BackupDevice::kMorning + 3600);
        phone.open();
        EXPECT_EQ(phone.backUp(), "今天已備份過，請明天再試。");
    }
    {
        // The next day's visit goes through.
        BackupDevice phone(folder.path() / "phone", server.url(""), BackupDevice::kMorning + 86400);
        phone.open();
        EXPECT_EQ(phone.backUp(), "備份成功。");
        // 86400 seconds after the morning of 2026.12.27 is the same hour on 2026.12.28, so the
        // stored date differs from today's and the backup is allowed.
        EXPECT_EQ(phone.keys.readKey(keys::kBackupDate), "2026.12.28");
        EXPECT_EQ(uploadsIn(server), 2u);
    }

    BackupDevice tablet(folder.path() / "tablet", server.url(""));
    // A bookmark list of the tablet's own, which the restore has to replace: if [99] survived, the
    // comparison with the phone's files would fail.
    ASSERT_TRUE(tablet.documents.write("saveWords.json", "[99]"));
    tablet.open();
    // The id is typed in lower case to show that case does not matter when restoring. The cast to
    // unsigned char is needed because tolower is undefined for negative char values.
    std::string lowerCase = id;
    std::transform(lowerCase.begin(), lowerCase.end(), lowerCase.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    EXPECT_EQ(tablet.restore(lowerCase), "回復成功。");
    EXPECT_EQ(readFour(tablet.tables), backedUp);
    EXPECT_TRUE(tablet.documents.exists(id + ".json")) << "the downloaded bundle stays";
    EXPECT_NE(tablet.keys.readKey(keys::kMyUUID), id) << "a restore keeps the device's own id";
    // A restore does not count as a backup: the date keeps its unset value "0", so the tablet can
    // still back up on this day.
    EXPECT_EQ(tablet.keys.readKey(keys::kBackupDate), "0");
    EXPECT_TRUE(tablet.driver.textInputs().empty()) << "the dialog closed";
}

// A file missing at the backup reads nil after the restore, whatever stood there before.
TEST_F(OnTheServer, AFileMissingFromTheBackupIsClearedByTheRestore) {
    std::string id;
    {
        BackupDevice phone(folder.path() / "phone", server.url(""));
        ASSERT_TRUE(phone.documents.write("saveWords.json", "[3]"));
        phone.open();
        id = phone.keys.readKey(keys::kMyUUID);
        ASSERT_EQ(phone.backUp(), "備份成功。");
    }
    BackupDevice tablet(folder.path() / "tablet", server.url(""));
    // The tablet starts with the four files, so the three absent from the phone's bundle have old
    // content that must go.
    writeFour(tablet.documents);
    tablet.open();
    EXPECT_EQ(tablet.restore(id), "回復成功。");
    EXPECT_EQ(tablet.tables.readTableFile("saveWords.json"), engine::Json::parse("[3]"));
    // An empty optional is expected, which is different from a file holding an empty list.
    for (const char* name : {"memory.json", "note.json", "motto.json"})
        EXPECT_FALSE(tablet.tables.readTableFile(name)) << name;
}

// Whatever goes wrong, the four files stay byte for byte and no reply file is left behind.
TEST(Backup, AFailedRestoreLeavesEveryFileAsItWas) {
    const std::string id = "AB12CD34EF";
    struct Case {
        const char* name;
        std::optional<std::string> stored; // the server's copy; none: no backup under the id
        // Extra arguments for the server process; "--status" with a number makes it answer with
        // that status.
        std::vector<std::string> serverOptions;
        bool stopped;
        std::string message;
    };
    // The message tells the causes apart: no such backup, a server that fails, a server that
    // cannot be reached, and a bundle that arrives but is refused. The last group covers text that
    // does not parse, JSON that is no object, a known file with the wrong shape, and a file name
    // outside the four.
    const std::vector<Case> cases = {
        {"no backup under the id", std::nullopt, {}, false, "密碼錯誤"},
        {"a server error", std::nullopt, {"--status", "500"}, false, "回復失敗，請稍後在試。"},
        {"a stopped server", std::nullopt, {}, true, "連線失敗，請稍後在試。"},
        {"an array", "[1,2]", {}, false, "備份資料有誤，無法回復。"},
        {"a broken body", "{\"saveWords.json\":[1", {}, false, "備份資料有誤，無法回復。"},
        {"a bookmark list of the wrong shape",
         R"({"saveWords.json":{"1":1}})",
         {},
         false,
         "備份資料有誤，無法回復。"},
        {"another file's name",
         R"({"saveWords.json":[],"myQuizList.json":[]})",
         {},
         false,
         "備份資料有誤，無法回復。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TempFolder data;
        BankServerProcess server(data.path(), c.serverOptions);
        ASSERT_NE(server.port(), 0);
        if (c.stored) {
            // Places the bundle straight in the server's data folder as backup/<id>.json, so
            // broken content can be served that a real backup would not produce.
            ASSERT_TRUE(engine::writeFileAtomically(data.path() / "backup" / (id + ".json"), *c.stored));
        }
        // Stopped after its port was known, so the device gets a real address at which nothing
        // listens any more.
        if (c.stopped)
            server.stop();

        BackupDevice phone(folder.path() / "phone", server.url(""));
        writeFour(phone.documents);
        phone.open();
        // Listed after open, so that files written by opening are not taken for leftovers of the
        // restore. A reply left on disk would appear as one more name.
        const std::vector<std::string> before = fileNames(phone.documents.root());
        EXPECT_EQ(phone.restore(id), c.message);
        for (const auto& [name, content] : kFourFiles)
            EXPECT_EQ(phone.documents.read(name), content) << name;
        EXPECT_EQ(fileNames(phone.documents.root()), before);
        EXPECT_FALSE(phone.driver.activityIndicator());
    }
}

// A typed id that could reach another file, or is no id, is refused before anything is sent,
// and the dialog stays open for another try.
TEST_F(OnTheServer, AnIdThatWouldNameAnotherFileIsRefusedWithoutARequest) {
    BackupDevice phone(folder.path() / "phone", server.url(""));
    writeFour(phone.documents);
    phone.open();
    // Ids of nine and ten characters are accepted elsewhere, so "../memory" and "a/b/c/d/e", both
    // nine long, must be refused for their characters. "ABCDEFGH" is one too short, "ABCDEFGHIJKL"
    // two too long, and "ABCD EFGHI" has the right length but holds a space.
    for (const char* typed :
         {"../memory", "..%2Fmemory", "a/b/c/d/e", "ABCDEFGH", "ABCDEFGHIJKL", "ABCD EFGHI"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(phone.restore(typed), "密碼錯誤");
        // Exactly one field also shows that the dialog of the previous round was closed and not
        // stacked under this one.
        EXPECT_EQ(phone.driver.textInputs().size(), 1u) << "the dialog stays open";
        phone.driver.tapAt(160, 460); // the dim closes it
        phone.driver.runUntilIdle();
    }
    for (const auto& [name, content] : kFourFiles)
        EXPECT_EQ(phone.documents.read(name), content) << name;
    // Read once after the loop, so a request from any of the typed ids would be found.
    const std::string log = engine::readWholeFile(server.logFile()).value_or("");
    EXPECT_EQ(log.find("/apps/backup/"), std::string::npos) << log;
}

// A stored id that is not one of ours (too long, or one that would leave the folder) never names
// the bundle: a new one takes its place. One of ours stays.
TEST(Backup, AStoredIdIsKeptOnlyWhenItIsOneOfOurs) {
    // "AB12CD34EFG" has eleven characters and is replaced, while the ten and nine character ids
    // stay. "0" stands for a device that has no id yet.
    for (const auto& [stored, kept] : std::vector<std::pair<std::string, bool>>{
             {"0", false},
             {"AB12CD34EFG", false},
             {"../x", false},
             {"AB12CD34EF", true},
             {"AB12CD34E", true},
         }) {
        SCOPED_TRACE(stored);
        TempFolder folder;
        // No server is started, since this test neither backs up nor restores.
        BackupDevice phone(folder.path(), "http://127.0.0.1:9");
        // Written before open, because opening is what checks the stored id and replaces it.
        phone.keys.writeKey(keys::kMyUUID, stored);
        phone.open();
        const std::string id = phone.keys.readKey(keys::kMyUUID);
        EXPECT_TRUE(app::backup::isBackupId(id)) << id;
        EXPECT_EQ(id == stored, kept);
    }
}

// The date moves on only after a backup that succeeded; otherwise a failed attempt would use up
// the day.
TEST(Backup, ARefusedOrUnsentBackupKeepsTheDateForAnotherTry) {
    struct Case {
        const char* name;
        std::vector<std::string> serverOptions;
        bool stopped;
        std::string message;
    };
    // The first case answers with status 200 and still fails, so the status alone does not make a
    // backup successful.
    for (const Case& c : std::vector<Case>{
             {"the server says Error", {"--status", "200"}, false, "備份失敗，請稍後在試。"},
             {"a server error", {"--status", "500"}, false, "備份失敗，請稍後在試。"},
             {"a stopped server", {}, true, "連線失敗，請稍後在試。"},
         }) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TempFolder data;
        BankServerProcess server(data.path(), c.serverOptions);
        ASSERT_NE(server.port(), 0);
        if (c.stopped)
            server.stop();
        BackupDevice phone(folder.path(), server.url(""));
        // The day before the rig's date, so the once-a-day rule does not refuse the attempt before
        // it reaches the server.
        phone.keys.writeKey(keys::kBackupDate, "2026.12.26");
        phone.open();
        EXPECT_EQ(phone.backUp(), c.message);
        EXPECT_EQ(phone.keys.readKey(keys::kBackupDate), "2026.12.26");
        EXPECT_TRUE(phone.driver.topmostVisibleText("上次備份日期  2026.12.26"));
        EXPECT_FALSE(phone.driver.activityIndicator());
    }
}

} // namespace
