#pragma once

#include "app/view/AppContext.h"

#include <string_view>

namespace app {

// Shows the tapped word in the chosen dictionary, or a phrase in the translation service, in the
// in-app browser; nothing opens while `selectDic` names no service. keep goes to the browser.
void webDictionary(AppContext& context, std::string_view word, bool keep = false);

} // namespace app
