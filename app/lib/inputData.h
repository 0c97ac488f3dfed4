#pragma once

#include "app/AppState.h"
#include "app/lib/BankText.h"
#include "engine/Console.h"
#include "engine/KeyStore.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace app {

// Paper key ("<bank code>_<year>") to the paper's questions in paper order; the chosen bank's
// own code maps to an empty list.
using PaperQuestions = std::map<std::string, QuestionList>;

// Fills the edition record of the given edition and makes the two first-run key writes.
void mainInfo(AppState& state, const engine::KeyStore& keys, Edition edition = kBuildEdition);

// The papers of the chosen subject (`select0`) and bank (`select1`, `bookList[select11]`). A bank
// decoded from lasting texts is kept in `decodedBanks` for the run and its records shared by
// every later call: whoever changes one changes a copy. Rebuilds `ccc`, `dcc` and `rangeNum`; repairs an
// unset `setting_selectRangeNum` to 5. Other editions get an empty result and nothing changes.
PaperQuestions examinationQuestions(AppState& state, const engine::KeyStore& keys,
                                    const BankTextSource& texts, const engine::Console& console);

} // namespace app
