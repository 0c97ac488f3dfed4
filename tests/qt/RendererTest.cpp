/*
 * Draws small scenes to an image and checks the pixels in two ways. checkCases() builds each scene
 * on a QtStage of its own and compares chosen pixels with expected colours, within a tolerance.
 * The layer tests instead keep one stage, change its scene step by step and compare whole frames
 * with those of a newly made renderer, where no colour channel may differ. At 320 by 480 pixels
 * one content unit is one pixel; at 160 by 240 it is half a pixel.
 */
#include "QtStage.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

using engine::Color;

const Color kRed{1, 0, 0, 1};
const Color kBlack{0, 0, 0, 1};

// x and y are pixels of the finished frame, not content units; the two agree only while the frame
// is 320 by 480.
struct Probe {
    int x;
    int y;
    QColor expected;
};

// build runs once on a stage made for this case, so neither objects nor picture files carry over:
// two cases can both write white.png.
struct Case {
    const char* name;
    std::function<void(QtStage&)> build;
    std::vector<Probe> probes;
};

// The limit is inclusive and holds for each channel by itself: with 128 expected, 104 to 152
// passes. Alpha is not compared.
bool near(QColor seen, QColor expected, int tolerance = 24) {
    return std::abs(seen.red() - expected.red()) <= tolerance &&
           std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance;
}

void checkCases(const std::vector<Case>& cases, int width = 320, int height = 480) {
    for (const Case& c : cases) {
        QtStage stage(width, height);
        c.build(stage);
        const QImage frame = stage.draw();
        for (const Probe& probe : c.probes) {
            const QColor seen = frame.pixelColor(probe.x, probe.y);
            EXPECT_TRUE(near(seen, probe.expected))
                << c.name << " at (" << probe.x << ", " << probe.y << "): saw " << seen.name().toStdString()
                << ", expected " << probe.expected.name().toStdString();
        }
    }
}

// x and y give the centre: (50, 50) with 20 by 20 covers 40 to 60 both ways. The returned handle
// lets a case go on changing the rect in the scene.
engine::DisplayObject redRect(QtStage& s, double x, double y, double w, double h) {
    auto rect = s.runtime.display().newRect(s.runtime.display().sceneLayer(), x, y, w, h);
    rect.setFillColor(kRed);
    return rect;
}

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);

