/*
 * Judges replies and returns the outcome as an AnswerCheck value for the caller to apply; nothing
 * here draws, saves or moves a counter. checkReply picks the single or multiple check from the
 * kind of value the reply holds and from R, and both end in countVerdict, which fills the counting
 * fields for a fresh answer only. browseReply turns answer letters into the same 1-based stored
 * indices that checkReply reads, and is the one place that writes to a record.
 */
#include "app/quiz/checkAnswer.h"

#include "app/quiz/optionSequence.h"

#include <algorithm>

namespace app {

namespace {

// Browse mode reads only the letters A to F.
constexpr char kLastBrowseLetter = 'F';

// The stored index of a browse-mode letter, when it names an option of the question.
std::optional<int> browseIndex(char letter, int optionCount) {
    if (letter < 'A' || letter > kLastBrowseLetter) {
        return std::nullopt;
    }
    // 'C' gives 3, which is dropped when the question has only two options. Lower-case letters
    // have already failed the range test above.
    const int index = letter - 'A' + 1;
    if (index > optionCount) {
        return std::nullopt;
    }
    return index;
}

// Needs the verdict set first: anything but right, none included, is counted as wrong. Browse mode
// holds back only the two lifetime counts; stars, run counts and the wrong list still change.
void countVerdict(AnswerCheck& check, const CheckSettings& settings) {
    if (!settings.fresh) {
        return;
    }
    const bool right = check.verdict == Verdict::right;
    check.countsAnswer = !settings.browseMode;
    check.countsRight = right && !settings.browseMode;
    check.starChange = right ? 1 : -1;
    check.rightNum = right;
    check.wrongNum = !right;
    check.appendsWrong = !right;
}

AnswerCheck checkSingle(const QuestionRecord& question, int optionCount, int chosen,
                        const CheckSettings& settings) {
    AnswerCheck check;
    // Returning before countVerdict keeps an index that names no row from costing a star or
    // joining the wrong list.
    if (chosen < 1 || chosen > optionCount) {
        return check;
    }
    const char answer = question.R.value_or("")[0];
    if (optionLetter(chosen) == answer) {
        check.verdict = Verdict::right;
        check.marks = {{chosen, RowMark::rightRow}, {chosen, RowMark::rightIcon}};
    } else {
        check.verdict = Verdict::wrong;
        check.hearts = settings.fresh && settings.autoSaveWrong;
        check.marks.push_back({chosen, RowMark::wrongRow});
        // With R "B" and option 3 chosen out of 4, the marks are wrongRow 3, rightIcon 2,
        // wrongIcon 3. If R names no option, no right icon is added.
        for (int index = 1; index <= optionCount; ++index) {
            if (optionLetter(index) == answer) {
                check.marks.push_back({index, RowMark::rightIcon});
            }
        }
        check.marks.push_back({chosen, RowMark::wrongIcon});
    }
    countVerdict(check, settings);
    return check;
}

AnswerCheck checkMultiple(const QuestionRecord& question, int optionCount, const std::vector<int>& chosen,
                          const CheckSettings& settings) {
    AnswerCheck check;
    const std::string answer = question.R.value_or("");
    std::size_t hits = 0;
    bool wrongChoice = false;
    for (int index : chosen) {
        const auto times =
            static_cast<std::size_t>(std::count(answer.begin(), answer.end(), optionLetter(index)));
        if (times == 1) {
            check.marks.push_back({index, RowMark::rightRow});
            check.marks.push_back({index, RowMark::rightIcon});
        } else {
            wrongChoice = true;
            check.marks.push_back({index, RowMark::wrongRow});
            check.marks.push_back({index, RowMark::wrongIcon});
        }
        hits += times;
    }
    // Both comparisons are needed: the first catches an option left out, the second an extra one.
    // For R "AC", {1, 3} has 2 hits and is right; {1} has 1 hit against 2 letters; {1, 2, 3} has 2
    // hits against 3 choices.
    if (hits == answer.size() && hits == chosen.size()) {
        check.verdict = Verdict::right;
    } else {
        check.verdict = Verdict::wrong;
        // An incomplete answer without a wrong choice gets the wrong verdict but no heart.
        check.hearts = wrongChoice && settings.fresh && settings.autoSaveWrong;
        // A right option left out shows its icon without a row mark; a chosen right one has it already.
        for (int index = 1; index <= optionCount; ++index) {
            const bool inAnswer = answer.find(optionLetter(index)) != std::string::npos;
            const bool shown = std::find(check.marks.begin(), check.marks.end(),
                                         MarkAt{index, RowMark::rightIcon}) != check.marks.end();
            if (inAnswer && !shown) {
                check.marks.push_back({index, RowMark::rightIcon});
            }
        }
    }
    countVerdict(check, settings);
    return check;
}

} // namespace

bool isSingleAnswer(const QuestionRecord& question) {
    return question.R.value_or("").size() == 1;
}

bool hasWrittenAnswer(const QuestionRecord& question) {
    return !question.RR.value_or("").empty();
}

bool isSelfGraded(const QuestionRecord& question) {
    return question.R.value_or("").empty();
}

Reply browseReply(QuestionRecord& question) {
    if (!question.R) {
        question.R = "";
    }
    const std::string_view answer = *question.R;
    const int count = optionCount(question);
    // R's length, not the number of usable letters, decides between an int and a vector, in line
    // with isSingleAnswer.
    if (answer.size() == 1) {
        if (auto index = browseIndex(answer[0], count)) {
            return *index;
        }
        return std::monostate{};
    }
    std::vector<int> indices;
    for (char letter : answer) {
        // Letters that name no option are left out, so the reply never names an absent row.
        if (auto index = browseIndex(letter, count)) {
            indices.push_back(*index);
        }
    }
    if (indices.empty()) {
        return std::monostate{};
    }
    return indices;
}

RepliedOptions browseReplies(const QuestionList& list) {
    RepliedOptions replies;
    replies.reserve(list.size());
    for (const auto& question : list) {
        // A question without a usable letter still gets its empty reply, so replies stay aligned
        // with the list by index.
        replies.push_back(browseReply(*question));
    }
    return replies;
}

AnswerCheck checkReply(const QuestionRecord& question, int optionCount, const Reply& reply,
                       const CheckSettings& settings) {
    if (optionCount == 0) {
        return {};
    }
    // A self-grade is an int too, but its empty R fails isSingleAnswer, so a grade of 1 or 2 is
    // not taken for an option.
    if (const int* chosen = std::get_if<int>(&reply); chosen && isSingleAnswer(question)) {
        return checkSingle(question, optionCount, *chosen, settings);
    }
    if (const auto* chosen = std::get_if<std::vector<int>>(&reply); chosen && !chosen->empty()) {
        return checkMultiple(question, optionCount, *chosen, settings);
    }
    return {};
}

// The verdict stays none, and any grade other than kRemembered takes a star away.
AnswerCheck checkSelfGrade(int grade) {
    AnswerCheck check;
    check.countsAnswer = true;
    check.countsRight = grade == kRemembered;
    check.starChange = grade == kRemembered ? 1 : -1;
    return check;
}

bool movesOnAutomatically(double autoNextQuestion, double autoNextQuestionType, bool isRight) {
    return autoNextQuestion == 1 && (autoNextQuestionType == 1 || isRight);
}

} // namespace app
