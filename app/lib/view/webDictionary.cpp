/*
 * Asks planLookUp for an address and a word, and opens the browser only when it returns a plan.
 */
#include "app/lib/view/webDictionary.h"

#include "app/lib/dictionaryLookUp.h"
#include "app/lib/view/libWebView.h"

namespace app {

void webDictionary(AppContext& context, std::string_view word, bool keep) {
    if (auto lookUp = planLookUp(context, word))
        libWebView::show(context, lookUp->address, keep, std::move(lookUp->word));
}

} // namespace app
