#pragma once

#include "app/view/AppContext.h"

#include <string>
#include <string_view>

namespace app {

// The picture of the chosen star icon (stored key starType, 0 to 30): images/star<2k+1>.png.
std::string starIconFile(const engine::KeyStore& keys);

// Marks an answer of question N in saveProgress.json and draws its five star places centred on
// line y in group, replacing the star row drawn last. result: positive for a right answer,
// negative for a wrong one, 0 to draw only. Returns the change in stars (+1, 0 or minus the
// stars cleared); 0 when the table could not be written, which leaves the old stars shown.
int add(AppContext& context, std::string_view N, double result, const engine::Group& group, double y);

} // namespace app
