/*
 * Fills the answers of a converted bank from an answer list in the resource folder.
 * fillAnswersFromList drives the other steps: it flattens the list to one line, compares it with a
 * second transcription if there is one, turns the answers into plain letters, deals them out to
 * the records and saves the bank. A difference between the transcriptions only raises an alert,
 * and filling goes on with the first list.
 */
#include "app/lib/answerList.h"

#include "app/lib/ReplaceText.h"

#include <algorithm>
#include <array>

namespace app {

std::string answerListLine(std::string_view original) {
    std::string text(original);
    // Closes the last answer, since assignSpacedAnswers recognises an answer by the space behind
    // it.
    text += ' ';
    replaceEvery(text, "\n", " ");
    // Comes after the line breaks have become spaces, so a line that ends in a space leaves one
    // space, not two.
    replaceEvery(text, "  ", " ");
    return text;
}

std::string secondTranscriptionName(std::string_view file) {
    std::string name(file);
    replaceEvery(name, ".txt", "A.txt");
    return name;
}

std::optional<std::size_t> firstDifference(std::string_view first, std::string_view second) {
    // Equal texts must leave here: mismatch would stop at their end and give a position one past
    // it.
    if (first == second)
        return std::nullopt;
    // Given both ends, mismatch stops at the shorter text: "A B" against "A" stops at index 1,
    // which gives position 2.
    const auto differs = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    return static_cast<std::size_t>(differs.first - first.begin()) + 1;
}

void reportTranscriptionDifference(const ConverterFiles& files, std::string_view file, std::string_view first,
                                   std::string_view second) {
    const auto position = firstDifference(first, second);
    if (!position || !files.alert)
        return;
    // "A B C " against "A B D " differs at position 5, and 5 / 2 gives 2.
    files.alert(std::string(file) + "答案不一樣", "第" + std::to_string(*position / 2) + "個", {"OK"});
}

void answerDigitsToLetters(std::string& text) {
    constexpr std::array<std::array<std::string_view, 2>, 5> kDigits = {
        {{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"}, {"5", "E"}}};
    for (const auto& [digit, letter] : kDigits)
        replaceEvery(text, digit, letter);
}

void fullWidthAnswersToLetters(std::string& text) {
    constexpr std::array<std::array<std::string_view, 2>, 6> kForms = {
        {{"Ａ", "A"}, {"Ｂ", "B"}, {"Ｃ", "C"}, {"Ｄ", "D"}, {"Ｅ", "E"}, {"＃", "#"}}};
    for (const auto& [form, letter] : kForms)
        replaceEvery(text, form, letter);
}

void assignSpacedAnswers(QuestionList& records, std::string text, std::size_t count) {
    // A list shorter than the caller says stops at the records there are.
    const std::size_t answered = std::min(count, records.size());
    std::size_t at = 0;
    for (std::size_t i = 0; i < answered; ++i) {
        const std::size_t space = text.find(' ', at);
        std::string answer;
        if (space != std::string::npos) {
            // Two spaces in a row give an empty answer, which still uses up a record.
            answer = text.substr(at, space - at);
            at = space + 1;
        } else {
            at += characterLength(text, at);
        }
        // An empty slot uses up its answer too, so the records behind it keep their places in the
        // list.
        if (records[i])
            records[i]->R = std::move(answer);
    }
}

void putInFrontOfScratchList(const ConverterFiles& files, const std::string& name) {
    if (!files.aaa)
        return;
    if (auto records = readConvertedBank(files, name))
        files.aaa->insert(files.aaa->begin(), records->begin(), records->end());
}

bool fillAnswersFromList(const ConverterFiles& files, const std::string& file, const std::string& name,
                         std::size_t count, const AnswerListReading& reading) {
    auto records = readConvertedBank(files, name);
    const auto list = files.resources.read(file);
    if (!records || !list)
        return false;
    std::string answers = answerListLine(*list);
    if (reading.printsLists)
        files.console.print(answers);
    if (const auto second = files.resources.read(secondTranscriptionName(file))) {
        const std::string secondAnswers = answerListLine(*second);
        if (reading.printsLists)
            files.console.print(secondAnswers);
        // Compared before digits become letters, so "1" against "A" counts as a difference.
        reportTranscriptionDifference(files, file, answers, secondAnswers);
    }
    answerDigitsToLetters(answers);
    if (reading.readsFullWidth)
        fullWidthAnswersToLetters(answers);
    assignSpacedAnswers(*records, std::move(answers), count);
    // The save must come first, because putInFrontOfScratchList reads the bank back from its file.
    // When it fails, the scratch list stays as it was.
    if (!saveConvertedBank(files, name, *records))
        return false;
    putInFrontOfScratchList(files, name);
    return true;
}

} // namespace app
