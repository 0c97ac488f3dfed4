/*
 * Turns a raw exam paper into a bank of question records and later fills in their answers from a
 * separate sheet. The question step hands convertPaper a set of hooks: one marks the options
 * before the text is cut, another finishes each record. The answer step reads the saved bank back,
 * so the question step must have written it first. Answers and records are matched by position
 * alone.
 */
#include "app/lib/autoProcess.h"

#include "app/lib/OptionMarkers.h"
#include "app/lib/ReplaceText.h"
#include "app/lib/answerList.h"
#include "app/records/QuestionFields.h"

#include <algorithm>
#include <array>

namespace app::autoProcess {

namespace {

// "EEENNN" marks a question in English; what follows it is dropped.
void markEnglish(QuestionRecord& record) {
    const std::size_t at = record.Q->find("EEENNN");
    if (at == std::string::npos)
        return;
    record.EN = "1";
    record.Q = record.Q->substr(0, at);
}

// Prints the question's first character and drops it when it is the full stop after the number.
void dropFullStop(QuestionRecord& record, const engine::Console& console) {
    const std::size_t first = characterLength(*record.Q, 0);
    console.print(record.Q->substr(0, first));
    if (record.Q->starts_with('.'))
        record.Q = record.Q->substr(1);
}

} // namespace

// The finishing hook holds the console by reference, so the console must outlive the converter.
PaperConverter paperConverter(const engine::Console& console) {
    PaperConverter converter;
    converter.beforePasses = [](std::string& text) { markOptions(text, OptionForms::paper); };
    converter.dropsPageEndNote = false;
    converter.cut.options = kOptionMarkers;
    converter.cut.endsWithoutQuestion = false;
    converter.cut.dropsSeparator = false;
    converter.finish = [&console](QuestionRecord& record, const QuestionRecord* previous) {
        // Set ahead of the check for Q, so a record without a question carries the bit too.
        record.otherKind |= questionFields::find("N")->bit;
        if (!record.Q)
            return;
        // Runs while the text after "EEENNN" is still there, since markEnglish cuts it off.
        splitPassageAndRank(record, previous);
        markEnglish(record);
        applyLineBreakMarker(record);
        dropFullStop(record, console);
    };
    return converter;
}

std::string sheetLetters(std::string sheet) {
    fullWidthAnswersToLetters(sheet);
    // Must precede the noise removal, which takes out 答 and 案 and would leave this heading
    // unfindable. For example "標準答案：第1題Ａ第2題＃" ends as "A#".
    dropThrough(sheet, "標準答案：");
    dropThrough(sheet, "見備註。");
    constexpr std::array<std::string_view, 19> kNoise = {" ",  "\n", "0",  "1",      "2",     "3",  "4",
                                                         "5",  "6",  "7",  "8",      "9",     "號", "第",
                                                         "題", "答", "案", "\u3000", "\uFEFF"};
    for (auto noise : kNoise)
        replaceEvery(sheet, noise, "");
    return sheet;
}

PaperConversion question(const ConverterFiles& files, const std::string& file, const std::string& name) {
    const PaperConversion result = convertPaper(files, file, name, paperConverter(files.console));
    if (result.missing)
        files.console.print("File error: " + file + ": No such file or directory");
    return result;
}

bool answer(const ConverterFiles& files, const std::string& file, const std::string& name,
            std::size_t count) {
    auto records = readConvertedBank(files, name);
    const auto sheet = files.resources.read(file);
    if (!records || !sheet)
        return false;
    const std::string letters = sheetLetters(*sheet);
    // The size is in bytes, so it equals the number of answers only when each is ASCII.
    files.console.print(letters + " " + std::to_string(letters.size()));
    std::size_t at = 0;
    // A sheet or bank shorter than the caller says stops at what there is.
    const std::size_t answered = std::min(count, records->size());
    for (std::size_t i = 0; i < answered; ++i) {
        const std::size_t length = characterLength(letters, at);
        // Once the letters run out, the clamp keeps substr from throwing and the remaining records
        // get an empty answer.
        std::string answer = letters.substr(std::min(at, letters.size()), length);
        at += length;
        files.console.print(answer);
        // A null entry still uses up its character, which keeps later answers aligned.
        if ((*records)[i])
            (*records)[i]->R = std::move(answer);
    }
    return saveConvertedBank(files, name, *records);
}

} // namespace app::autoProcess
