#pragma once

#include "app/quiz/optionSequence.h"
#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// The reply of one position: none, a number (the chosen option's stored index, or 1 "記得" and
// 2 "不記得" for a written answer), or the stored indices of a multiple answer.
using Reply = std::variant<std::monostate, int, std::vector<int>>;
// By position: element 0 is position 1.
using RepliedOptions = std::vector<Reply>;

inline bool hasReply(const RepliedOptions& replies, int position) {
    return position >= 1 && position <= static_cast<int>(replies.size()) &&
           !std::holds_alternative<std::monostate>(replies[static_cast<std::size_t>(position - 1)]);
}

// continueQuiz.json: where a quiz stood when it was last saved.
struct ResumeRecord {
    int nowNum = 1;
    int rightNum = 0;
    int wrongNum = 0;
    std::string select0;
    std::string select1;
    std::string select2;
    int addStar = 0;
    double gameoverStarCount = 0;
    double gameoverStarCountAll = 0;

    engine::Json toJson() const;
    // Fields that are missing or of another kind keep their defaults; nothing for a non-object.
    static std::optional<ResumeRecord> fromJson(const engine::Json& json);
};

// The array ends at the last position that has a reply; positions without one are null.
engine::Json repliedOptionsToJson(const RepliedOptions& replies);
// Elements that are neither a whole number nor an array of whole numbers count as no reply.
RepliedOptions repliedOptionsFromJson(const engine::Json& json);

engine::Json sequencesToJson(const std::vector<OptionSequence>& sequences);
// Elements that are not arrays of whole numbers give an empty sequence.
std::vector<OptionSequence> sequencesFromJson(const engine::Json& json);

// What a continued quiz takes from the resume files; a missing or unreadable file is nothing.
struct SavedQuiz {
    std::optional<QuestionList> quizArray;
    std::optional<std::vector<OptionSequence>> sequences;
    std::optional<RepliedOptions> replies;
    std::optional<ResumeRecord> record;
    std::optional<QuestionList> wrongQuizArray;
};

// The five resume files of the documents folder.
class ResumeFiles {
  public:
    explicit ResumeFiles(const engine::TableStore& tables) : tables_(tables) {}

    bool hasQuizArray() const;
    void saveQuizArray(const QuestionList& list) const;
    void saveSequences(const std::vector<OptionSequence>& sequences) const;
    // After every answer check, in this order: replies, record, wrong answers.
    void saveProgress(const RepliedOptions& replies, const ResumeRecord& record,
                      const QuestionList& wrongQuizArray) const;

    SavedQuiz load() const;
    // Empties continueQuiz.json, so that nothing offers to continue.
    void clearRecord() const;

  private:
    const engine::TableStore& tables_;
};

// Whether a reply names only options the question has (a written answer: 1 or 2).
bool replyFits(const QuestionRecord& question, const Reply& reply);

// A continued quiz made safe to show: the position lies in the list, every order is an order of
// its question's options (else the fresh one is used), replies that name no option are dropped.
struct ContinuedQuiz {
    int position = 1;
    std::vector<OptionSequence> sequences;
    RepliedOptions replies;
};
ContinuedQuiz checkContinued(const QuestionList& list, int position, std::vector<OptionSequence> saved,
                             const std::vector<OptionSequence>& fresh, RepliedOptions replies);

} // namespace app
