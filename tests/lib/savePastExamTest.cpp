/*
 * Draws heart buttons into a test rig, taps them and compares two things: the stored past-exam
 * JSON and the alphas of the outline and filled pictures that the view state keeps for the last
 * heart. The tests that cover both themes build a new rig for each, so an entry stored in one case
 * is not seen by the next. Where a heart has to start out filled, the table is written before
 * addBtn draws it.
 */
#include "app/lib/view/savePastExam.h"

#include "MarksRig.h"
#include "app/StoredKeys.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::Json;

namespace {

constexpr double kHeartX = 300;
constexpr double kRowY = 40;

// The pair of alphas tells which picture shows: {1, 0.01} is a freshly drawn empty heart, {0,
// 0.82} a filled one on the dark theme.
struct HeartAlphas {
    double outline;
    double filled;
    bool operator==(const HeartAlphas&) const = default;
};

HeartAlphas alphas(const app::ViewState& shown) {
    return {shown.lastHeart.outline.alpha(), shown.lastHeart.filled.alpha()};
}

// Lets a failed comparison print both alphas in words instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const HeartAlphas& a) {
    return out << "outline " << a.outline << ", filled " << a.filled;
}

} // namespace

TEST(SavePastExam, TappingTheHeartTogglesItsEntry) {
    for (bool dark : {false, true}) {
        stars::MarksRig rig;
        if (dark)
            rig.useDark();
        const double filled = dark ? 0.82 : 1;
        // The unrelated entry has to survive both taps, which shows that a toggle touches one key
        // and keeps the rest of the table.
        rig.documents.write(app::keys::kPastExamFile, R"({"other":1})");
        app::addBtn(rig.context, "q1", rig.header, kHeartX, kRowY);
        EXPECT_EQ(alphas(rig.context.viewState), (HeartAlphas{1, 0.01}));

        rig.driver.tapAt(kHeartX, kRowY);
        EXPECT_EQ(rig.file(app::keys::kPastExamFile), (Json{{"other", 1}, {"q1", 1}}));
        EXPECT_EQ(alphas(rig.context.viewState), (HeartAlphas{0, filled}));

        rig.driver.tapAt(kHeartX, kRowY);
        EXPECT_EQ(rig.file(app::keys::kPastExamFile), (Json{{"other", 1}}));
        // A heart emptied by a tap ends at a filled alpha of 0, not at the 0.01 of a new one.
        EXPECT_EQ(alphas(rig.context.viewState), (HeartAlphas{1, 0}));
    }
}

TEST(SavePastExam, AStoredHeartIsDrawnFilledInTheThemeColour) {
    for (bool dark : {false, true}) {
        stars::MarksRig rig;
        if (dark)
            rig.useDark();
        rig.documents.write(app::keys::kPastExamFile, R"({"q1":1})");
        app::addBtn(rig.context, "q1", rig.header, kHeartX, kRowY);
        // On the light theme the outline stays under the filled heart.
        EXPECT_EQ(alphas(rig.context.viewState), dark ? (HeartAlphas{0, 0.82}) : (HeartAlphas{1, 1}));
        EXPECT_EQ(rig.context.viewState.lastHeart.filled.fillColor(),
                  (engine::Color{89 / 255.0, 157 / 255.0, 222 / 255.0}));
        auto heart = rig.driver.describe(rig.context.viewState.lastHeart.filled);
        EXPECT_NEAR(heart.x, kHeartX, 1e-9);
        EXPECT_NEAR(heart.y, kRowY + 1, 1e-9);
    }
}

TEST(SavePastExam, OnlyTheLastHeartStaysAndAddBtn1FillsIt) {
    stars::MarksRig rig;
    app::addBtn1(rig.context, "q1"); // no heart drawn yet
    EXPECT_FALSE(rig.documents.exists(app::keys::kPastExamFile));

    app::addBtn(rig.context, "q1", rig.header, kHeartX, kRowY);
    engine::Group other = rig.display().newGroup(rig.display().sceneLayer());
    app::addBtn(rig.context, "q2", other, kHeartX, 100);
    // Drawing q2 into another group takes the heart of q1 out of the header.
    EXPECT_EQ(rig.header.numChildren(), 0u);

    // The entry goes under the id passed here, not under the id of the drawn heart: the heart was
    // made for q2, the table gets q7.
    app::addBtn1(rig.context, "q7");
    EXPECT_EQ(rig.file(app::keys::kPastExamFile), (Json{{"q7", 1}}));
    EXPECT_EQ(alphas(rig.context.viewState), (HeartAlphas{0, 1}));
}

TEST(SavePastExam, AHeartThatCannotBeStoredIsNotShownAsStored) {
    stars::MarksRig rig;
    rig.documents.write(app::keys::kPastExamFile, "[1,");
    // A directory with something in it takes the name under which the damaged table would be kept
    // aside.
    std::filesystem::create_directories(rig.folder.path() / "pastExam.json.bad" / "x");
    app::addBtn(rig.context, "q1", rig.header, kHeartX, kRowY);
    rig.driver.tapAt(kHeartX, kRowY);
    EXPECT_EQ(rig.documents.read(app::keys::kPastExamFile), "[1,");
    EXPECT_EQ(alphas(rig.context.viewState), (HeartAlphas{1, 0.01}));
}
