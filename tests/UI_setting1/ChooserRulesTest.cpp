/*
 * Checks the chooser's rules without a scene: the palette's values, how a stored choice maps to an
 * item, and how a star total splits the list into open and locked parts. The grid tests lay out
 * real lists for one edition and compare counts and positions, so a change to prices, columns or
 * row height shows up here.
 */
#include "app/UI_setting1/ChooserGrid.h"
#include "app/UI_setting1/themePalette.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using app::UI_setting1::ThemeColour;

TEST(ThemePalette, EveryColourIsCutToThreeDecimals) {
    const std::vector<ThemeColour> inUse{
        {0.992, 0.584, 0.729}, {0.47, 0.784, 0.811},  {0.349, 0.615, 0.87},  {0.996, 0.588, 0.584},
        {0.67, 0.513, 0.964},  {0.992, 0.419, 0.419}, {1, 0.721, 0.141},     {0.901, 0.611, 0.352},
        {0.47, 0.533, 0.921},  {0.223, 0.678, 0.427}, {0.804, 0.549, 0.505}, {0.8, 0.564, 0.964},
        {0.392, 0.784, 0.65},  {0.737, 0.384, 0.603}, {0.68, 0.425, 0.23},   {0.55, 0.705, 0.232},
        {0.751, 0.623, 0.448}, {0.528, 0.77, 0.89},   {0.407, 0.579, 0.76},  {0.52, 0.325, 0.38},
        {0.8, 0.514, 0.578},   {0.583, 0.534, 0.37},  {0.618, 0.391, 0.515}, {0.665, 0.232, 0.197},
        {0.833, 0.708, 0.209}, {0.349, 0.419, 0.505}, {0.533, 0.654, 0.784}, {0.482, 0.545, 0.435},
        {0.619, 0.752, 0.65},  {0.588, 0.329, 0.329}, {0.47, 0.364, 0.658},  {0.745, 0.549, 0.294},
        {0.218, 0.391, 0.515}, {0.465, 0.332, 0.297}, {0.433, 0.708, 0.409},
    };
    const auto palette = app::UI_setting1::themePalette("Veltrano");
    // Stops the test on a length mismatch, as the loop indexes both lists with the same i.
    ASSERT_EQ(palette.size(), inUse.size());
    for (std::size_t i = 0; i < palette.size(); ++i)
        EXPECT_EQ(palette[i], inUse[i]) << "colour " << i + 1;
}

// Titles change just the first entry here; the second is compared to show that the shared colours
// start right after it.
TEST(ThemePalette, TwoEditionsHaveAFirstColourOfTheirOwn) {
    struct Case {
        std::string title;
        ThemeColour first;
    };
    for (const auto& c : std::vector<Case>{{"Veltrano", {0.992, 0.584, 0.729}},
                                           {"Estravel", {0.384, 0.662, 0.847}},
                                           {"Dremmiton", {0.466, 0.76, 0.447}}}) {
        const auto palette = app::UI_setting1::themePalette(c.title);
        EXPECT_EQ(palette.front(), c.first) << c.title;
        EXPECT_EQ(palette[1], (ThemeColour{0.47, 0.784, 0.811})) << c.title;
    }
}

TEST(ChooserMarks, TheStartColourIsNoEntryButItsCutFormIs) {
    const auto palette = app::UI_setting1::themePalette("Veltrano");
    // 89 / 255 is 0.34901..., not 0.349, so the uncut start colour matches nothing although it
    // looks like entry 3.
    EXPECT_EQ(app::UI_setting1::chosenColour(palette, {89 / 255.0, 157 / 255.0, 222 / 255.0}), std::nullopt);
    // The result is a 1-based position, matching the item indexes of the grid.
    EXPECT_EQ(app::UI_setting1::chosenColour(palette, {0.349, 0.615, 0.87}), 3);
    EXPECT_EQ(app::UI_setting1::chosenColour(palette, {0.433, 0.708, 0.409}), 35);
}

TEST(ChooserMarks, TheIconIsTheOneStarTypeReadsAs) {
    struct Case {
        std::optional<double> starType;
        std::optional<int> icon;
    };
    // Star types count from 0 and icons from 1, so type 4 is icon 5 and type 30 the last icon, 31.
    // Values outside that range, fractions and an absent value give no icon rather than the
    // nearest one.
    for (const auto& c : std::vector<Case>{{0, 1},
                                           {4, 5},
                                           {30, 31},
                                           {31, std::nullopt},
                                           {-1, std::nullopt},
                                           {2.5, std::nullopt},
                                           {std::nullopt, std::nullopt}}) {
        // The -99 merely labels the absent value in a failure message.
        EXPECT_EQ(app::UI_setting1::chosenIcon(c.starType), c.icon) << c.starType.value_or(-99);
    }
    EXPECT_EQ(app::UI_setting1::iconFile(1), "images/star1.png");
    // File numbers are odd: icon n uses 2n - 1, so 31 gives 61.
    EXPECT_EQ(app::UI_setting1::iconFile(31), "images/star61.png");
}