// Probes sit just inside and outside the expected edges. The 60 by 10 bar turned by 90 degrees
// about (160, 240) covers 155 to 165 across and 210 to 270 down. Vertex 3 is the top right corner:
// moved by 20 it goes from (260, 90) to (280, 90), so (275, 92) is filled while (275, 108) is not.
TEST(Renderer, ShapesAndTheirGeometry) {
    checkCases({
        {"rect centred on its position",
         [](QtStage& s) { redRect(s, 50, 50, 20, 20); },
         {{50, 50, red}, {58, 42, red}, {62, 50, white}}},
        {"anchor at the top-left corner",
         [](QtStage& s) { redRect(s, 100, 100, 20, 20).setAnchor(0, 0); },
         {{110, 110, red}, {95, 95, white}, {118, 118, red}}},
        {"rotation turns about the anchor",
         [](QtStage& s) { redRect(s, 160, 240, 60, 10).setRotation(90); },
         {{160, 265, red}, {160, 215, red}, {185, 240, white}}},
        {"rotation about a corner anchor",
         [](QtStage& s) {
             // Unturned, the rect covers 100 to 140 across and 100 to 110 down; turned, it covers
             // 90 to 100 and 100 to 140. (120, 105) would be red if the rotation were lost.
             auto r = redRect(s, 100, 100, 40, 10);
             r.setAnchor(0, 0);
             r.setRotation(90); // now hangs down and to the left of (100, 100)
         },
         {{95, 120, red}, {120, 105, white}}},
        {"scale grows from the anchor",
         [](QtStage& s) { redRect(s, 200, 100, 10, 10).setScale(3, 1); },
         {{213, 100, red}, {200, 108, white}}},
        {"half alpha over white",
         [](QtStage& s) { redRect(s, 50, 200, 20, 20).setAlpha(0.5); },
         {{50, 200, QColor(255, 128, 128)}}},
        {"rounded corners are cut",
         [](QtStage& s) {
             auto r = s.runtime.display().newRoundedRect({}, 100, 300, 40, 40, 20);
             r.setFillColor(kRed);
         },
         {{100, 300, red}, {82, 282, white}}},
        {"circle around its position",
         [](QtStage& s) { s.runtime.display().newCircle({}, 250, 300, 15).setFillColor(kRed); },
         {{250, 300, red}, {250, 288, red}, {262, 288, white}}},
        {"stroke straddles the edge, fill inside",
         [](QtStage& s) {
             // The top edge lies at 380 and half of the 4 unit stroke falls on either side, 378 to
             // 382, so the pixel at 381 is stroke although it is inside the rect.
             auto r = s.runtime.display().newRect({}, 160, 400, 40, 40);
             r.setFillColor(Color{1, 1, 1, 1});
             r.setStrokeColor(Color{0, 0, 1, 1});
             r.setStrokeWidth(4);
         },
         {{160, 381, QColor(0, 0, 255)}, {160, 400, white}}},
        {"line drawn with its stroke",
         [](QtStage& s) {
             auto line = s.runtime.display().newLine({}, 10, 300, 60, 300);
             line.setStrokeColor(kBlack);
             line.setStrokeWidth(4);
         },
         {{30, 300, QColor(0, 0, 0)}, {30, 306, white}}},
        {"moved vertex of a rect",
         [](QtStage& s) { redRect(s, 250, 100, 20, 20).setVertexOffset(3, 20, 0); },
         {{275, 92, red}, {275, 108, white}}},
    });
}

TEST(Renderer, GroupsPassAlphaVisibilityAndMasks) {
    checkCases({
        {"group alpha multiplies",
         [](QtStage& s) {
             // Alphas multiply down the tree: 0.5 * 0.5 = 0.25 of black over white leaves 255 *
             // 0.75, about 191.
             auto group = s.runtime.display().newGroup();
             group.setAlpha(0.5);
             auto r = s.runtime.display().newRect(group, 50, 50, 20, 20);
             r.setFillColor(kBlack);
             r.setAlpha(0.5);
         },
         {{50, 50, QColor(191, 191, 191)}}},
        {"invisible group draws nothing",
         [](QtStage& s) {
             auto group = s.runtime.display().newGroup();
             group.setVisible(false);
             s.runtime.display().newRect(group, 50, 50, 20, 20).setFillColor(kRed);
         },
         {{50, 50, white}}},
        {"later children on top",
         [](QtStage& s) {
             redRect(s, 50, 50, 20, 20);
             s.runtime.display().newRect({}, 50, 50, 10, 10).setFillColor(kBlack);
         },
         {{50, 50, QColor(0, 0, 0)}, {58, 58, red}}},
        {"a box mask clips the group",
         [](QtStage& s) {
             // The mask is centred on the group's position and lets 90 to 110 through each way.
             // The child itself covers 50 to 150, so (115, 100) is white only because of the mask.
             auto group = s.runtime.display().newGroup();
             group.setPosition(100, 100);
             engine::MaskState mask;
             mask.width = 20;
             mask.height = 20;
             group.setMask(mask);
             s.runtime.display().newRect(group, 0, 0, 100, 100).setFillColor(kRed);
         },
         {{100, 100, red}, {108, 108, red}, {115, 100, white}, {100, 85, white}}},
        {"a picture mask hides where it is black",
         [](QtStage& s) {
             // The mask covers 180 to 220. Its white left half lets the red through, its black
             // half from 200 on hides it, and outside the picture, as at (200, 230), the child is
             // hidden too.
             s.addPicture("halves.png", 40, 40, Qt::white, true);
             auto group = s.runtime.display().newGroup();
             group.setPosition(200, 200);
             engine::MaskState mask;
             mask.file = "halves.png";
             mask.width = 40;
             mask.height = 40;
             group.setMask(mask);
             s.runtime.display().newRect(group, 0, 0, 100, 100).setFillColor(kRed);
         },
         {{190, 200, red}, {210, 200, white}, {200, 230, white}}},
    });
}

