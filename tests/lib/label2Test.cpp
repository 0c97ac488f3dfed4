/*
 * Checks how label2 turns a marked text into separate text objects, one for each drawn character.
 * Asterisks switch emphasis on and off and are not drawn themselves. The expected positions follow
 * from the host's fixed character widths, the overlap of one unit and a line step of one font
 * size, so a change to any of these moves the numbers below. The characters come back in a list
 * and also lie in the fixture's group, which tests clear before drawing again.
 */
#include "app/lib/view/label2.h"

#include "support/AppRig.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The test host measures an ASCII character 0.6 and a Chinese one 1.0 of the font size wide.
struct Label2 : ::testing::Test {
    AppRig rig;
    // Built from rig, so it has to stay declared after it.
    engine::Group group = rig.display().newGroup(rig.display().sceneLayer());

    std::vector<engine::Text> draw(std::string_view text, double fontSize, double y, double width,
                                   bool centre) {
        return app::label2(rig.context, text, fontSize, y, width, centre, group);
    }
};

std::vector<std::string> textsOf(const std::vector<engine::Text>& drawn) {
    std::vector<std::string> texts;
    for (const engine::Text& t : drawn)
        texts.push_back(t.text());
    return texts;
}

TEST_F(Label2, MarksAreNotDrawnAndSwitchEmphasis) {
    struct Case {
        std::string text;
        std::vector<bool> emphasised;
    };
    // Each mark flips the state: in "A*BC*D" the first turns B and C bold and the second sets D
    // back to plain. A mark that is never closed lasts to the end, and two in a row cancel out.
    const std::vector<Case> cases = {
        {"A*BC*D", {false, true, true, false}},
        {"A*BCD", {false, true, true, true}},
        {"**AB", {false, false}},
        {"*國*文", {true, false}},
    };
    for (const Case& c : cases) {
        const auto drawn = draw(c.text, 10, 100, 200, false);
        // Stops before the loop would index past the shorter list.
        ASSERT_EQ(drawn.size(), c.emphasised.size()) << c.text;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const bool bold = c.emphasised[i];
            EXPECT_EQ(drawn[i].fontName(), bold ? engine::kSystemFontBold : engine::kSystemFont)
                << c.text << i;
            const engine::Color expected = bold ? engine::Color{0.8, 0, 0, 1} : engine::Color{0, 0, 0, 0.9};
            EXPECT_EQ(drawn[i].fillColor(), expected) << c.text << i;
        }
        // Takes this row's characters away so that they do not pile up under the next one.
        group.removeChildren();
    }
}

TEST_F(Label2, NothingToDrawGivesNothing) {
    // An odd number of marks leaves emphasis switched on at the end, and still no object may be
    // made.
    for (std::string_view text : {"", "*", "***"}) {
        EXPECT_TRUE(draw(text, 10, 100, 200, true).empty()) << text;
        EXPECT_EQ(group.numChildren(), 0u) << text;
    }
}

TEST_F(Label2, CharactersOverlapByOneAndGoIntoTheGroupInOrder) {
    const auto drawn = draw("Ab國c", 10, 50, 200, false);
    EXPECT_EQ(textsOf(drawn), (std::vector<std::string>{"A", "b", "國", "c"}));
    // Each left is the one before plus the character's width minus one: 10 + 6 - 1 = 15, 15 + 6 -
    // 1 = 20, then 20 + 10 - 1 = 29 after the wide character.
    const std::vector<double> lefts = {10, 15, 20, 29};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_DOUBLE_EQ(drawn[i].contentBounds().xMin, lefts[i]) << i;
        EXPECT_DOUBLE_EQ(drawn[i].y(), 50) << i;
        EXPECT_EQ(group.child(i), drawn[i]) << i;
    }
}

TEST_F(Label2, WrapsWhenACharacterWouldPassTheWidth) {
    // Lefts 10, 19, 28 fit a width of 30 (up to x 40); the fourth would end at 47.
    const auto drawn = draw("一二三四五六七", 10, 50, 30, false);
    const std::vector<double> lefts = {10, 19, 28, 10, 19, 28, 10};
    // Three characters fit on a line, so seven make lines of 3, 3 and 1, each 10 lower than the
    // last.
    const std::vector<double> centres = {50, 50, 50, 60, 60, 60, 70};
    ASSERT_EQ(drawn.size(), lefts.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_DOUBLE_EQ(drawn[i].contentBounds().xMin, lefts[i]) << i;
        EXPECT_DOUBLE_EQ(drawn[i].y(), centres[i]) << i;
    }
}

TEST_F(Label2, CentringPutsTheMiddleLineOnY) {
    const auto drawn = draw("一二三四五六七八九", 10, 100, 30, true);
    ASSERT_EQ(drawn.size(), 9u);
    EXPECT_DOUBLE_EQ(drawn.front().y(), 90);
    EXPECT_DOUBLE_EQ(drawn[4].y(), 100);
    EXPECT_DOUBLE_EQ(drawn.back().y(), 110);

    group.removeChildren();
    const auto oneLine = draw("一二", 10, 100, 30, true);
    EXPECT_DOUBLE_EQ(oneLine.front().y(), 100) << "a single line stays on y";
}

} // namespace
