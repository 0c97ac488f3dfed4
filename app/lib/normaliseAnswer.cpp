/*
 * Reduces a typed answer to one option letter by rewriting each accepted form to its capital and
 * then searching for the capitals.
 */
#include "app/lib/normaliseAnswer.h"

#include "app/lib/ReplaceText.h"

#include <array>
#include <string_view>

namespace app {

namespace {

struct LetterForms {
    std::string_view digit, fullWidth, lowerCase, letter;
};

constexpr std::array<LetterForms, 4> kLetters = {{
    {"1", "Ａ", "a", "A"},
    {"2", "Ｂ", "b", "B"},
    {"3", "Ｃ", "c", "C"},
    {"4", "Ｄ", "d", "D"},
}};

} // namespace

std::string normaliseAnswer(std::string answer) {
    for (const auto& forms : kLetters) {
        replaceEvery(answer, forms.digit, forms.letter);
        replaceEvery(answer, forms.fullWidth, forms.letter);
        replaceEvery(answer, forms.lowerCase, forms.letter);
    }
    // The order of the letters decides, not their place in the text: "31" has become "CA" and
    // gives "A".
    for (const auto& forms : kLetters)
        if (answer.find(forms.letter) != std::string::npos)
            return std::string(forms.letter);
    return answer;
}

} // namespace app
