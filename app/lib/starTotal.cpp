/*
 * Adds up the collected stars and works out what an item of a list needs to unlock. starTotal
 * gives the sum, comparedTotal replaces it in the desktop build, and unlockThreshold gives the
 * number to hold it against. Everything is computed from the arguments and the stores, with no
 * cached state.
 */
#include "app/lib/starTotal.h"

#include "app/StoredKeys.h"
#include "app/lib/questionMarks.h"

#include <string>

namespace app {

namespace {

constexpr double kDefaultUnlockStep = 400;
constexpr double kDesktopTotal = 20000;
// Editions without bank codes keep their star records by position.
constexpr int kPositionRecords = 5;

// Each failed step counts as 0, so one damaged record does not spoil the sum.
double recordStars(const engine::TableStore& tables, const std::string& file) {
    const auto record = tables.readTableFile(file);
    if (!record || !record->is_object())
        return 0;
    const auto member = record->find("starCount");
    if (member == record->end())
        return 0;
    return marks::storedNumber(&*member).value_or(0);
}

} // namespace

double starTotal(const EditionRecord& edition, const engine::TableStore& tables,
                 const engine::KeyStore& keys) {
    double total = 0;
    if (edition.financialMode) {
        for (const BankEntry& bank : edition.input_level0ccc) {
            // A bank without a code has no record file to name and is passed over.
            if (bank.P)
                total += recordStars(tables, keys::starCountFile(*bank.P));
        }
    } else {
        for (int position = 1; position <= kPositionRecords; ++position)
            total += recordStars(tables, keys::starCountFile(std::to_string(position)));
    }
    // The reward stars count in both kinds of edition.
    total += keys.readNumber(keys::kRewardStarNum).value_or(0);
    total += keys.readNumber(keys::kRewardStarNum1).value_or(0);
    return total;
}

double unlockStep(const EditionRecord& edition) {
    return edition.input_coinUnlock.value_or(kDefaultUnlockStep);
}

double unlockThreshold(const EditionRecord& edition, int index, int freeCount) {
    // With 2 free items and a step of 400, item 5 needs 1200; free items come out at 0 or below.
    return (index - freeCount) * unlockStep(edition);
}

double comparedTotal(double total, bool desktop) {
    return desktop ? kDesktopTotal : total;
}

} // namespace app
