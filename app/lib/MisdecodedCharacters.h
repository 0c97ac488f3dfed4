#pragma once

#include <span>
#include <string>
#include <string_view>

namespace app {

// A character that the text extraction of exam papers decodes wrongly, and the one meant.
struct CharacterRepair {
    std::string_view taken;
    std::string_view becomes;
};

// All eighteen known mis-decodings; no character put in place is itself taken, so order is free.
std::span<const CharacterRepair> misdecodedCharacters();
// The first ten of them, which every piece cut from a bulk or paper text is repaired with.
std::span<const CharacterRepair> commonMisdecodings();

void repairCharacters(std::string& text, std::span<const CharacterRepair> repairs);

} // namespace app
