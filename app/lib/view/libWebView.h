#pragma once

#include "app/lib/urlEncode.h"
#include "app/view/AppContext.h"

#include <optional>
#include <string_view>

namespace app::libWebView {

// Opens the in-app browser above every scene on the address, replacing one that is open
// (`webGroup` with the page view `webView`): a bar of back, forward, dictionary, reload and close
// over the page. The dictionary button slides in the chooser of the five services, which looks
// `word` up in the one picked and makes it the default (`selectDic`); without a word a pick opens
// the service's own page. keep: the browser opens parked off screen, and close parks it again
// instead of removing it; a parked browser draws nothing and takes no touches.
void show(AppContext& context, std::string_view url, bool keep = false, std::optional<UrlEncoded> word = {});

} // namespace app::libWebView
