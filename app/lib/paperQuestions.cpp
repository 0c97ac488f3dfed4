/*
 * Cuts a paper's working text into numbered question records, then resolves the markers written
 * inside them. One working text is passed through every take, number by number, question before
 * options. The other two functions edit a single record in place, and splitting needs the previous
 * record already split, since its passage may be copied.
 */
#include "app/lib/paperQuestions.h"

#include "app/lib/ReplaceText.h"
#include "app/lib/questionEnd.h"

namespace app {

namespace {

constexpr std::size_t kMostQuestions = 1000;

// The part of `text` after the first `mark`; `text` keeps the part before it.
std::optional<std::string> splitAt(std::string& text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos)
        return std::nullopt;
    // Copied before the erase, which cuts the mark and everything after it from `text`.
    std::string after = text.substr(at + mark.size());
    text.erase(at);
    return after;
}

} // namespace

std::vector<QuestionRecord> cutPaperQuestions(WorkingText& working, const PaperCut& cut) {
    std::vector<QuestionRecord> records;
    for (std::size_t number = 1; number <= kMostQuestions; ++number) {
        QuestionRecord record;
        record.Q = takeBetween(working, TakeStart{"\n" + std::to_string(number), false}, cut.options[0]);
        // A question of just one character keeps it, so this cut leaves no empty text.
        if (cut.dropsSeparator && record.Q && characterLength(*record.Q, 0) < record.Q->size())
            record.Q = record.Q->substr(characterLength(*record.Q, 0));
        record.A = takeBetween(working, TakeStart::at(cut.options[0]), cut.options[1]);
        record.B = takeBetween(working, TakeStart::at(cut.options[1]), cut.options[2]);
        record.C = takeBetween(working, TakeStart::at(cut.options[2]), cut.options[3]);
        record.D = takeBetween(working, TakeStart::at(cut.options[3]), fourthOptionEnd(working, number + 1));
        // Breaking before the push drops whatever was taken for the failing number.
        if (cut.endsWithoutQuestion ? !record.Q : !record.A)
            break;
        record.N = std::to_string(number);
        records.push_back(std::move(record));
    }
    return records;
}

void splitPassageAndRank(QuestionRecord& record, const QuestionRecord* previous) {
    if (!record.Q)
        return;
    std::string text(*record.Q);
    // "777QQQQQQWhySSSEEE3" gives the previous passage, Q "Why" and SE "3"; without a previous
    // record QQ becomes absent.
    if (auto question = splitAt(text, "QQQQQQ")) {
        record.QQ = text;
        text = std::move(*question);
        if (record.QQ == "777" || record.QQ == " 777")
            record.QQ = previous ? previous->QQ : std::nullopt;
    }
    if (auto rank = splitAt(text, "SSSEEE"))
        record.SE = *rank;
    record.Q = text;
}

void applyLineBreakMarker(QuestionRecord& record) {
    // Absent fields stay absent, and SE is left as it is.
    for (auto* field : {&record.QQ, &record.Q, &record.A, &record.B, &record.C, &record.D})
        if (*field) {
            std::string text(**field);
            replaceEvery(text, "換行吧", "\n");
            *field = text;
        }
}

} // namespace app
