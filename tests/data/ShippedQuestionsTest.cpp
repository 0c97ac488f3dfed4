#include "BankTextsUnderTest.h"
#include "app/lib/modifiedFile.h"
#include "app/lib/quizlist/cleanText.h"
#include "app/quiz/PictureLookup.h"
#include "app/quiz/QuestionText.h"
#include "app/quiz/optionSequence.h"
#include "support/ShippedBanks.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// Checks the shipped questions as the quiz gets them from the loader: what a student can answer,
// what the stored order of the options gives away, and what reaches the screen.
namespace {

struct ShippedBank {
    std::string name; // subject and bank
    std::vector<app::QuestionList> papers;
};

std::vector<ShippedBank> shippedBanks() {
    std::vector<ShippedBank> banks;
    forEachShippedBank([&](const app::AppState& state, const app::PaperQuestions& papers) {
        ShippedBank bank{state.select0 + " " + state.select1, {}};
        for (const auto& row : state.ccc)
            bank.papers.push_back(papers.at(*row.P));
        banks.push_back(std::move(bank));
    });
    return banks;
}

std::string idOf(const app::QuestionRecord& record) {
    return record.N.value_or("?");
}

bool isChoice(const app::QuestionRecord& record) {
    return record.R && !record.R->empty() && *record.R != "#";
}

bool pictureExists(const std::string& file) {
    return std::filesystem::exists(std::filesystem::path(VELTRANO_RESOURCE_DIR) / file);
}

TEST(ShippedQuestions, EveryAnswerNamesOptionsThatAreShown) {
    for (const auto& bank : shippedBanks()) {
        SCOPED_TRACE(bank.name);
        for (const auto& paper : bank.papers)
            for (const auto& record : paper) {
                if (!isChoice(*record))
                    continue;
                const int count = app::optionCount(*record);
                const std::string_view answer = *record->R;
                for (std::size_t i = 0; i < answer.size(); ++i) {
                    const int index = answer[i] - 'A' + 1;
                    EXPECT_TRUE(index >= 1 && index <= count) << idOf(*record) << " answers " << answer;
                    if (i > 0) {
                        EXPECT_LT(answer[i - 1], answer[i])
                            << idOf(*record) << ": letters in order, once each";
                    }
                }
                // An option without text is carried by its picture; without one it is a blank row.
                for (int index = 1; index <= count; ++index) {
                    const char letter = app::optionLetter(index);
                    if (!app::cleanText(*app::optionText(*record, index)).empty())
                        continue;
                    EXPECT_TRUE(app::lookupOptionPicture(idOf(*record), letter, {}, pictureExists))
                        << idOf(*record) << " shows an empty option " << letter;
                }
            }
    }
}

// Options are shown in stored order unless the student turns shuffling on, so the letter of the
// answer must not tell it.
TEST(ShippedQuestions, RightLettersAreSpreadOverTheOptions) {
    constexpr std::size_t kFewestCounted = 12;
    for (const auto& bank : shippedBanks()) {
        std::map<char, std::size_t> letters;
        std::size_t single = 0;
        for (const auto& paper : bank.papers)
            for (const auto& record : paper)
                if (isChoice(*record) && record->R->size() == 1) {
                    ++letters[record->R->front()];
                    ++single;
                }
        if (single < kFewestCounted)
            continue;
        for (const auto& [letter, count] : letters)
            EXPECT_LE(count * 10, single * 4)
                << bank.name << ": (" << letter << ") answers " << count << " of " << single;
    }
}

// An option bank: a record with options and the records after it that have none, which the loader
// gives the same options (篇章結構, 文意選填). Read from the texts, where that shape shows.
std::vector<std::vector<engine::Json>> optionBanks(const engine::Json& records) {
    std::vector<std::vector<engine::Json>> banks;
    for (const auto& record : records) {
        if (record.contains("A"))
            banks.push_back({record});
        else if (!banks.empty())
            banks.back().push_back(record);
    }
    std::erase_if(banks, [](const auto& bank) { return bank.size() < 2; });
    return banks;
}

// Each blank takes a different option of the bank, and not in the order the bank lists them.
TEST(ShippedQuestions, BlanksOfAnOptionBankTakeDifferentOptionsOutOfOrder) {
    int banks = 0;
    for (const auto& [name, records] : allBankTexts()) {
        SCOPED_TRACE(name);
        for (const auto& bank : optionBanks(records)) {
            ++banks;
            const std::string first = bank.front()["N"].dump();
            std::string answers;
            for (const auto& record : bank) {
                const std::string answer = record.value("R", "");
                EXPECT_TRUE(answer.size() == 1 && bank.front().contains(answer))
                    << first << " answers " << answer;
                answers += answer;
            }
            std::string distinct = answers;
            std::sort(distinct.begin(), distinct.end());
            EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end())
                << "the blanks from " << first << " take " << answers;
            EXPECT_FALSE(std::is_sorted(answers.begin(), answers.end()))
                << "the blanks from " << first << " take the options in order";
        }
    }
    EXPECT_GT(banks, 0) << "no option bank shipped";
}

