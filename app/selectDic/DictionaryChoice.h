#pragma once

#include "app/config.h"
#include "engine/KeyStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace app::selectDic {

// The word a preview looks up.
inline constexpr std::string_view kPreviewWord = "preview";

// The row the tick stands on: the service `selectDic` names, after writing 1 when it was never
// set; nothing when it names no service.
std::optional<int> tickedRow(const engine::KeyStore& keys);

// A preview of the service: the sample word looked up there, in the page language of `language`;
// nothing for a number that names no service.
std::optional<std::string> previewAddress(const engine::KeyStore& keys, const Addresses& addresses,
                                          int service);

// Phonetics and notes are filled in for the user's own words unless `autoInputMyWords` reads 1.
bool autoInputOn(const engine::KeyStore& keys);
void setAutoInput(const engine::KeyStore& keys, bool on);

} // namespace app::selectDic
