#pragma once

#include "app/quiz/ResumeFiles.h"
#include "app/records/QuestionRecord.h"

#include <vector>

namespace app {

// A question whose R is exactly one byte takes one option; any other R makes a multiple answer.
bool isSingleAnswer(const QuestionRecord& question);
// RR present and not empty: the question shows a model answer.
bool hasWrittenAnswer(const QuestionRecord& question);
// R absent or "": the user grades the model answer with "記得" / "不記得".
bool isSelfGraded(const QuestionRecord& question);

// The self-grades, as they stand in the replies.
inline constexpr int kRemembered = 1;
inline constexpr int kForgotten = 2;

// Browse mode opens choice questions answered: R's letters A to F, each naming an option the
// question has, become the reply. An absent R becomes "" in the record.
Reply browseReply(QuestionRecord& question);
RepliedOptions browseReplies(const QuestionList& list);

// The marks on the option rows, in drawing order.
enum class RowMark { rightRow, wrongRow, rightIcon, wrongIcon };
struct MarkAt {
    int storedIndex = 0;
    RowMark mark = RowMark::rightRow;
    bool operator==(const MarkAt&) const = default;
};

enum class Verdict { none, right, wrong };

// What one run of the answer check changes. Counting is only for a fresh answer.
struct AnswerCheck {
    std::vector<MarkAt> marks;
    Verdict verdict = Verdict::none; // right or wrong for a choice answer, counted or not
    bool countsAnswer = false;       // sumAllNum + 1
    bool countsRight = false;        // sumRightNum + 1
    int starChange = 0;              // the change asked of the stars: +1, −1 or 0
    bool rightNum = false;
    bool wrongNum = false;
    bool appendsWrong = false; // the record joins wrongQuizArray
    bool hearts = false;       // a chosen option is wrong and autoSaveWrong is on
};

struct CheckSettings {
    bool fresh = false;         // the user answers now; otherwise the run only shows an earlier reply
    bool browseMode = false;    // choice answers count in no lifetime counter
    bool autoSaveWrong = false; // a wrong choice hearts the question
};

// Judges the reply of a choice question with optionCount options. A self-grade or no reply
// gives no marks and changes nothing here.
AnswerCheck checkReply(const QuestionRecord& question, int optionCount, const Reply& reply,
                       const CheckSettings& settings);

// A self-grade counts in the lifetime counters and the stars, in browse mode too, but in neither
// of the quiz run's counts nor the wrong list.
AnswerCheck checkSelfGrade(int grade);

// After a fresh answer: autoNextQuestion 1 moves on after every answer when
// autoNextQuestionType reads 1, and after a right one for any other type.
bool movesOnAutomatically(double autoNextQuestion, double autoNextQuestionType, bool isRight);

} // namespace app
