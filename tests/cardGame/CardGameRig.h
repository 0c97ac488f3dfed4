#pragma once

#include "support/SideToolsRig.h"

#include <map>
#include <string>
#include <vector>

// The card game reached as from the side-tools menu, with the board's cards read as a player
// sees them: each card's hit area and, once turned, the star icon on its face.
struct CardGameRig : SideToolsRig {
    static constexpr double kTurnUpMs = 240;
    static constexpr double kCheckMs = 400;
    static constexpr double kTurnDownMs = 210;

    void open(std::optional<int> cardLv = std::nullopt) {
        go("cardGame0");
        rig.state.cardLv = cardLv;
        go("cardGame");
    }
    double now() const { return rig.engine.clock.millisSinceLaunch(); }
    void advance(double ms) { rig.driver.advance(ms); }

    testhost::FoundObject card(std::size_t number) const {
        const auto found = rig.driver.findId("card" + std::to_string(number));
        return found.empty() ? testhost::FoundObject{} : found.front();
    }
    std::size_t cardCount() const {
        std::size_t count = 0;
        while (!rig.driver.findId("card" + std::to_string(count + 1)).empty())
            ++count;
        return count;
    }
    // The star icon on card n's face.
    std::string face(std::size_t number) const {
        return rig.driver.findId("cardFace" + std::to_string(number)).front().object.state().file;
    }
    bool faceShown(std::size_t number) const {
        return rig.driver.findId("cardFace" + std::to_string(number)).front().visible;
    }
    bool onBoard(std::size_t number) const {
        const auto found = card(number);
        return found.x > 0 && found.x < 320;
    }
    void tapCard(std::size_t number) {
        rig.driver.tap(card(number).object);
        rig.driver.runUntilIdle();
    }
    // Card numbers by the icon on their faces, as a player who has seen them all would know them.
    std::vector<std::pair<std::size_t, std::size_t>> pairs() const {
        std::map<std::string, std::vector<std::size_t>> byFace;
        for (std::size_t n = 1; n <= cardCount(); ++n)
            byFace[face(n)].push_back(n);
        std::vector<std::pair<std::size_t, std::size_t>> result;
        for (const auto& [file, cards] : byFace)
            result.emplace_back(cards.at(0), cards.at(1));
        return result;
    }
    // Two cards turned, the wait and the turn-down: one whole turn.
    void playTurn(std::size_t a, std::size_t b) {
        tapCard(a);
        tapCard(b);
        advance(kTurnUpMs + kCheckMs + kTurnDownMs);
    }
    std::string key(std::string_view name) const { return rig.keyFile(name); }
};