TEST(Renderer, PicturesTintAndEffects) {
    checkCases({
        {"picture at its natural size",
         [](QtStage& s) {
             s.addPicture("red.png", 30, 20, Qt::red);
             s.runtime.display().newImage({}, "red.png").setPosition(100, 100);
         },
         {{100, 100, red}, {113, 108, red}, {118, 100, white}}},
        {"tint multiplies a white picture",
         [](QtStage& s) {
             s.addPicture("white.png", 20, 20, Qt::white);
             auto image = s.runtime.display().newImage({}, "white.png", 20, 20);
             image.setPosition(100, 100);
             image.setFillColor(Color{0, 0, 1, 1});
         },
         {{100, 100, QColor(0, 0, 255)}}},
        {"a tint beyond 0 to 1, as a stored theme colour may hold, counts as its nearest end",
         [](QtStage& s) {
             s.addPicture("white.png", 20, 20, Qt::white);
             auto image = s.runtime.display().newImage({}, "white.png", 20, 20);
             image.setPosition(100, 100);
             // 1e10 counts as 1, -3 as 0 and 0.5 stays, giving 255, 0 and 128.
             image.setFillColor(Color{1e10, -3, 0.5, 1});
         },
         {{100, 100, QColor(255, 0, 128)}}},
        {"grayscale of a red picture",
         [](QtStage& s) {
             s.addPicture("red.png", 20, 20, Qt::red);
             auto image = s.runtime.display().newImage({}, "red.png", 20, 20);
             image.setPosition(100, 100);
             image.setEffect(engine::FillEffect::grayscale);
         },
         {{100, 100, QColor(87, 87, 87)}}},
        {"blur softens an edge",
         [](QtStage& s) {
             // The right edge is at 120. There the blur mixes black and white in equal parts, 128,
             // while the centre, 20 units from the nearest edge, stays black.
             auto r = s.runtime.display().newRect({}, 100, 100, 40, 40);
             r.setFillColor(kBlack);
             r.setEffect(engine::FillEffect::blur, 8);
         },
         {{100, 100, QColor(0, 0, 0)}, {120, 100, QColor(128, 128, 128)}}},
    });
}

TEST(Renderer, GradientsAndScreenCaptures) {
    checkCases({
        {"a gradient across runs from its first colour to its second",
         [](QtStage& s) {
             auto rect = s.runtime.display().newRect({}, 160, 100, 200, 20);
             rect.setFillGradient({{1, 1, 1, 1}, {1, 0, 0, 1}, engine::GradientDirection::right});
         },
         {{62, 100, QColor(255, 250, 250)},
          {160, 100, QColor(255, 128, 128)},
          {258, 100, QColor(255, 5, 5)}}},
        {"a gradient down to black at full alpha darkens what lies below",
         [](QtStage& s) {
             redRect(s, 160, 100, 200, 100);
             // Only alpha changes along the way, from 0 at y = 50 to 1 at y = 150, so the red
             // below keeps half its strength at 100 and almost none at 148.
             auto shade = s.runtime.display().newRect({}, 160, 100, 200, 100);
             shade.setFillGradient({{0, 0, 0, 0}, {0, 0, 0, 1}, engine::GradientDirection::down});
         },
         {{160, 52, QColor(250, 0, 0)}, {160, 100, QColor(128, 0, 0)}, {160, 148, QColor(5, 0, 0)}}},
        {"a capture shows the screen as it was, tinted",
         [](QtStage& s) {
             s.runtime.display().setDefaultBackground(Color{0, 0, 1, 1});
             auto rect = redRect(s, 50, 50, 20, 20);
             auto capture = s.runtime.display().newScreenCapture({});
             capture.setPosition(160, 240);
             capture.setFillColor(Color::grey(0.5));
             // Moved after the capture is made, so the capture must still show the rect at 50. The
             // grey tint halves red and blue to 128, and at (250, 50) the capture covers the moved
             // rect.
             rect.setX(250);
         },
         {{50, 50, QColor(128, 0, 0)}, {120, 120, QColor(0, 0, 128)}, {250, 50, QColor(0, 0, 128)}}},
        {"a blurred capture softens its edges",
         [](QtStage& s) {
             s.runtime.display().setDefaultBackground(Color{1, 1, 1, 1});
             s.runtime.display().newRect({}, 80, 240, 160, 480).setFillColor(kBlack);
             auto capture = s.runtime.display().newScreenCapture({});
             capture.setPosition(160, 240);
             capture.setEffect(engine::FillEffect::blur, 8);
         },
         {{40, 240, QColor(0, 0, 0)}, {160, 240, QColor(128, 128, 128)}, {280, 240, QColor(255, 255, 255)}}},
    });
}

