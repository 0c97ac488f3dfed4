/*
 * Prepares question text for drawing: picks the display mode from the edition and bank names,
 * judges which texts take room, and rewrites underscores, cloze numbers and stacked fractions.
 * Matching works on UTF-8 bytes, so only the fraction's fixed offsets need moving to a character
 * boundary.
 */
#include "app/quiz/QuestionText.h"

#include "app/config/EditionRecord.h"

#include <array>

namespace app {

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first character boundary at or after a byte offset.
std::size_t boundaryFrom(std::string_view text, std::size_t at) {
    while (at < text.size() && isContinuationByte(text[at])) {
        ++at;
    }
    return std::min(at, text.size());
}

} // namespace

bool isEnglishMode(std::string_view appTitle, std::string_view select0, std::string_view select1) {
    bool on = appTitle == editionTitle(Edition::Brantoly) || select1 == "外國語（英語）" ||
              select1 == "英文" || select0 == "英文" || contains(select1, "英文") ||
              contains(select1, "英語");
    // Runs last because it overrides every match above, the edition title included: a bank naming
    // English only as a second subject contains "英文" as well.
    if (contains(select1, "與英文") || contains(select1, "與英語")) {
        on = false;
    }
    return on;
}

bool isListeningBank(std::string_view select1) {
    return select1 == "聽力" || select1 == "英文聽力";
}

bool isDrawnPassage(const Text& passage) {
    if (!passage || passage->empty()) {
        return false;
    }
    return !(passage->size() <= 7 && passage->find_first_not_of(' ') == std::string::npos);
}

std::string plainQuestionText(std::string_view question, std::string_view answerLetters) {
    std::string text = answerLetters.size() > 1 ? "(多選題)\n\n" : "";
    return text + std::string(question);
}

bool questionTextTakesRoom(std::string_view question) {
    return !(question.empty() || question == " " || question == "  ");
}

std::string collapseUnderscores(std::string text) {
    // Each pass halves a run, rounding up, so four passes bring 16 underscores down to one (8, 4,
    // 2, 1); a run of 17 ends as two.
    for (int pass = 0; pass < 4; ++pass) {
        replaceAll(text, "__", "_");
    }
    return text;
}

std::string markClozeNumbers(std::string text) {
    for (int n = 1; n <= 10; ++n) {
        std::string number = std::to_string(n);
        if (text == number || text == number + "為") {
            text = "(" + number + ")* 為";
        }
    }
    // Also marks numbers inside longer texts: "(3)為" becomes "(3)* 為". The inserted "* " separates
    // ")" from "為", so a second call finds nothing.
    replaceAll(text, ")為", ")* 為");
    return text;
}

std::optional<StackedFraction> stackedFraction(std::string_view text) {
    if (text.empty() || text.front() != '^') {
        return std::nullopt;
    }
    auto bar = text.find("&&");
    if (bar == std::string_view::npos) {
        return std::nullopt;
    }
    StackedFraction fraction;
    // Offset 3 skips "^" and the marker bytes: "^ab1&&c2" gives "1" over "2". With "&&" at or
    // before the start, the numerator stays empty.
    std::size_t numeratorStart = boundaryFrom(text, 3);
    if (numeratorStart < bar) {
        fraction.numerator = std::string(text.substr(numeratorStart, bar - numeratorStart));
    }
    // boundaryFrom stops at the text's size, so a text ending in "&&" gives an empty denominator
    // instead of making substr throw.
    std::size_t denominatorStart = boundaryFrom(text, bar + 3);
    fraction.denominator = std::string(text.substr(denominatorStart));
    return fraction;
}

} // namespace app