struct Grid : ::testing::Test {
    app::EditionRecord edition = app::editionRecordOf(app::Edition::Veltrano);

    app::UI_setting1::ChooserGrid grid(app::UI_setting1::ChooserMode mode, double total, double s = 1) const {
        return app::UI_setting1::layOutGrid(app::UI_setting1::chooserList(mode), edition, total, s);
    }
    static int unlocked(const app::UI_setting1::ChooserGrid& grid) {
        int count = 0;
        for (const auto& item : grid.items)
            count += item.locked ? 0 : 1;
        return count;
    }
};

TEST_F(Grid, TheTotalOpensARunFromTheHead) {
    using Mode = app::UI_setting1::ChooserMode;
    struct Case {
        Mode mode;
        double total;
        int unlocked;
    };
    // Every full 200 stars open one more item beyond the free ones, five colours or one icon. So
    // 199 still gives 5 colours, 5999 gives 5 + 29 = 34, and 20000 stops at the list's 35. For
    // icons, 6000 gives 1 + 30 = 31, the whole list.
    for (const auto& c : std::vector<Case>{{Mode::colour, 0, 5},
                                           {Mode::colour, 199, 5},
                                           {Mode::colour, 200, 6},
                                           {Mode::colour, 1000, 10},
                                           {Mode::colour, 5999, 34},
                                           {Mode::colour, 20000, 35},
                                           {Mode::icon, 0, 1},
                                           {Mode::icon, 200, 2},
                                           {Mode::icon, 1000, 6},
                                           {Mode::icon, 6000, 31}}) {
        const auto laid = grid(c.mode, c.total);
        EXPECT_EQ(unlocked(laid), c.unlocked) << c.total;
        // The caption and the second panel belong to the locked part, so both disappear once
        // nothing is locked.
        EXPECT_EQ(laid.captionY.has_value(), c.unlocked < static_cast<int>(laid.items.size())) << c.total;
        EXPECT_EQ(laid.panels.size(), laid.captionY ? 2U : 1U) << c.total;
    }
}

TEST_F(Grid, LockedItemsStartRowsOfTheirOwnUnderTheCaption) {
    // 1200 / 200 = 6 opened on top of the 5 free ones.
    const auto laid = grid(app::UI_setting1::ChooserMode::colour, 1200); // 11 open, 24 locked
    ASSERT_EQ(laid.items.size(), 35U);
    const auto& first = laid.items[0];
    const auto& eleventh = laid.items[10];
    const auto& twelfth = laid.items[11];
    EXPECT_EQ(first.index, 1);
    // Five columns lie 57.4 apart around the centre at 160, so the first is at 45.2 and the fifth
    // at 274.8.
    EXPECT_NEAR(first.x, 160 - 2 * 57.4, 1e-9);
    EXPECT_NEAR(laid.items[4].x, 160 + 2 * 57.4, 1e-9);
    EXPECT_NEAR(laid.items[5].y - first.y, 62, 1e-9) << "the sixth starts the second row";
    EXPECT_EQ(eleventh.x, first.x) << "the eleventh alone in the third row";
    EXPECT_FALSE(eleventh.locked);
    EXPECT_TRUE(twelfth.locked);
    EXPECT_EQ(twelfth.index, 12);
    // The price counts from the last free colour: (12 - 5) * 200 = 1400.
    EXPECT_EQ(twelfth.price, 1400);
    // Carrying on from the eleventh item would have put it in the second column; the locked part
    // begins again at the first.
    EXPECT_EQ(twelfth.x, first.x) << "a locked item starts a row";
    ASSERT_TRUE(laid.captionY);
    // From here on, the vertical order is checked: open items, caption, locked items, with the
    // caption between the two panels and the total height reaching at least the end of the second.
    EXPECT_GT(*laid.captionY, eleventh.y);
    EXPECT_GT(twelfth.y, *laid.captionY);
    EXPECT_GE(laid.panels[1].top, *laid.captionY);
    EXPECT_LE(laid.panels[0].top + laid.panels[0].height, *laid.captionY);
    EXPECT_GE(laid.height, laid.panels[1].top + laid.panels[1].height);
}

TEST_F(Grid, RowsStretchWithTheScreen) {
    // With a total of 0 only the first icon is open, so items[1] to items[5] fill the first locked
    // row and items[6] starts the next. That makes the difference below exactly one row.
    const auto plain = grid(app::UI_setting1::ChooserMode::icon, 0, 1);
    const auto tall = grid(app::UI_setting1::ChooserMode::icon, 0, 1.5);
    // The scale acts on heights alone: columns stay put, while a row grows from 62 to 93.
    EXPECT_EQ(tall.items[1].x, plain.items[1].x);
    EXPECT_NEAR(tall.items[6].y - tall.items[1].y, 62 * 1.5, 1e-9);
    EXPECT_NEAR(tall.height, plain.height * 1.5, 1e-9);
}

} // namespace