// The square covers 300 to 340 across but only 230 to 250 down, so one scale used for both
// directions would fail at (301, 240) or at (320, 252).
TEST(Renderer, StretchesTheContentAreaWithIndependentScales) {
    // 640 by 480: x doubled, y kept.
    checkCases({{"20 by 20 units at the centre",
                 [](QtStage& s) { redRect(s, 160, 240, 20, 20); },
                 {{301, 240, red}, {339, 240, red}, {320, 231, red}, {320, 252, white}, {295, 240, white}}}},
               640, 480);
}

TEST(Renderer, DefaultBackgroundFillsTheFrame) {
    QtStage stage;
    stage.runtime.display().setDefaultBackground(Color::bytes(25, 28, 40));
    EXPECT_EQ(stage.draw().pixelColor(5, 5), QColor(25, 28, 40));
}

TEST(Renderer, DrawsWhatReachesInFromOffTheFrame) {
    checkCases({
        {"a rect mostly off the left edge",
         [](QtStage& s) { redRect(s, -8, 100, 20, 20); },
         {{0, 100, red}, {3, 100, white}}},
        {"a thick stroke around a circle off the top",
         [](QtStage& s) {
             // The circle's own outline ends at y = -5; half of the 14 unit stroke adds 7 and
             // reaches 2. Skipping shapes by their outline alone would lose it.
             auto ring = s.runtime.display().newCircle({}, 160, -10, 5);
             ring.setFillColor(Color{1, 1, 1, 0});
             ring.setStrokeColor(kRed);
             ring.setStrokeWidth(14);
         },
         {{160, 0, red}, {160, 4, white}}},
        {"a group off the right edge with a child reaching back in",
         [](QtStage& s) {
             auto group = s.runtime.display().newGroup();
             group.setPosition(400, 0);
             s.runtime.display().newRect(group, -90, 50, 20, 20).setFillColor(kRed);
         },
         {{315, 50, red}, {295, 50, white}}},
    });
}

// How many channels of how many pixels two frames differ by.
int differingChannels(const QImage& a, const QImage& b) {
    // A pixel adds 0 to 3, however large the difference is. The loops follow the size of the first
    // image, so the second must be at least as large.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            differing += (p.red() != q.red()) + (p.green() != q.green()) + (p.blue() != q.blue());
        }
    }
    return differing;
}

// A renderer that keeps a layer of a screen that stays the same shows every change at the next
// frame and draws, pixel for pixel, what a renderer meeting the scene for the first time draws.
// Four rows of a card, a bar, a badge and a label; the last row masked.
struct Rows {
    std::vector<engine::Group> rows;
    std::vector<engine::Text> labels;
};

