/*
 * Checks the bank search apart from its scene, over a shared fixture list. Candidates are taken
 * from the full list first, then a typed query is cleaned and matched against either the numbers
 * or the names, and a found bank is turned into the text of its row. The expected lists keep the
 * fixture's order, so a change in order fails too.
 */
#include "app/searchSubject/BankSearch.h"

#include "Banks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes each bank as subject/name, so that a failed comparison prints something readable; an
// absent part becomes empty text.
std::vector<std::string> names(const app::BankList& banks) {
    std::vector<std::string> found;
    for (const auto& bank : banks)
        found.push_back(bank.B.value_or("") + "/" + bank.C.value_or(""));
    return found;
}

// The fixture has nine banks. The repeated 詞彙題 and the bank of 自訂題庫 go, which leaves seven.
TEST(BankSearch, CandidatesLeaveOutTheCustomSubjectAndRepeats) {
    EXPECT_EQ(names(app::searchCandidates(searchSubject::searchFixture())),
              (std::vector<std::string>{"英文/詞彙題", "英文/閱讀測驗(一)", "國文/單選題", "國文/Tom's 題組",
                                        "數學(A)/選擇題", "數學(A)/50 分題", "自然/物理.*"}));
}

struct SearchCase {
    std::string typed;
    std::vector<std::string> found;
};

TEST(BankSearch, ByNumberOrByNameAsTheFirstCharacterSays) {
    // Queries match as plain text anywhere in the field: 17 finds both 17 and 170ab, while 3.*
    // finds only the bank numbered just so. The query 50% is cleaned to 50 and a space, which is
    // found in "50 1". A digit in front settles the kind of search, so 17題 looks in the numbers
    // and finds nothing.
    const std::vector<SearchCase> cases = {
        {"", {}},
        // A single-byte start searches the numbers; a bank without one never matches.
        {"1", {"英文/詞彙題", "國文/單選題", "國文/Tom's 題組", "數學(A)/50 分題"}},
        {"17", {"國文/單選題", "國文/Tom's 題組"}},
        {"a", {"英文/詞彙題", "國文/Tom's 題組"}},
        {"(", {"英文/閱讀測驗(一)"}},
        {"3.*", {"自然/物理.*"}},
        {".*", {"自然/物理.*"}},
        {"50%", {"數學(A)/50 分題"}},
        {"17題", {}},
        // Any other start searches the names.
        {"詞彙", {"英文/詞彙題"}},
        {"單選", {"國文/單選題"}},
        {"閱讀測驗(", {"英文/閱讀測驗(一)"}},
        {"物理.*", {"自然/物理.*"}},
        {"物理*", {}},
        {"題", {"英文/詞彙題", "國文/單選題", "國文/Tom's 題組", "數學(A)/選擇題", "數學(A)/50 分題"}},
        {"我製作", {}},
        // "’" starts with a wide byte: a name search for the apostrophe.
        {"’", {"國文/Tom's 題組"}},
    };
    const app::BankList candidates = app::searchCandidates(searchSubject::searchFixture());
    for (const auto& c : cases)
        EXPECT_EQ(names(app::searchBanks(candidates, c.typed)), c.found) << c.typed;
}

TEST(BankSearch, CleaningTurnsCurlyApostrophesAndPercentSigns) {
    // Each percent sign becomes one space, so two of them leave two spaces at the end.
    EXPECT_EQ(app::cleanQuery("Tom’s 50%%"), "Tom's 50  ");
    EXPECT_TRUE(app::searchesNumbers("(1"));
    EXPECT_FALSE(app::searchesNumbers("’"));
    EXPECT_FALSE(app::searchesNumbers(""));
}

TEST(BankSearch, ResultRowDropsTheSubjectEndingAndTheNumbersLetters) {
    using searchSubject::bank;
    struct Case {
        app::BankEntry bank;
        std::string ending;
        std::string row;
    };
    // Letters are taken out of the number wherever they stand, so 1a2b3ab leaves 123. The ending
    // goes from the subject wherever it occurs: 科學科 without 科 is 學. The two separating spaces stay
    // even when all parts are absent.
    const std::vector<Case> cases = {
        {bank("英文", "詞彙題", "1a2b3ab"), "", "英文 詞彙題 123"},
        {bank("國文科", "單選題", "17"), "科", "國文 單選題 17"},
        {bank("科學科", "選擇題", std::nullopt), "科", "學 選擇題 "},
        {app::BankEntry{}, "", "  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(app::resultRowText(c.bank, c.ending), c.row) << c.row;
}

} // namespace
