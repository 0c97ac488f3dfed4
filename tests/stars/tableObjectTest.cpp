/*
 * Checks that a stored table is read as a JSON object and that writing never destroys a file that
 * could not be read as one. A missing, cleared or damaged file reads as an empty object. The first
 * write then moves a damaged file to the same name with .bad added, and writes nothing if that
 * move fails.
 */
#include "app/lib/tableObject.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::Json;

namespace {

// Each store is built from the member above it, so the order of declaration matters.
struct Files {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};
};

} // namespace

TEST(TableObject, MissingClearedOrEmptyArrayReadsAsAnEmptyObject) {
    Files files;
    EXPECT_EQ(app::readTableObject(files.tables, "saveProgress.json"), Json::object());
    for (const char* text : {"null", "[]", "{}"}) {
        files.documents.write("saveProgress.json", text);
        EXPECT_EQ(app::readTableObject(files.tables, "saveProgress.json"), Json::object()) << text;
        // Setting aside happens on writing, so the check for a .bad file means something only
        // after this call.
        ASSERT_TRUE(app::writeTableObject(files.tables, Json{{"q", 1}}, "saveProgress.json"));
        EXPECT_FALSE(files.documents.exists("saveProgress.json.bad")) << text;
    }
}

TEST(TableObject, ADamagedFileIsKeptAsideBeforeTheFirstWrite) {
    // Text cut off midway and valid JSON of the wrong kind count alike as damaged. An array with
    // elements is among them, though an empty one is not.
    for (const char* damaged : {"{\"q\": 3,", "[1, 2]", "\"text\"", "7"}) {
        Files files;
        files.documents.write("notebook.json", damaged);
        Json table = app::readTableObject(files.tables, "notebook.json");
        EXPECT_EQ(table, Json::object()) << damaged;
        // Reading alone changes nothing on disk.
        EXPECT_EQ(files.documents.read("notebook.json"), damaged);
        table["q"] = "新筆記";
        ASSERT_TRUE(app::writeTableObject(files.tables, table, "notebook.json"));
        EXPECT_EQ(files.documents.read("notebook.json.bad"), damaged);
        EXPECT_EQ(files.tables.readTableFile("notebook.json"), (Json{{"q", "新筆記"}}));
    }
}

TEST(TableObject, NothingIsWrittenWhenTheDamagedFileCannotBeKept) {
    Files files;
    files.documents.write("pastExam.json", "not json");
    // A folder in the way of the kept copy makes the move fail.
    std::filesystem::create_directories(files.folder.path() / "pastExam.json.bad" / "inside");
    EXPECT_FALSE(app::writeTableObject(files.tables, Json{{"q", 1}}, "pastExam.json"));
    EXPECT_EQ(files.documents.read("pastExam.json"), "not json");
}
