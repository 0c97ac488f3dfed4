/*
 * Calls add with an answer of 1, -1 or 0 and checks what it returns, the count stored for the
 * question and the star row held by the view state. The return value is the change in stars: 1 for
 * a star gained, 0 for no change, and the held count with a minus sign when a wrong answer clears
 * them. readRow sorts the last row into grey places and coloured stars, so the tests can count
 * both. Tests that need earlier stars write the table before the call, because add works from what
 * is stored.
 */
#include "app/lib/view/saveProgress.h"

#include "MarksRig.h"
#include "app/StoredKeys.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::Json;

namespace {

constexpr double kRowY = 40;

// What one drawn row shows. After a first right answer placed is 5 and held is 1, as coloured
// stars lie over the places and do not replace them.
struct StarRow {
    int placed = 0;         // grey places
    int held = 0;           // coloured stars over them
    double placeAlpha = -1; // alpha of the grey places
    std::vector<engine::DisplayObject> heldStars;
    std::string file;
};

// Tells the stars apart by their fill effect: grayscale marks a place, anything else a held star.
// The file and placeAlpha kept are those of the last star read, so the result describes the row
// only while its stars share one picture and its places one alpha.
StarRow readRow(const app::ViewState& shown) {
    StarRow row;
    const engine::Group& group = shown.lastStarRow;
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        engine::DisplayObject star = group.child(i);
        row.file = star.state().file;
        if (star.state().effect == engine::FillEffect::grayscale) {
            ++row.placed;
            row.placeAlpha = star.alpha();
        } else {
            ++row.held;
            // The handle stays tied to the star on the display, so a test can read its scale again
            // after time has passed.
            row.heldStars.push_back(star);
        }
    }
    return row;
}

} // namespace

TEST(SaveProgress, RightAnswersAddStarsUpToFiveAndAWrongOneClearsThem) {
    stars::MarksRig rig;
    for (int answer = 1; answer <= 5; ++answer) {
        EXPECT_EQ(app::add(rig.context, "q1", 1, rig.header, kRowY), 1);
        // The table holds the number of right answers so far, for example {"q1":3} after the third
        // call.
        EXPECT_EQ(rig.file(app::keys::kSaveProgressFile), (Json{{"q1", answer}}));
        EXPECT_EQ(readRow(rig.context.viewState).held, answer);
    }
    // The sixth right answer meets the limit of five: nothing is gained, so the result is 0 and
    // the count stays.
    EXPECT_EQ(app::add(rig.context, "q1", 1, rig.header, kRowY), 0);
    EXPECT_EQ(rig.file(app::keys::kSaveProgressFile), (Json{{"q1", 5}}));
    EXPECT_EQ(readRow(rig.context.viewState).held, 5);

    // The star for q2 shows that the wrong answer removes one entry and no more. The key q1
    // disappears from the table instead of staying with 0.
    app::add(rig.context, "q2", 1, rig.header, kRowY);
    EXPECT_EQ(app::add(rig.context, "q1", -1, rig.header, kRowY), -5);
    EXPECT_EQ(rig.file(app::keys::kSaveProgressFile), (Json{{"q2", 1}}));
    StarRow row = readRow(rig.context.viewState);
    EXPECT_EQ(row.placed, 5);
    EXPECT_EQ(row.held, 0);

    // A wrong answer without stars changes nothing but still writes the table.
    EXPECT_EQ(app::add(rig.context, "q3", -1, rig.header, kRowY), 0);
    EXPECT_EQ(rig.file(app::keys::kSaveProgressFile), (Json{{"q2", 1}}));
}

TEST(SaveProgress, DrawingOnlyNeitherWritesNorPops) {
    stars::MarksRig rig;
    // An answer of 0 asks for the row alone, so it must not create a table where none exists.
    EXPECT_EQ(app::add(rig.context, "q1", 0, rig.header, kRowY), 0);
    EXPECT_FALSE(rig.documents.exists(app::keys::kSaveProgressFile));

    rig.documents.write(app::keys::kSaveProgressFile, R"({"q1":3})");
    EXPECT_EQ(app::add(rig.context, "q1", 0, rig.header, kRowY), 0);
    StarRow row = readRow(rig.context.viewState);
    ASSERT_EQ(row.held, 3);
    // A pop would start above the normal size, so a scale of 1 right after drawing means that none
    // was started.
    for (const auto& star : row.heldStars)
        EXPECT_EQ(star.xScale(), 1);
    // Comparing the raw text, not parsed JSON, would also reveal a rewrite that only changed the
    // formatting.
    EXPECT_EQ(rig.documents.read(app::keys::kSaveProgressFile), R"({"q1":3})");
}

