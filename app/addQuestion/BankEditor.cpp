/*
 * Holds the rules of the question editor apart from its screen: length checks on typed text and
 * the moves between questions. The moves change the `OpenBank` they are given and report a toast
 * or a save, which the caller must carry out. Question numbers count from 1.
 */
#include "app/addQuestion/BankEditor.h"

namespace app {

namespace {

// The field of a record, const or not.
template <typename Record> auto& fieldIn(Record& record, BankField field) {
    // R leaves the switch for the final return, so each path yields a reference.
    switch (field) {
    case BankField::Q:
        return record.Q;
    case BankField::A:
        return record.A;
    case BankField::B:
        return record.B;
    case BankField::C:
        return record.C;
    case BankField::D:
        return record.D;
    case BankField::R:
        break;
    }
    return record.R;
}

} // namespace

QuestionRecord::Text& fieldOf(QuestionRecord& record, BankField field) {
    return fieldIn(record, field);
}

const QuestionRecord::Text& fieldOf(const QuestionRecord& record, BankField field) {
    return fieldIn(record, field);
}

std::optional<std::string> fieldTooLongMessage(std::string_view text) {
    // Bytes count, not characters: 334 Chinese characters of three bytes make 1002 and are
    // refused.
    if (text.size() <= kBankFieldLimit)
        return std::nullopt;
    return "超過字元上限" + std::to_string(text.size()) + "/" + std::to_string(kBankFieldLimit);
}

TitleCheck checkTitle(std::string_view title) {
    if (title.empty())
        return TitleCheck::ignore;
    return title.size() > kBankTitleLimit ? TitleCheck::tooLong : TitleCheck::take;
}

QuestionMove nextQuestion(OpenBank& bank, bool toLast) {
    if (bank.nowNum >= kLastEditableQuestion)
        return {"已達題數上限", false};
    const int count = static_cast<int>(bank.quizArray.size());
    const QuestionRecord& shown = *bank.quizArray.at(static_cast<std::size_t>(bank.nowNum - 1));
    // An unfinished question blocks only the step that would append another; one with questions
    // after it may be left.
    if (!isComplete(shown) && !toLast && bank.nowNum >= count)
        return {"此題尚未製作完成", false};
    // From 3 of 3 a step gives 4, past the count, so a blank fourth is appended. The jump lands on
    // the count and appends nothing.
    bank.nowNum = toLast ? count : bank.nowNum + 1;
    if (bank.nowNum > count)
        bank.quizArray.push_back(blankQuestion(bank.bankId, static_cast<std::size_t>(bank.nowNum)));
    return {std::nullopt, true};
}

QuestionMove lastQuestion(OpenBank& bank, bool toFirst) {
    if (bank.nowNum <= 1)
        return {"已經是第一題了", false};
    bank.nowNum = toFirst ? 1 : bank.nowNum - 1;
    // No toast and no save: going back adds no question.
    return {};
}

std::string questionCounter(const OpenBank& bank) {
    return std::to_string(bank.nowNum) + "/" + std::to_string(bank.quizArray.size());
}

} // namespace app
