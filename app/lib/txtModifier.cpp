/*
 * Cleans the raw text of a paper by plain replacements on one string. The mode picks one of two
 * line clean-ups or neither, and the character repair then runs in every case. The order of the
 * replacements matters, since later ones rely on the line breaks left by earlier ones.
 */
#include "app/lib/txtModifier.h"

#include "app/lib/MisdecodedCharacters.h"
#include "app/lib/ReplaceText.h"

#include <array>
#include <set>

namespace app::txtModifier {

namespace {

constexpr std::array<std::string_view, 4> kDigits = {"1", "2", "3", "4"};
constexpr std::array<std::string_view, 4> kLetters = {"A", "B", "C", "D"};
constexpr int kMostNumber = 1000;

// Line ends go first: "abc 3\n" becomes "abc\n". Then lines holding only the digit are closed up,
// one digit after another, so "\n1\n2\n" shrinks to "\n".
void dropStrayDigits(std::string& text) {
    for (auto digit : kDigits)
        replaceEvery(text, " " + std::string(digit) + "\n", "\n");
    for (auto digit : kDigits)
        replaceEvery(text, "\n" + std::string(digit) + "\n", "\n");
}

// The numbers 1 to 1000 that begin a line followed by a space. Only such a line can hold a number
// with its answer letter, and the passes below never make a new one, so the others are skipped.
std::set<int> numbersBeforeSpace(const std::string& text) {
    std::set<int> numbers;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        std::size_t end = at + 1;
        // Stops after four digits, so a longer run fails the space test below and stoi gets a
        // short number. A leading zero is refused because to_string could not reproduce it.
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - at <= 4)
            ++end;
        if (end == at + 1 || end >= text.size() || text[end] != ' ' || text[at + 1] == '0')
            continue;
        const int number = std::stoi(text.substr(at + 1, end - at - 1));
        if (number <= kMostNumber)
            numbers.insert(number);
    }
    return numbers;
}

void markNumberLines(std::string& text) {
    // Lets the first line match patterns that begin with a line break; it stays in the result.
    text.insert(0, "\n");
    for (int number : numbersBeforeSpace(text)) {
        const std::string digits = std::to_string(number);
        // "\n12 C \n" becomes " \n12.\n": the answer letter is dropped.
        for (auto letter : kLetters)
            replaceEvery(text, "\n" + digits + " " + std::string(letter) + " \n", " \n" + digits + ".\n");
    }
    for (std::size_t i = 0; i < kLetters.size(); ++i)
        replaceEvery(text, "(" + std::string(kLetters[i]) + ")", " (" + std::string(kDigits[i]) + ")");
}

} // namespace

std::string question(std::string_view original, std::optional<int> mode, const engine::Console& console) {
    std::string text(original);
    if (!mode) {
        dropStrayDigits(text);
    } else if (*mode == 1) {
        markNumberLines(text);
        // The printed text is not yet repaired.
        console.print(text);
    }
    repairCharacters(text, misdecodedCharacters());
    return text;
}

} // namespace app::txtModifier
