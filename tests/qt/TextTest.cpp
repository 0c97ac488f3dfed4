/*
 * Checks how text is measured and drawn with the fonts installed. The measuring tests ask the
 * stage's host directly, where a wrap width of 0 leaves lines unwrapped. The drawing tests put
 * black text on the display, draw a frame and look for dark pixels, comparing their place with the
 * box the engine reports or the wrap box. Expected sizes are mostly taken from other measurements
 * instead of fixed numbers, so they hold for different font builds.
 */
#include "QtStage.h"

#include <gtest/gtest.h>

namespace {

engine::FontSpec font(double size, std::string name = "system") {
    return {std::move(name), size};
}

TEST(TextMeasure, LinesBreakBetweenWordsAndBetweenChineseCharacters) {
    QtStage stage;
    const auto& host = stage.host;
    // The height of one line serves as the unit for the line counts below.
    const double line = host.measureText("字", font(16), 0).height;
    ASSERT_GT(line, 16);

    // English wraps between words, never inside one that fits on a line.
    const double upToW = host.measureText("hello w", font(16), 0).width;
    // The wrap width has room for "hello w", so breaking inside the word would be possible.
    // Breaking between words gives two lines, the wider being "world".
    const auto english = host.measureText("hello world", font(16), upToW);
    EXPECT_DOUBLE_EQ(english.height, 2 * line);
    EXPECT_NEAR(english.width, host.measureText("world", font(16), 0).width, 0.5);

    // Chinese breaks between any two characters: ten characters in a box four wide.
    const double four = host.measureText("題庫練習", font(16), 0).width;
    // Four characters fit on a line, so ten fall into 4 + 4 + 2, three lines. The half unit keeps
    // rounding from pushing the fourth character down.
    const auto chinese = host.measureText("題庫練習題庫練習題庫", font(16), four + 0.5);
    EXPECT_DOUBLE_EQ(chinese.height, 3 * line);
    EXPECT_LE(chinese.width, four + 0.5);

    // A line break always starts a line; an empty text is one line high.
    EXPECT_DOUBLE_EQ(host.measureText("甲\n乙\n", font(16), 0).height, 3 * line);
    EXPECT_DOUBLE_EQ(host.measureText("", font(16), 0).height, line);
    EXPECT_DOUBLE_EQ(host.measureText("", font(16), 0).width, 0);

    // Blanks at the end of a text are its own and count (those where a line broke do not, above).
    const double word = host.measureText("cat", font(16), 0).width;
    // The blank must add more than 2 units, so a width that merely differs by rounding does not
    // pass.
    EXPECT_GT(host.measureText("cat ", font(16), 0).width, word + 2);
    EXPECT_GT(host.measureText(" ", font(16), 0).width, 2);
}

TEST(TextMeasure, WidthsScaleWithTheSizeSoEveryWindowSizeLaysOutAlike) {
    QtStage stage;
    for (const char* text : {"Practice 123", "題庫練習", "English 與中文"}) {
        const double small = stage.host.measureText(text, font(14), 0).width;
        const double large = stage.host.measureText(text, font(28), 0).width;
        // The slack is two percent: a large width of 200 may be off by 4.
        EXPECT_NEAR(large, 2 * small, 0.02 * large) << text;
    }
}

TEST(TextMeasure, TheAppsFontNamesFindInstalledFaces) {
    QtStage stage;
    const double regular = stage.host.measureText("Times 測試", font(20, "system"), 0).width;
    for (const char* name : {"systemBold", "Times-Bold", "Times-Italic", "Helvetica"}) {
        const auto size = stage.host.measureText("Times 測試", font(20, name), 0);
        // A wide band, since faces differ: with a regular width of 100, anything between 60 and
        // 160 passes.
        EXPECT_GT(size.width, 0.6 * regular) << name;
        EXPECT_LT(size.width, 1.6 * regular) << name;
    }
    // Bold is a face of its own, not the regular one.
    EXPECT_NE(stage.host.measureText("Bold text", font(20, "systemBold"), 0).width,
              stage.host.measureText("Bold text", font(20, "system"), 0).width);
}

// Ink of black text on white, within the box the engine measured (with a pixel of slack).
TEST(TextDraw, InkStaysInsideTheMeasuredBoxForEveryAlignment) {
    for (auto align : {engine::TextAlign::left, engine::TextAlign::center, engine::TextAlign::right}) {
        QtStage stage(640, 960);
        engine::TextOptions options;
        options.text = "歷屆試題一題一題作答，English words stay whole.";
        options.x = 160;
        options.y = 240;
        options.width = 200;
        options.fontSize = 15;
        options.align = align;
        auto text = stage.runtime.display().newText({}, options);
        text.setFillColor(engine::Color{0, 0, 0, 1});
        const engine::Bounds box = text.contentBounds();
        const QImage frame = stage.draw();

        int inkInside = 0;
        int inkOutside = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (qGray(frame.pixel(x, y)) > 128) {
                    continue;
                }
                // The frame has two pixels to a content unit, so column 320 is x = 160. The slack
                // of 1 unit around the box is thus two pixels.
                const double cx = x / 2.0;
                const double cy = y / 2.0;
                const bool inside =
                    cx >= box.xMin - 1 && cx <= box.xMax + 1 && cy >= box.yMin - 1 && cy <= box.yMax + 1;
                (inside ? inkInside : inkOutside) += 1;
            }
        }
        // Without a minimum of ink, a frame with no text drawn would pass the check for ink
        // outside.
        EXPECT_GT(inkInside, 500) << int(align);
        EXPECT_EQ(inkOutside, 0) << int(align);
    }
}

TEST(TextDraw, AlignmentPlacesShortLinesInTheWrapBox) {
    auto inkColumns = [](engine::TextAlign align) {
        QtStage stage;
        engine::TextOptions options;
        options.text = "甲";
        options.x = 160;
        options.y = 240;
        options.width = 200;
        options.fontSize = 20;
        options.align = align;
        stage.runtime.display().newText({}, options).setFillColor(engine::Color{0, 0, 0, 1});
        const QImage frame = stage.draw();
        int first = frame.width();
        int last = -1;
        for (int x = 0; x < frame.width(); ++x) {
            // Only rows around the text's middle at y = 240 are searched, enough for one line of
            // size 20.
            for (int y = 220; y < 260; ++y) {
                if (qGray(frame.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair{first, last};
    };
    const auto left = inkColumns(engine::TextAlign::left);
    const auto centre = inkColumns(engine::TextAlign::center);
    const auto right = inkColumns(engine::TextAlign::right);
    // A character of size 20 set flush left covers about 60 to 80, and set flush right about 240
    // to 260. The limits of 90 and 230 leave 10 for differences between fonts.
    EXPECT_LT(left.second, 90); // the box runs from 60 to 260
    // The middle of the ink is compared, as the blank margins of the glyph need not be equal on
    // both sides.
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 160, 3);
    EXPECT_GT(right.first, 230);
}

} // namespace
