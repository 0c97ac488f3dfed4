/*
 * Draws text as a row of separate one-character objects, so that colour and weight can change
 * within a line. Each character is placed from the measured position and width of the one before
 * it, which makes the order of creation the layout order.
 */
#include "app/lib/view/label2.h"

#include "app/lib/label.h"

namespace app {

namespace {

constexpr double kLeftMargin = 10;
// Each character overlaps the one before by this much.
constexpr double kOverlap = 1;
constexpr std::string_view kEmphasisMark = "*";
constexpr engine::Color kPlainColor{0, 0, 0, 0.9};
constexpr engine::Color kEmphasisColor{0.8, 0, 0, 1};

} // namespace

std::vector<engine::Text> label2(AppContext& context, std::string_view text, double fontSize, double y,
                                 double width, bool centre, const engine::Group& group) {
    auto& display = context.runtime.display();
    std::vector<engine::Text> drawn;
    // Carries over from character to character and across line breaks; a mark without a partner
    // emphasises the rest of the text.
    bool emphasised = false;
    // Two-byte characters are stepped over whole, like every other character.
    for (const std::string_view character : utf8Characters(text)) {
        if (character == kEmphasisMark) {
            emphasised = !emphasised;
            continue;
        }
        engine::TextOptions options;
        options.text = std::string(character);
        options.fontSize = fontSize;
        options.font = std::string(emphasised ? engine::kSystemFontBold : engine::kSystemFont);
        engine::Text glyph = display.newText(group, options);
        glyph.setFillColor(emphasised ? kEmphasisColor : kPlainColor);
        glyph.setAnchorX(0);
        double left = kLeftMargin;
        double centreY = y;
        if (!drawn.empty()) {
            const engine::Text& previous = drawn.back();
            left = previous.x() + previous.width() - kOverlap;
            centreY = previous.y();
            // With width 300 the limit is x = 310. A character that would pass it starts a new
            // line at the left margin, even in mid-word.
            if (left + glyph.width() > width + kLeftMargin) {
                left = kLeftMargin;
                centreY += fontSize;
            }
        }
        glyph.setPosition(left, centreY);
        drawn.push_back(glyph);
    }
    if (centre && !drawn.empty()) {
        // The last character gives the block's depth: three lines at size 16 end 32 below y, so
        // everything moves up by 16.
        const double shift = (drawn.back().y() - y) / 2;
        for (const engine::Text& glyph : drawn) {
            glyph.setY(glyph.y() - shift);
        }
    }
    return drawn;
}

} // namespace app
