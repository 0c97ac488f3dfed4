/*
 * Tests what happens when edited bulk text is confirmed. planBulkConfirm parses the text, compares
 * the result with the bank already held and returns a step (replace, ask first or keep) together
 * with the new questions; saveBulkBank then writes them as the bank file. The last test covers the
 * template size, which is read from and stepped through a key store. Tests that touch storage work
 * in a temporary folder of their own.
 */
#include "app/addQuestionFast/confirmBulkText.h"

#include "app/StoredKeys.h"
#include "app/addQuestionFast/bankAsText.h"
#include "app/addQuestionFast/sampleTexts.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Leaves fileName unset, because the title belongs to the first record alone and editedBank adds
// it there.
std::shared_ptr<app::QuestionRecord> record(const std::string& id, const std::string& q,
                                            const std::string& r) {
    auto made = std::make_shared<app::QuestionRecord>();
    made->N = id;
    made->Q = q;
    made->A = "甲選項";
    made->B = "乙選項";
    made->C = "丙選項";
    made->D = "丁選項";
    made->R = r;
    return made;
}

// A bank as the editor leaves it: a title on record 1, a free point, an unanswered and an odd answer.
app::QuestionList editedBank() {
    app::QuestionList bank = {record("1700000000_1", "2024年的第一題", "B"),
                              record("1700000000_2", "送分題", "#"), record("1700000000_3", "還沒有答案", ""),
                              record("1700000000_4", "答案寫成E", "E"), record("1700000000_5", "", "")};
    bank[0]->fileName = "我的歷史題庫";
    // Makes record 5 blank in every part. It still has to survive the way to text and back as a
    // question.
    bank[4]->A = bank[4]->B = bank[4]->C = bank[4]->D = "";
    return bank;
}

TEST(BulkConfirm, TheBanksOwnTextGivesTheSameBankBack) {
    app::QuestionList bank = editedBank();
    const std::string text = app::bankAsText(bank);
    const auto plan = app::planBulkConfirm(text, bank, "1700000000");
    EXPECT_EQ(plan.step, app::BulkConfirmStep::replaceBank);
    // Compares with a newly built bank, because the list holds shared pointers and the calls above
    // could have changed the records of bank. The answers "#" and "E" and the digits that open
    // "2024年的第一題" must come back unchanged.
    EXPECT_EQ(app::toJson(plan.questions), app::toJson(editedBank()));
}

// The three sample questions and the added one make four, fewer than the five held. The plan
// carries the parsed questions in that case too, with ids and title already set.
TEST(BulkConfirm, IdsFollowThePositionAndTheTitleStaysOnRecordOne) {
    app::QuestionList bank = editedBank();
    const auto plan = app::planBulkConfirm(app::sampleText() + "4.題目4\n(A)甲\n(B)乙\n(C)丙\n(D)丁\n(R)B\n",
                                           bank, "1700000000");
    ASSERT_EQ(plan.questions.size(), 4u);
    EXPECT_EQ(plan.questions[0]->fileName, "我的歷史題庫");
    EXPECT_FALSE(plan.questions[1]->fileName);
    EXPECT_EQ(plan.questions[3]->N, "1700000000_4");
}

TEST(BulkConfirm, FewerQuestionsThanTheBankHoldsAskFirst) {
    const app::QuestionList bank = editedBank();
    const auto plan = app::planBulkConfirm(app::sampleText(), bank, "1700000000");
    EXPECT_EQ(plan.step, app::BulkConfirmStep::askBeforeReplacing);
    EXPECT_EQ(plan.questions.size(), 3u);
    EXPECT_EQ(plan.heldCount, 5u);
    EXPECT_EQ(app::fewerQuestionsMessage(3, 5), "文字中只讀到3題，題庫原有5題，確定要取代嗎?");
}

TEST(BulkConfirm, NothingParsedKeepsTheBank) {
    const auto plan = app::planBulkConfirm("沒有題號也沒有選項", editedBank(), "1700000000");
    EXPECT_EQ(plan.step, app::BulkConfirmStep::keepBank);
    EXPECT_TRUE(plan.questions.empty());
}

// An empty bank holds nothing that could be lost, so no count is too small to replace it.
TEST(BulkConfirm, ANewBankTakesAnyNumberOfQuestions) {
    const auto plan = app::planBulkConfirm(app::blankTemplate(20), {}, "1700000000");
    EXPECT_EQ(plan.step, app::BulkConfirmStep::replaceBank);
    EXPECT_EQ(plan.questions.size(), 20u);
}

TEST(BulkConfirm, SavingReplacesTheWholeBankFile) {
    TempFolder folder;
    const engine::DocumentsFolder documents(folder.path());
    const engine::TableStore tables(documents);
    ASSERT_TRUE(tables.writeTableFile(app::toJson(editedBank()), app::keys::myQuizFile("1700000000")));
    const auto plan = app::planBulkConfirm(app::sampleText(), editedBank(), "1700000000");
    ASSERT_TRUE(app::saveBulkBank(tables, "1700000000", plan.questions));
    // The file name is written out here, while the first write used myQuizFile, so the test also
    // pins the name that function builds.
    const auto saved = tables.readTableFile("myQuiz_1700000000.json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, app::toJson(plan.questions));
    // Five records were on disk before, so three afterwards show that the file was overwritten and
    // not merged.
    EXPECT_EQ(saved->size(), 3u);
}

TEST(ExampleNumber, StartsAtTwentyAndStepsByTenBetweenTenAndAHundred) {
    TempFolder folder;
    const engine::DocumentsFolder documents(folder.path());
    const engine::KeyStore keys(documents);
    // Nothing is stored in the new folder yet, so this is the default.
    EXPECT_EQ(app::readExampleNumber(keys), 20);
    EXPECT_EQ(app::stepExampleNumber(keys, 20, -1), 10);
    EXPECT_EQ(app::stepExampleNumber(keys, 10, -1), 10);
    EXPECT_EQ(app::readExampleNumber(keys), 10);
    int n = 10;
    // Nine steps lead from 10 to 100; the last three presses must leave it there.
    for (int press = 0; press < 12; ++press)
        n = app::stepExampleNumber(keys, n, 1);
    EXPECT_EQ(n, 100);
    EXPECT_EQ(keys.readKey(app::kAddExampleNumberKey), "100");
    EXPECT_EQ(app::readExampleNumber(keys), 100);
}

} // namespace
