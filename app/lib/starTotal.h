#pragma once

#include "app/config/EditionRecord.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"

namespace app {

// The stars collected over the whole app, read afresh on every call: the `starCount` of each
// bank's star record plus the reward stars of the achievements and of the card game. Where banks
// carry codes, every bank of the edition adds the record of its code, so a code that stands under
// two banks counts twice; other editions add the records of positions 1 to 5. A record that is
// missing or holds no number adds nothing.
double starTotal(const EditionRecord& edition, const engine::TableStore& tables,
                 const engine::KeyStore& keys);

// Stars per unlock step: the edition's, else 400.
double unlockStep(const EditionRecord& edition);

// The total at which item `index` (from 1) of a list whose first `freeCount` items are free
// unlocks: (index − freeCount) steps.
double unlockThreshold(const EditionRecord& edition, int index, int freeCount);

// What the items are measured against: the star total, or 20000 in the desktop build, where
// everything is open.
double comparedTotal(double total, bool desktop);

} // namespace app