TEST(SaveProgress, HeldStarsPopOnEveryRightAnswerAlsoAtFive) {
    stars::MarksRig rig;
    rig.documents.write(app::keys::kSaveProgressFile, R"({"q1":5})");
    app::add(rig.context, "q1", 1, rig.header, kRowY);
    StarRow row = readRow(rig.context.viewState);
    ASSERT_EQ(row.held, 5);
    for (const auto& star : row.heldStars)
        EXPECT_DOUBLE_EQ(star.xScale(), 1.3);
    // The stars shrink from 1.3 to 1 while the clock advances by 500. Halfway that is 1.3 - 0.3 /
    // 2 = 1.15.
    rig.driver.advance(250);
    EXPECT_NEAR(row.heldStars[0].yScale(), 1.15, 1e-6);
    rig.driver.advance(250);
    for (const auto& star : row.heldStars) {
        EXPECT_DOUBLE_EQ(star.xScale(), 1);
        EXPECT_DOUBLE_EQ(star.yScale(), 1);
    }
}

TEST(SaveProgress, PlacesSitOnTheRowInTheChosenIconAndThemeAlpha) {
    struct Case {
        const char* starType;
        bool dark;
        const char* file;
        double alpha;
    };
    // A stored type n gives picture 2n + 1: type 3 is star7 and type 30 is star61. On the light
    // theme the places have alpha 0.6 for type 0 and 0.4 for the other types tried, while the dark
    // theme gives 0.35 to both of its types. The number 1e999 is too large for a double and falls
    // back to type 0 like the values out of range.
    const Case cases[] = {
        {"0", false, "images/star1.png", 0.6},
        {"3", false, "images/star7.png", 0.4},
        {"30", false, "images/star61.png", 0.4},
        {"0", true, "images/star1.png", 0.35},
        {"15", true, "images/star31.png", 0.35},
        // An icon that is not offered counts as never chosen.
        {"31", false, "images/star1.png", 0.6},
        {"-1", false, "images/star1.png", 0.6},
        {"1e999", false, "images/star1.png", 0.6},
    };
    for (const auto& c : cases) {
        stars::MarksRig rig;
        rig.keys.writeKey(app::keys::kStarType, c.starType);
        if (c.dark)
            rig.useDark();
        app::add(rig.context, "q1", 1, rig.header, kRowY);
        StarRow row = readRow(rig.context.viewState);
        EXPECT_EQ(row.placed, 5) << c.starType;
        EXPECT_EQ(row.file, c.file);
        EXPECT_DOUBLE_EQ(row.placeAlpha, c.alpha) << c.starType << (c.dark ? " dark" : " light");
    }
    stars::MarksRig rig;
    app::add(rig.context, "q1", 0, rig.header, kRowY);
    // The centres lie 21.4 apart: 20.4 + 4 * 21.4 = 106 for the fifth.
    const double xs[] = {20.4, 41.8, 63.2, 84.6, 106};
    for (std::size_t i = 0; i < 5; ++i) {
        // No star is held in this row, so children 0 to 4 are the five places themselves.
        auto found = rig.driver.describe(rig.context.viewState.lastStarRow.child(i));
        EXPECT_NEAR(found.x, xs[i], 1e-9);
        EXPECT_NEAR(found.y, kRowY, 1e-9);
        EXPECT_NEAR(found.width, 17.5, 1e-9);
    }
}

TEST(SaveProgress, OnlyTheLastRowStaysWhereverItWasDrawn) {
    stars::MarksRig rig;
    engine::Group other = rig.display().newGroup(rig.display().sceneLayer());
    app::add(rig.context, "q1", 0, rig.header, kRowY);
    app::add(rig.context, "q2", 0, other, kRowY);
    // The second call clears the row although it draws into a different group, so the old row is
    // found by its own handle and not by looking through the new parent.
    EXPECT_EQ(rig.header.numChildren(), 0u);
    EXPECT_EQ(other.numChildren(), 1u);
    // A header replaced with the stars in it leaves nothing in the way of the next row.
    other.removeSelf();
    app::add(rig.context, "q3", 0, rig.header, kRowY);
    EXPECT_EQ(rig.header.numChildren(), 1u);
}

TEST(SaveProgress, ADamagedTableIsKeptAsideAndAnUnwritableOneChangesNothing) {
    stars::MarksRig rig;
    rig.documents.write(app::keys::kSaveProgressFile, R"({"q9":4,"q1")");
    // The cut-off text yields no counts at all, so q1 starts again from none and the new table
    // lacks q9, whose count lives on only in the file kept aside.
    EXPECT_EQ(app::add(rig.context, "q1", 1, rig.header, kRowY), 1);
    EXPECT_EQ(rig.documents.read("saveProgress.json.bad"), R"({"q9":4,"q1")");
    EXPECT_EQ(rig.file(app::keys::kSaveProgressFile), (Json{{"q1", 1}}));

    stars::MarksRig blocked;
    // A damaged table that cannot be kept aside is not written over.
    blocked.documents.write(app::keys::kSaveProgressFile, "{");
    std::filesystem::create_directories(blocked.folder.path() / "saveProgress.json.bad" / "x");
    // A star that could not be stored is neither reported nor drawn: the result is 0 and the row
    // holds none.
    EXPECT_EQ(app::add(blocked.context, "q1", 1, blocked.header, kRowY), 0);
    EXPECT_EQ(readRow(blocked.context.viewState).held, 0);
    EXPECT_EQ(blocked.documents.read(app::keys::kSaveProgressFile), "{");
}
