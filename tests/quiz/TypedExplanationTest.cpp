/*
 * Covers the explanation a user types for a question, from the editor's opening text to the stored
 * file. detailDraft picks the text and says whether it may be replaced, applyTypedExplanation
 * changes the question on screen, and storeAddedExplanation keeps the text by question id in one
 * JSON file. The storing tests share a fixture with a temporary folder and look at the file after
 * the calls.
 */
#include "app/quiz/TypedExplanation.h"

#include "app/lib/quizlist/CorrectionFiles.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Json;

constexpr const char* kFile = "addDetailText.json";

app::QuestionRecord question(const char* N, std::optional<std::string> link) {
    app::QuestionRecord record;
    record.N = N;
    record.Link = std::move(link);
    return record;
}

TEST(TypedExplanation, TheEditorOpensWithTheTypedTextElseTheBanksReadOnly) {
    struct Case {
        const char* added;
        std::optional<std::string> link;
        std::string text;
        bool replaceable;
    };
    // The text is replaceable when the id has a typed entry or the bank gives no text. An entry
    // for q2 does nothing for q1, so the bank's own text stays read-only there.
    for (const auto& c : std::vector<Case>{
             {R"({"q1":{"Link":"typed"}})", "typed", "typed", true},
             {R"({"q1":{"Link":"typed"}})", std::nullopt, "typed", true},
             {R"({"q2":{"Link":"other"}})", "from the bank", "from the bank", false},
             {R"({})", std::nullopt, "", true},
             {R"({})", "", "", true},
             // An entry that holds no text is no typed explanation.
             {R"({"q1":{"Link":5}})", "from the bank", "from the bank", false},
             {R"({"q1":"typed"})", std::nullopt, "", true},
         }) {
        const auto draft = app::detailDraft(Json::parse(c.added), question("q1", c.link));
        EXPECT_EQ(draft.text, c.text) << c.added;
        EXPECT_EQ(draft.replaceable, c.replaceable) << c.added;
    }
}

TEST(TypedExplanation, OkGivesTheShownQuestionTheTextOrNone) {
    auto record = question("q1", "old");
    app::applyTypedExplanation(record, "new");
    EXPECT_EQ(record.Link, "new");
    // Empty text resets Link to no value instead of leaving an empty string.
    app::applyTypedExplanation(record, "");
    EXPECT_FALSE(record.Link);
}

struct AddedExplanations : ::testing::Test {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::TableStore tables{documents};
    // A read without a result becomes JSON null, which equals none of the expected objects, so the
    // comparison fails visibly.
    Json stored() const { return tables.readTableFile(kFile).value_or(nullptr); }
};

TEST_F(AddedExplanations, StoredAndRemovedByIdKeepingTheOthers) {
    ASSERT_TRUE(app::storeAddedExplanation(documents, "q1", "first"));
    EXPECT_EQ(stored(), Json::parse(R"({"q1":{"Link":"first"}})")) << "made when missing";
    ASSERT_TRUE(app::storeAddedExplanation(documents, "q2", "second"));
    ASSERT_TRUE(app::storeAddedExplanation(documents, "q1", "changed"));
    EXPECT_EQ(stored(), Json::parse(R"({"q1":{"Link":"changed"},"q2":{"Link":"second"}})"));
    // Empty text erases the whole entry of q1, not just its Link, and leaves q2 alone.
    ASSERT_TRUE(app::storeAddedExplanation(documents, "q1", ""));
    EXPECT_EQ(stored(), Json::parse(R"({"q2":{"Link":"second"}})"));
    ASSERT_TRUE(app::storeAddedExplanation(documents, "q9", "")) << "nothing to remove";
    EXPECT_EQ(stored(), Json::parse(R"({"q2":{"Link":"second"}})"));
}

TEST_F(AddedExplanations, ADamagedFileIsKeptAsideBeforeTheFirstStore) {
    // The JSON breaks off after a colon and cannot be parsed. Its bytes must survive under the
    // .bad name, while the store begins again with q2 as the sole entry.
    documents.write(kFile, "{\"q1\":{\"Link\":");
    ASSERT_TRUE(app::storeAddedExplanation(documents, "q2", "typed"));
    EXPECT_EQ(documents.read(std::string(kFile) + ".bad"), "{\"q1\":{\"Link\":");
    EXPECT_EQ(stored(), Json::parse(R"({"q2":{"Link":"typed"}})"));
}

TEST_F(AddedExplanations, AFullDiskChangesNothingAndSaysSo) {
    ASSERT_TRUE(app::storeAddedExplanation(documents, "q1", "kept"));
    {
        // The block ends the full disk before the file is read back below.
        FullDisk full;
        EXPECT_FALSE(app::storeAddedExplanation(documents, "q1", "lost"));
    }
    EXPECT_EQ(stored(), Json::parse(R"({"q1":{"Link":"kept"}})"));
}

} // namespace
