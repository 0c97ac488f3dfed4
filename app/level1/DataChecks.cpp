/*
 * Checks question records for doubtful data and remembers which findings were dismissed for good.
 * A record goes through problemsOf, which only reads it, and problemKey gives it the name that
 * dismiss stores and isDismissed looks up. The JSON list in the dismissal file is the only state
 * that outlives a call. Apart from these checks, answerKey turns a paper's answers into one text.
 */
#include "app/level1/DataChecks.h"

#include "app/StoredKeys.h"
#include "app/lib/ReplaceText.h"

#include <algorithm>

namespace app::dataChecks {

namespace {

constexpr std::size_t kMaxOptionBytes = 440;
constexpr std::string_view kPrivateMark = "\uF02D"; // left behind by a word processor's symbol font

bool contains(const QuestionRecord::Text& text, std::string_view part) {
    return text && text->find(part) != std::string::npos;
}

// A space anywhere in the answer counts as no answer, just like an empty one or "?".
bool lacksAnswer(const QuestionRecord& question) {
    const auto& answer = question.R;
    return !answer || answer->empty() || *answer == "?" || answer->find(' ') != std::string::npos;
}

bool isList(const engine::Json& value) {
    return value.is_array();
}

} // namespace

std::string problemKey(std::string_view paperKey, const QuestionRecord& question) {
    return std::string(paperKey) + "_" + question.N.value_or("");
}

std::vector<std::string> problemsOf(const QuestionRecord& question) {
    std::vector<std::string> problems;
    if (contains(question.Q, "承上題"))
        problems.emplace_back("題目有<承上題>");
    // Only a question with a filled option A is reported here; one without options may lack its
    // answer.
    if (question.A && !question.A->empty() && lacksAnswer(question))
        problems.emplace_back("沒有答案");
    const std::pair<const char*, const QuestionRecord::Text*> options[] = {
        {"A", &question.A}, {"B", &question.B}, {"C", &question.C}, {"D", &question.D}, {"E", &question.E}};
    for (const auto& [letter, option] : options) {
        // The limit counts bytes, not characters: at three UTF-8 bytes per Chinese character, 146
        // characters (438 bytes) pass and 147 (441) are reported.
        if (*option && (*option)->size() > kMaxOptionBytes)
            problems.push_back(std::string("選項") + letter + "的字數太多");
        if (contains(*option, "②②"))
            problems.emplace_back("②②");
        if (contains(*option, "①①"))
            problems.emplace_back("①①");
    }
    if (contains(question.Q, kPrivateMark))
        problems.push_back("題目有<" + std::string(kPrivateMark) + ">");
    return problems;
}

std::vector<std::string> dismissedKeys(const engine::TableStore& tables) {
    std::vector<std::string> keys;
    auto stored = tables.readTableFile(keys::kDontShowProblemFile);
    if (!stored || !stored->is_array())
        return keys;
    for (const auto& key : *stored)
        if (key.is_string())
            keys.push_back(key.get<std::string>());
    return keys;
}

bool isDismissed(const std::vector<std::string>& dismissed, std::string_view key) {
    return std::find(dismissed.begin(), dismissed.end(), key) != dismissed.end();
}

bool dismiss(const engine::TableStore& tables, std::string_view key) {
    auto stored = tables.readTableFile(keys::kDontShowProblemFile);
    engine::Json list = stored && stored->is_array() ? *stored : engine::Json::array();
    // A key already listed is not added twice, but the list is still written, so the result tells
    // of the write in both cases.
    if (std::find(list.begin(), list.end(), engine::Json(key)) == list.end())
        list.push_back(key);
    return tables.writeTableFile(list, keys::kDontShowProblemFile, isList);
}

std::string answerKey(const QuestionList& questions) {
    std::string text;
    for (std::size_t i = 1; i <= questions.size(); ++i) {
        const auto& answer = questions[i - 1]->R;
        if (!answer)
            continue;
        // The position i counts unanswered questions too, so the line break goes before the answer
        // of question 11, 21 and so on, however many answers precede it.
        if (text.empty())
            text = *answer;
        else
            text += (i % 10 == 1 ? "  \n\n" : "  ") + std::string(*answer);
    }
    // Widening the letters after joining leaves the separators alone, as they hold only spaces and
    // line breaks.
    for (const auto& [half, full] :
         {std::pair{"A", "Ａ"}, {"B", "Ｂ"}, {"C", "Ｃ"}, {"D", "Ｄ"}, {"E", "Ｅ"}, {"#", "＃"}})
        replaceEvery(text, half, full);
    return text.empty() ? "沒有答案" : text;
}

} // namespace app::dataChecks
