/*
 * Checks the list of question banks at two points: when an edition's record is completed with the
 * custom subject and its two banks, and when the banks of one subject are picked out for display.
 * Both keep the order of the entries that remain.
 */
#include "app/startup/CustomBanks.h"

#include "app/lib/BookList.h"

#include <gtest/gtest.h>

namespace {

// Without a code P stays unset, which is a different case from an empty code; both lead to the
// bank being dropped.
app::BankEntry bank(const char* subject, const char* name, std::optional<std::string> code) {
    app::BankEntry entry;
    entry.B = subject;
    entry.C = name;
    entry.P = std::move(code);
    return entry;
}

// A bank without a name shows as "?", so it cannot slip through a comparison unnoticed.
std::vector<std::string> names(const app::BankList& banks) {
    std::vector<std::string> result;
    for (const auto& entry : banks)
        result.push_back(entry.C.value_or("?"));
    return result;
}

TEST(CustomBanks, EndTheListAndBanksWithoutCodeAreDropped) {
    app::EditionRecord record;
    record.input_titleText = {"國文", "英文"};
    record.input_level0ccc = {bank("國文", "單選題", "cn1"), bank("國文", "無代碼", std::nullopt),
                              bank("英文", "空代碼", ""), bank("英文", "詞彙題", "e1")};
    app::completeEditionRecord(record);

    EXPECT_EQ(record.input_titleText, (std::vector<std::string>{"國文", "英文", "自訂題庫"}));
    EXPECT_EQ(names(record.input_level0ccc),
              (std::vector<std::string>{"單選題", "詞彙題", "我下載的試題", "我製作的試題"}));
    // Two of the four banks are dropped, so the added ones stand at 2 and 3.
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(record.input_level0ccc[i].B, "自訂題庫");
        EXPECT_EQ(record.input_level0ccc[i].P, "myQuiz");
    }
}

TEST(BookList, TheSubjectsBanksInOrderWithoutRepeats) {
    app::BankList banks = {bank("英文", "詞彙題", "e1"), bank("英文", "詞彙題", "e1b"),
                           bank("國文", "單選題", "cn1"), bank("英文", "文意選填", "e3"),
                           bank("國文", "單選題", "cn1")};
    // The second 詞彙題 directly follows the first and is left out, although its code differs.
    EXPECT_EQ(names(app::bookListOf(banks, "英文")), (std::vector<std::string>{"詞彙題", "文意選填"}));
    // The repeat rule looks at the entry just before in the whole list, not in the subject's.
    EXPECT_EQ(names(app::bookListOf(banks, "國文")), (std::vector<std::string>{"單選題", "單選題"}));
    EXPECT_TRUE(app::bookListOf(banks, "Veltrano").empty());
}

} // namespace
