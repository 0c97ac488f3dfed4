/*
 * Prepares a paper's raw text in place, so that later steps can find a line by the break before
 * it. Instructions and header lines go first, then spaces and empty lines are squeezed, and a
 * break is put at both ends. The sub-question glyph is looked for last, so a refused paper's text
 * has been changed too.
 */
#include "app/lib/paperText.h"

#include "app/lib/ReplaceText.h"

#include <array>

namespace app {

namespace {

constexpr int kHeaderRounds = 50;

// Removes the first line that begins with `start`, from the line break before it to the next one.
void dropFirstLineBeginning(std::string& text, std::string_view start) {
    // The search includes the break before the line, so a header on the text's very first line is
    // not matched. The erase stops before the next break: "a\n代號：1\nb" becomes "a\nb".
    const std::size_t at = text.find("\n" + std::string(start));
    if (at == std::string::npos)
        return;
    const std::size_t next = text.find('\n', at + 1);
    if (next != std::string::npos)
        text.erase(at, next - at);
}

} // namespace

void dropInstructions(std::string& text) {
    dropThrough(text, "禁止使用電子計算器。");
}

void dropPageHeaders(std::string& text) {
    for (int round = 0; round < kHeaderRounds; ++round) {
        dropFirstLineBeginning(text, "代號：");
        dropFirstLineBeginning(text, "頁次：");
    }
}

void squeezeSpaces(std::string& text, bool dropPageEndNote) {
    // These passes and the next keep a run's parity: 27 spaces come down to one, while 4 become 2
    // and then vanish, as a pair is replaced by nothing.
    for (int pass = 0; pass < 3; ++pass)
        replaceEvery(text, "   ", " ");
    replaceEvery(text, "     ", " ");
    replaceEvery(text, "  ", "");
    replaceEvery(text, "\n    ", "\n");
    replaceEvery(text, "\n ", "\n");
    // Spaces beside breaks go before breaks are merged, so a line holding just one space becomes
    // empty and disappears too.
    replaceEvery(text, " \n", "\n");
    replaceEvery(text, "\n\n", "\n");
    if (dropPageEndNote)
        replaceEvery(text, "【請接續背面】", "");
}

bool preparePaperText(std::string& text, bool dropPageEndNote, std::string_view file,
                      const engine::Console& console) {
    dropInstructions(text);
    dropPageHeaders(text);
    squeezeSpaces(text, dropPageEndNote);
    text = "\n" + text + "\n";
    if (text.find(kSubQuestionGlyph) == std::string::npos)
        return true;
    console.print(std::string(file) + "lib/autoProcess 偵查到有(一)" + std::string(kSubQuestionGlyph));
    return false;
}

} // namespace app
