/*
 * Turns printed option labels into single marker characters, one label form at a time.
 */
#include "app/lib/OptionMarkers.h"

#include "app/lib/ReplaceText.h"

namespace app {

namespace {

// Rows stand in the order they are tried, and the value of OptionForms is the number of rows used
// from the top.
constexpr std::array<std::array<std::string_view, 4>, 4> kForms = {{
    {"(A)", "(B)", "(C)", "(D)"},
    {"(1)", "(2)", "(3)", "(4)"},
    {"A.", "B.", "C.", "D."},
    {"A ", "B ", "C ", "D "},
}};

bool holdsOptionMarker(const std::string& text) {
    for (auto marker : kOptionMarkers)
        if (text.find(marker) != std::string::npos)
            return true;
    return false;
}

} // namespace

void markOptions(std::string& text, OptionForms forms) {
    const auto steps = static_cast<std::size_t>(forms);
    // Tested before each form, so a text that already holds a marker stays as it is, and a single
    // "(A)" replaced keeps "(1)" from being tried.
    for (std::size_t step = 0; step < steps && !holdsOptionMarker(text); ++step)
        for (std::size_t option = 0; option < kOptionMarkers.size(); ++option)
            replaceEvery(text, kForms[step][option], kOptionMarkers[option]);
}

} // namespace app
