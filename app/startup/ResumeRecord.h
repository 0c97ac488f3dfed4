#pragma once

#include "app/AppServices.h"

namespace app {

// The desktop resume record `LLLLL` from `LLLLL.json` (nil when missing). A record that no
// longer points at a bank of the stored subject (its `select11` row must carry its `select1`)
// is emptied, so the next start cannot lead into another bank's quiz.
void loadResumeRecord(AppServices& context);

} // namespace app