// What the quiz draws of a record, each field cleaned the way the quiz list cleans it.
std::vector<std::pair<std::string, std::string>> shownTexts(const app::QuestionRecord& record) {
    std::vector<std::pair<std::string, std::string>> shown;
    auto add = [&](const std::string& field, const app::QuestionRecord::Text& text, bool clean,
                   bool keepSpacing, bool keepTrailingNewline) {
        if (text)
            shown.emplace_back(field,
                               clean ? app::cleanText(*text, keepSpacing, keepTrailingNewline) : *text);
    };
    add("QQ", record.QQ, true, true, false);
    add("Q", record.Q, true, false, true);
    for (int index = 1; index <= app::optionCount(record); ++index) {
        const char letter = app::optionLetter(index);
        std::string text(*app::optionText(record, index));
        if (letter <= 'F')
            text = app::cleanText(text);
        // A stacked fraction is drawn as its two parts over and under a bar.
        if (auto fraction = app::stackedFraction(text))
            text = fraction->numerator + "/" + fraction->denominator;
        shown.emplace_back(std::string(1, letter), text);
    }
    add("RR", record.RR, false, false, false);
    add("Link", record.Link, false, false, false);
    return shown;
}

TEST(ShippedQuestions, NoMarkerIsLeftOnScreen) {
    for (const auto& bank : shippedBanks())
        for (const auto& paper : bank.papers)
            for (const auto& record : paper)
                for (const auto& [field, text] : shownTexts(*record))
                    EXPECT_EQ(text.find_first_of("^&"), std::string::npos)
                        << idOf(*record) << " " << field << ": " << text;
}

// The built-in corrections give 社會 112 questions 46 and 47 the whole passage that the bank
// printed with a line missing: the questions must be about that passage.
TEST(ShippedQuestions, CorrectedPassageRestoresTheShippedOne) {
    const auto corrections = app::modifiedFile::mainInfo();
    int corrected = 0;
    for (const auto& bank : shippedBanks())
        for (const auto& paper : bank.papers)
            for (const auto& record : paper) {
                const auto entry = corrections.find(idOf(*record));
                if (entry == corrections.end() || !entry->contains("QQ"))
                    continue;
                ++corrected;
                const std::string whole = (*entry)["QQ"].get<std::string>();
                const std::string printed = record->QQ.value_or("");
                SCOPED_TRACE(idOf(*record));
                EXPECT_LT(printed.size(), whole.size());
                // Sentence by sentence, the printed passage is part of the whole one.
                const std::string stop = "。";
                for (std::size_t start = 0; start < printed.size();) {
                    const auto end = std::min(printed.find(stop, start), printed.size());
                    const std::string sentence = printed.substr(start, end - start);
                    EXPECT_NE(whole.find(sentence), std::string::npos) << sentence;
                    start = end + stop.size();
                }
            }
    EXPECT_GT(corrected, 0);
}

} // namespace
