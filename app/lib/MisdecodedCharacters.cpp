/*
 * Keeps one table of character pairs and applies a chosen span of it to a text, pair after pair.
 */
#include "app/lib/MisdecodedCharacters.h"

#include "app/lib/ReplaceText.h"

namespace app {

namespace {

constexpr CharacterRepair kRepairs[] = {
    {"㚨", "最"}, {"栆", "類"}, {"朄", "靜"}, {"柕", "頭"}, {"檖", "髮"}, {"烎", "？"},
    {"炰", "！"}, {"昒", "陪"}, {"斄", "關"}, {"暁", "雙"}, {"頇", "須"}, {"孛", "宅"},
    {"孜", "安"}, {"焝", "無"}, {"卺", "取"}, {"尌", "就"}, {"焞", "然"}, {"帄", "平"},
};

// Counts rows from the front of kRepairs, so their order matters there: a pair inserted among the
// first ten would push "暁" out of the common set.
constexpr std::size_t kCommonCount = 10;

} // namespace

std::span<const CharacterRepair> misdecodedCharacters() {
    return kRepairs;
}

std::span<const CharacterRepair> commonMisdecodings() {
    return std::span(kRepairs).first(kCommonCount);
}

void repairCharacters(std::string& text, std::span<const CharacterRepair> repairs) {
    for (const auto& repair : repairs)
        replaceEvery(text, repair.taken, repair.becomes);
}

} // namespace app
