/*
 * Plays one whole easy game on a Qt stage and takes four pictures on the way: the menu, the
 * difficulty chooser, a board in play and the end panel. It reads the face file of each card to
 * find the pairs, so it wins whatever the deal. Each step starts from what the taps and waits
 * before it left behind.
 */
#include "app/startup/view/registerScenes.h"
#include "support/QtAppStage.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Nothing in this edition leads to the side tools yet, so the test goes there itself and keeps
// their pictures.
struct SideToolsShot : ::testing::Test {
    QtAppStage stage;

    SideToolsShot() {
        stage.state.topBgY = 33;
        stage.state.rgb1 = 89 / 255.0;
        stage.state.rgb2 = 157 / 255.0;
        stage.state.rgb3 = 222 / 255.0;
        app::registerScenes(stage.context);
    }
    void go(const std::string& scene) {
        stage.stage.runtime.scenes().gotoScene(scene);
        stage.driver.runUntilIdle();
    }
    std::string face(std::size_t n) const {
        // front() needs a match, so n must be the number of a card that was dealt.
        return stage.driver.findId("cardFace" + std::to_string(n)).front().object.state().file;
    }
    void tapCard(std::size_t n) {
        stage.driver.tap(stage.driver.findId("card" + std::to_string(n)).front().object);
        stage.driver.runUntilIdle();
    }
};

TEST_F(SideToolsShot, MenuChooserBoardAndEndPanel) {
    go("cardGame0");
    ASSERT_TRUE(stage.driver.topmostVisibleText("小遊戲"));
    stage.shot("cardGame0");

    stage.driver.tap("小遊戲");
    stage.driver.runUntilIdle();
    ASSERT_TRUE(stage.driver.topmostVisibleText("選擇難度"));
    stage.shot("cardGame-01-chooser");

    stage.driver.tap("簡單");
    stage.driver.runUntilIdle();
    // Two cards with the same face file form a pair, and the map's key order fixes which pair is
    // played first.
    std::map<std::string, std::vector<std::size_t>> byFace;
    for (std::size_t n = 1; n <= 20; ++n)
        byFace[face(n)].push_back(n);
    const auto& first = byFace.begin()->second;
    tapCard(first[0]);
    tapCard(first[1]);
    stage.driver.advance(640 + 210);
    const auto& second = std::next(byFace.begin())->second;
    tapCard(second[0]);
    // The inner next gives the second face and ++ moves on to the third, so these two cards are a
    // miss.
    tapCard((++std::next(byFace.begin()))->second[0]);
    stage.driver.advance(300);
    stage.shot("cardGame-02-board");

    // The missed cards have to turn back before new taps count.
    stage.driver.advance(600);
    // Starts at the second face, as the first pair has already been found.
    for (auto it = std::next(byFace.begin()); it != byFace.end(); ++it) {
        tapCard(it->second[0]);
        tapCard(it->second[1]);
        stage.driver.advance(850);
    }
    ASSERT_TRUE(stage.driver.topmostVisibleText("太棒了"));
    stage.shot("cardGame-03-won");
}

} // namespace
