#include "app/lib/label.h"
#include "app/lib/view/label2.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>

namespace {

bool isDarkRed(const QColor& c) {
    return c.redF() > 0.6 && c.greenF() < 0.3 && c.blueF() < 0.3;
}

// Whether some pixel inside the character's box (two pixels a unit) is dark red. Lines are one
// font size apart, closer than a text box is high, so only the font size around the centre counts;
// the unit each character shares with its neighbours is left out.
bool hasDarkRed(const QImage& frame, const engine::Text& character) {
    const engine::Bounds box = character.contentBounds();
    const double half = character.fontSize() / 2;
    for (int y = int(2 * (character.y() - half)); y < int(2 * (character.y() + half)); ++y) {
        for (int x = int(2 * (box.xMin + 1)); x < int(2 * (box.xMax - 1)); ++x) {
            if (isDarkRed(frame.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

TEST(Label2Shot, EmphasisIsDrawnInDarkRed) {
    QtAppStage stage;
    const std::string text = "請注意：*重點*在這裡，長句會自動換行，*強調的字*是深紅色的粗體。";
    const auto drawn = app::label2(stage.context, text, 20, 100, 280, true, stage.display().sceneLayer());
    const QImage frame = stage.shot("label2");

    ASSERT_EQ(static_cast<int>(drawn.size()), app::utfstrlen(text) - 4);
    EXPECT_GT(drawn.back().y(), drawn.front().y()) << "the text wraps";
    for (const engine::Text& character : drawn) {
        const bool emphasised = character.fontName() == engine::kSystemFontBold;
        if (character.text() != "，" && character.text() != "。") {
            EXPECT_EQ(hasDarkRed(frame, character), emphasised) << character.text();
        }
    }
}

} // namespace
