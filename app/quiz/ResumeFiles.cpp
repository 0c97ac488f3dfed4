/*
 * Saves a running quiz to JSON files and reads it back with checks at two levels. The conversion
 * functions check the kind of each value, so damaged elements turn into defaults or empty entries
 * without shifting the others. ResumeFiles maps the parts to their files and load gathers them in
 * a SavedQuiz. checkContinued then compares position, option orders and replies with the question
 * list, which load itself does not do.
 */
#include "app/quiz/ResumeFiles.h"

#include "app/StoredKeys.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Whole numbers beyond an int's range are no position or index at all.
std::optional<int> wholeNumber(const engine::Json& value) {
    if (value.is_number()) {
        double number = value.get<double>();
        // The bound is tested before the cast because converting a double outside int's range is
        // undefined. 3.0 counts as 3, while 2.5 is refused.
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e9) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

std::optional<std::vector<int>> wholeNumbers(const engine::Json& value) {
    if (!value.is_array()) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const auto& element : value) {
        auto number = wholeNumber(element);
        if (!number) {
            // One bad element voids the whole array, since a partly read option order or multiple
            // answer would mean something else.
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// Leaves the target untouched when the key is missing or its value doesn't fit, so the caller's
// default stands. The two readers below work the same way.
void readInt(const engine::Json& json, const char* key, int& into) {
    if (auto it = json.find(key); it != json.end()) {
        if (auto number = wholeNumber(*it)) {
            into = *number;
        }
    }
}

void readText(const engine::Json& json, const char* key, std::string& into) {
    if (auto it = json.find(key); it != json.end() && it->is_string()) {
        into = it->get<std::string>();
    }
}

void readDouble(const engine::Json& json, const char* key, double& into) {
    if (auto it = json.find(key); it != json.end() && it->is_number()) {
        into = it->get<double>();
    }
}

std::optional<QuestionList> listFrom(const std::optional<engine::Json>& json) {
    if (!json || !json->is_array()) {
        return std::nullopt;
    }
    return questionListFromJson(*json);
}

} // namespace

engine::Json ResumeRecord::toJson() const {
    return engine::Json{{"nowNum", nowNum},
                        {"rightNum", rightNum},
                        {"wrongNum", wrongNum},
                        {"select0", select0},
                        {"select1", select1},
                        {"select2", select2},
                        {"addStar", addStar},
                        {"gameoverStarCount", gameoverStarCount},
                        {"gameoverStarCountAll", gameoverStarCountAll}};
}

std::optional<ResumeRecord> ResumeRecord::fromJson(const engine::Json& json) {
    if (!json.is_object()) {
        return std::nullopt;
    }
    // Each field is read on its own, so one damaged value doesn't cost the others. Ranges are not
    // checked here: a negative nowNum passes and is clamped in checkContinued.
    ResumeRecord record;
    readInt(json, "nowNum", record.nowNum);
    readInt(json, "rightNum", record.rightNum);
    readInt(json, "wrongNum", record.wrongNum);
    readText(json, "select0", record.select0);
    readText(json, "select1", record.select1);
    readText(json, "select2", record.select2);
    readInt(json, "addStar", record.addStar);
    readDouble(json, "gameoverStarCount", record.gameoverStarCount);
    readDouble(json, "gameoverStarCountAll", record.gameoverStarCountAll);
    return record;
}

engine::Json repliedOptionsToJson(const RepliedOptions& replies) {
    std::size_t end = replies.size();
    // Replies at the end that are empty carry no information, so they are cut: none, 2, none, none
    // is written as [null,2]. With no replies at all the array is empty.
    while (end > 0 && std::holds_alternative<std::monostate>(replies[end - 1])) {
        --end;
    }
    engine::Json json = engine::Json::array();
    for (std::size_t i = 0; i < end; ++i) {
        if (auto number = std::get_if<int>(&replies[i])) {
            json.push_back(*number);
        } else if (auto numbers = std::get_if<std::vector<int>>(&replies[i])) {
            json.push_back(*numbers);
        } else {
            // The null holds the place, because a reply belongs to its question by index alone.
            json.push_back(nullptr);
        }
    }
    return json;
}

RepliedOptions repliedOptionsFromJson(const engine::Json& json) {
    RepliedOptions replies;
    if (!json.is_array()) {
        return replies;
    }
    for (const auto& element : json) {
        if (auto number = wholeNumber(element)) {
            replies.emplace_back(*number);
        } else if (auto numbers = wholeNumbers(element)) {
            replies.emplace_back(*numbers);
        } else {
            // An unusable element still takes its slot; skipping it would move every later reply
            // to the wrong question.
            replies.emplace_back(std::monostate{});
        }
    }
    return replies;
}

engine::Json sequencesToJson(const std::vector<OptionSequence>& sequences) {
    engine::Json json = engine::Json::array();
    for (const auto& sequence : sequences) {
        json.push_back(sequence);
    }
    return json;
}

std::vector<OptionSequence> sequencesFromJson(const engine::Json& json) {
    std::vector<OptionSequence> sequences;
    if (!json.is_array()) {
        return sequences;
    }
    for (const auto& element : json) {
        // An empty sequence keeps later ones at their index. checkContinued tests it against the
        // question's option count and can put the fresh order in its place.
        sequences.push_back(wholeNumbers(element).value_or(OptionSequence{}));
    }
    return sequences;
}

bool ResumeFiles::hasQuizArray() const {
    auto json = tables_.readTableFile(keys::kContinueQuizArrayFile);
    // Only the kind of the file's content is checked, so an empty array counts as present.
    return json && json->is_array();
}

void ResumeFiles::saveQuizArray(const QuestionList& list) const {
    tables_.writeTableFile(toJson(list), keys::kContinueQuizArrayFile);
}

void ResumeFiles::saveSequences(const std::vector<OptionSequence>& sequences) const {
    tables_.writeTableFile(sequencesToJson(sequences), keys::kContinueQuizSequenceFile);
}

void ResumeFiles::saveProgress(const RepliedOptions& replies, const ResumeRecord& record,
                               const QuestionList& wrongQuizArray) const {
    // The question list and the option orders are not written here; they have their own save
    // methods.
    tables_.writeTableFile(repliedOptionsToJson(replies), keys::kRepliedOptionsFile);
    tables_.writeTableFile(record.toJson(), keys::kContinueQuizFile);
    tables_.writeTableFile(toJson(wrongQuizArray), keys::kWrongQuizArrayFile);
}

SavedQuiz ResumeFiles::load() const {
    SavedQuiz saved;
    saved.quizArray = listFrom(tables_.readTableFile(keys::kContinueQuizArrayFile));
    // The array test keeps a missing or damaged file apart from an empty array: the first leaves
    // the field without a value, the second gives an empty vector. sequencesFromJson alone would
    // return an empty vector for both. The replies below are treated alike.
    if (auto json = tables_.readTableFile(keys::kContinueQuizSequenceFile); json && json->is_array()) {
        saved.sequences = sequencesFromJson(*json);
    }
    if (auto json = tables_.readTableFile(keys::kRepliedOptionsFile); json && json->is_array()) {
        saved.replies = repliedOptionsFromJson(*json);
    }
    if (auto json = tables_.readTableFile(keys::kContinueQuizFile)) {
        // After clearRecord the file holds null, which is no object, so the record stays without a
        // value.
        saved.record = ResumeRecord::fromJson(*json);
    }
    saved.wrongQuizArray = listFrom(tables_.readTableFile(keys::kWrongQuizArrayFile));
    return saved;
}

void ResumeFiles::clearRecord() const {
    // Only the record is emptied. The question list stays on disk, so hasQuizArray can still be
    // true afterwards and does not tell whether there is a record to continue.
    tables_.writeTableFile(nullptr, keys::kContinueQuizFile);
}

bool replyFits(const QuestionRecord& question, const Reply& reply) {
    const int count = optionCount(question);
    // With four options the numbers 1 to 4 fit; without options just 1 and 2 do.
    const int highest = count > 0 ? count : 2; // a written answer: 1 "記得", 2 "不記得"
    if (auto number = std::get_if<int>(&reply)) {
        return *number >= 1 && *number <= highest;
    }
    if (auto numbers = std::get_if<std::vector<int>>(&reply)) {
        // A list of numbers needs a question with options and at least one number. Repeated
        // numbers are not refused: 2, 2 fits a question with four options.
        return count > 0 && !numbers->empty() &&
               std::all_of(numbers->begin(), numbers->end(), [count](int n) { return n >= 1 && n <= count; });
    }
    // No reply fits any question.
    return true;
}

// Takes saved and replies by value, because both are repaired in place and then moved into the
// result. The fresh orders are expected by the same index as the questions.
ContinuedQuiz checkContinued(const QuestionList& list, int position, std::vector<OptionSequence> saved,
                             const std::vector<OptionSequence>& fresh, RepliedOptions replies) {
    ContinuedQuiz quiz;
    const int count = static_cast<int>(list.size());
    // The upper bound is at least 1 because std::clamp needs its low bound not above its high one.
    // An empty list therefore gives position 1, a position with no question; in a list of 10, a
    // saved 25 becomes 10.
    quiz.position = std::clamp(position, 1, std::max(count, 1));
    // Resizing first gives every question an entry, so the loop can index saved freely. Surplus
    // orders are dropped, and missing ones start empty and are checked like the rest.
    saved.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!isOrderOf(saved[i], optionCount(*list[i]))) {
            // The fresh list may be shorter than the question list; beyond its end the order is
            // left empty.
            saved[i] = i < fresh.size() ? fresh[i] : OptionSequence{};
        }
    }
    quiz.sequences = std::move(saved);
    // Replies are cut but not filled up: a shorter list is normal, as the file ends at the last
    // reply, and hasReply treats positions past the end as unanswered. The cut also keeps list[i]
    // below within bounds.
    if (replies.size() > list.size()) {
        replies.resize(list.size());
    }
    for (std::size_t i = 0; i < replies.size(); ++i) {
        if (!replyFits(*list[i], replies[i])) {
            // The entry is cleared, not erased, so the replies after it stay with their questions.
            replies[i] = std::monostate{};
        }
    }
    quiz.replies = std::move(replies);
    return quiz;
}

} // namespace app
