#pragma once

#include "app/lib/userBanks.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// A field typed in the editor holds at most this many bytes of UTF-8, a bank title this many.
inline constexpr std::size_t kBankFieldLimit = 1000;
inline constexpr std::size_t kBankTitleLimit = 35;
// The editor refuses to move on from this question.
inline constexpr int kLastEditableQuestion = 201;

// The editor's tabs in order: the field each one edits and its label.
enum class BankField { Q, A, B, C, D, R };
struct BankTab {
    BankField field;
    std::string_view label;
};
inline constexpr std::array<BankTab, 6> kBankTabs{{{BankField::Q, "題目"},
                                                   {BankField::A, "(A)"},
                                                   {BankField::B, "(B)"},
                                                   {BankField::C, "(C)"},
                                                   {BankField::D, "(D)"},
                                                   {BankField::R, "答案"}}};

QuestionRecord::Text& fieldOf(QuestionRecord& record, BankField field);
const QuestionRecord::Text& fieldOf(const QuestionRecord& record, BankField field);

// The alert's message for a field text over the limit, "超過字元上限1001/1000"; nothing when
// the text may be taken.
std::optional<std::string> fieldTooLongMessage(std::string_view text);

// What the title dialog does with a typed title.
enum class TitleCheck { ignore, tooLong, take };
TitleCheck checkTitle(std::string_view title);

// The answers the picker offers, in its order, with what each stores in R.
struct AnswerChoice {
    std::string_view label;
    std::string_view answer;
};
inline constexpr std::array<AnswerChoice, 5> kAnswerChoices{
    {{"(A)", "A"}, {"(B)", "B"}, {"(C)", "C"}, {"(D)", "D"}, {"(送分)", "#"}}};

// What a move between questions came to: the toast to show, or a move (saved when it went forward).
struct QuestionMove {
    std::optional<std::string_view> toast;
    bool save = false;
};

// "下一題" (toLast false) or the jump to the last question (toLast true). A question left past the
// last one appends a blank one.
QuestionMove nextQuestion(OpenBank& bank, bool toLast);
// "上一題" (toFirst false) or the jump to the first question.
QuestionMove lastQuestion(OpenBank& bank, bool toFirst);

// The counter of the title bar, "3/12".
std::string questionCounter(const OpenBank& bank);

} // namespace app