// The tests rely on the order of creation: child(0) of a row is its card and child(2) its badge.
// Rows start at y = 30, 80, 130 and 180.
Rows addRows(engine::Display& display) {
    std::vector<engine::Group> rows;
    std::vector<engine::Text> labels;
    for (int i = 0; i < 4; ++i) {
        auto row = display.newGroup();
        row.setPosition(30, 30 + i * 50);
        display.newRoundedRect(row, 70, 20, 120, 36, 8).setFillColor(Color::bytes(230, 235, 245));
        display.newRect(row, 20, 30, 30, 6).setFillColor(Color::bytes(89, 157, 222));
        display.newCircle(row, 120, 20, 8).setFillColor(kRed);
        engine::TextOptions options;
        options.text = "第 " + std::to_string(i + 1) + " 回";
        options.x = 50;
        options.y = 16;
        labels.push_back(display.newText(row, options));
        labels.back().setFillColor(kBlack);
        rows.push_back(row);
    }
    engine::MaskState mask;
    mask.width = 100;
    mask.height = 30;
    mask.x = 60;
    mask.y = 20;
    rows[3].setMask(mask);
    return {rows, labels};
}

// The fresh renderer is made anew for each frame and has no past, while stage.draw() goes on using
// the stage's own renderer. The stage must be 160 by 240, the size asked of the fresh one.
void expectFramesLikeAFreshRenderer(QtStage& stage, const char* what, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        qthost::Renderer fresh(stage.host);
        const QImage expected = fresh.renderImage(stage.runtime.display(), QSize(160, 240));
        EXPECT_EQ(differingChannels(stage.draw(), expected), 0) << what << ", frame " << frame;
    }
}

TEST(Renderer, FramesFromLayersShowEveryChangeAtOnce) {
    QtStage stage(160, 240);
    auto& display = stage.runtime.display();
    Rows added = addRows(display);
    auto& rows = added.rows;
    auto& labels = added.labels;

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // Changes pile up on one scene in this order: the row hidden here stays hidden, and the row
    // scaled last has already lost its card.
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"a colour deep in a row",
         [&] {
             rows[1].child(2).setFillColor(Color{0, 0.6, 0, 1});
         }},
        {"a text", [&] { labels[0].setText("第 9 回 English"); }},
        {"a row moved", [&] { rows[2].setX(30); }},
        {"an object removed", [&] { rows[1].child(0).removeSelf(); }},
        {"a row hidden", [&] { rows[0].setVisible(false); }},
        {"a row faded", [&] { rows[2].setAlpha(0.4); }},
        {"an object added", [&] { display.newRect(rows[3], 100, 30, 20, 20).setFillColor(kBlack); }},
        {"a mask moved", [&] { rows[3].setMaskPosition(40, 20); }},
        {"a row scaled", [&] { rows[1].setScale(0.8, 1.2); }},
    };
    for (const auto& change : changes) {
        change.make();
        // The first frame must show the change already; the next two draw an unchanged scene,
        // where a kept layer can come into use.
        expectFramesLikeAFreshRenderer(stage, change.what, 3);
    }
}

// With something changing at every frame, rows that move or reach past the edge are drawn where
// they are.
TEST(Renderer, GroupsThatMoveAreDrawnWhereTheyAre) {
    QtStage stage(160, 240);
    auto& display = stage.runtime.display();
    auto rows = addRows(display).rows;
    // Its colour switches between blue and black before each frame, so the scene never stands
    // still, even in the case where no row moves.
    auto ticker = display.newRect(display.sceneLayer(), 300, 470, 10, 10);
    int tick = 0;
    // Two units make one pixel here. Each move runs three times, so the relative ones add up:
    // rows[2] goes from 130 to 133, which is 65 to 66.5 pixels, while setting -30 again changes
    // nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"still", [] {}},
        {"a whole pixel down", [&] { rows[0].setY(rows[0].y() + 2); }},
        {"a whole pixel across", [&] { rows[1].setX(rows[1].x() - 2); }},
        {"half a pixel", [&] { rows[2].setY(rows[2].y() + 1); }},
        {"part off the top", [&] { rows[0].setY(-30); }},
        {"back from the edge", [&] { rows[0].setY(30); }},
    };
    for (const auto& [what, move] : moves) {
        for (int frame = 0; frame < 3; ++frame) {
            ticker.setFillColor(Color{0, 0, (++tick % 2) * 1.0, 1});
            move();
            expectFramesLikeAFreshRenderer(stage, what, 1);
        }
    }
}

} // namespace
