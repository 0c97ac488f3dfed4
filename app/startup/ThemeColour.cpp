#include "app/startup/ThemeColour.h"

#include "app/StoredKeys.h"

#include <array>

namespace app {

namespace {

// The store's colour marker: stores written before it get the start colour once.
constexpr double kColourMarker = 20190603;

std::optional<std::array<double, 3>> colourOf(const std::optional<engine::Json>& table) {
    if (!table || !table->is_array() || table->size() < 3)
        return std::nullopt;
    std::array<double, 3> colour{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(*table)[i].is_number())
            return std::nullopt;
        colour[i] = (*table)[i].get<double>();
    }
    return colour;
}

} // namespace

void loadThemeColour(AppServices& context) {
    const auto startColour = context.state.editionRecord.input_startColor;
    auto writeStartColour = [&] {
        context.tables.writeTableFile(engine::Json(startColour), keys::kRgbsFile);
        return startColour;
    };
    // A file that holds no colour is seeded like a missing one, so the fields always get one.
    auto colour = colourOf(context.tables.readTableFile(keys::kRgbsFile));
    if (!colour)
        colour = writeStartColour();
    if (context.keys.readNumber(keys::kVersionDate).value_or(0) < kColourMarker) {
        context.keys.writeKey(keys::kVersionDate, "20190603");
        colour = writeStartColour();
    }
    context.state.rgb1 = (*colour)[0];
    context.state.rgb2 = (*colour)[1];
    context.state.rgb3 = (*colour)[2];
}

void saveThemeColour(AppServices& context, const std::array<double, 3>& colour) {
    context.state.rgb1 = colour[0];
    context.state.rgb2 = colour[1];
    context.state.rgb3 = colour[2];
    context.tables.writeTableFile(engine::Json(colour), keys::kRgbsFile);
}

} // namespace app
