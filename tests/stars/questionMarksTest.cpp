/*
 * Pins down how tables of stars, hearts and notes, keyed by question, change when a question is
 * answered or marked. The functions edit the table they are given, and the tests compare the whole
 * table afterwards, so a stray or lost entry fails as well. An absent entry stands for no stars,
 * no heart or no note, which is why clearing has to erase the key instead of storing a zero or an
 * empty text.
 */
#include "app/lib/questionMarks.h"

#include <gtest/gtest.h>

using engine::Json;
namespace marks = app::marks;

TEST(Stars, AnswersChangeStarsUpToFiveAndAWrongOneClearsThem) {
    struct Case {
        const char* name;
        Json before;
        double result;
        // The difference in stars held, not the result passed in: with three stars a result of -1
        // returns -3.
        int change;
        Json after;
    };
    // A stored 9 counts as five, so a right answer changes nothing and the 9 itself stays in the
    // table.
    const Case cases[] = {
        {"first right answer", Json::object(), 1, 1, {{"q", 1}}},
        {"right below five", {{"q", 4}}, 1, 1, {{"q", 5}}},
        {"right at five", {{"q", 5}}, 1, 0, {{"q", 5}}},
        {"any positive is one star", {{"q", 4}}, 3, 1, {{"q", 5}}},
        {"wrong clears all", {{"q", 3}}, -1, -3, Json::object()},
        {"wrong without stars", Json::object(), -1, 0, Json::object()},
        {"draw only", {{"q", 2}}, 0, 0, {{"q", 2}}},
        {"over five counts as five", {{"q", 9}}, 1, 0, {{"q", 9}}},
        {"a text entry counts as none", {{"q", "x"}}, 1, 1, {{"q", 1}}},
        {"others untouched", {{"q", 1}, {"r", 4}}, -1, -1, {{"r", 4}}},
    };
    for (const auto& c : cases) {
        Json table = c.before;
        EXPECT_EQ(marks::applyAnswer(table, "q", c.result), c.change) << c.name;
        EXPECT_EQ(table, c.after) << c.name;
    }
}

TEST(Stars, StarsHeldStayWithinZeroToFive) {
    Json table = {{"a", 3}, {"b", 7}, {"c", -2}, {"d", "3"}, {"e", 2.5}};
    EXPECT_EQ(marks::starsOf(table, "a"), 3);
    EXPECT_EQ(marks::starsOf(table, "b"), 5);
    EXPECT_EQ(marks::starsOf(table, "c"), 0);
    EXPECT_EQ(marks::starsOf(table, "d"), 0);
    EXPECT_EQ(marks::starsOf(table, "e"), 2);
    EXPECT_EQ(marks::starsOf(table, "missing"), 0);
    // An array is no table: the key "0" does not reach its first element.
    EXPECT_EQ(marks::starsOf(Json::array({1, 2}), "0"), 0);
}

TEST(Hearts, ToggleStoresOneAndTakesTheEntryAway) {
    Json table = {{"other", 1}};
    EXPECT_TRUE(marks::toggleHeart(table, "q"));
    EXPECT_EQ(table, (Json{{"other", 1}, {"q", 1}}));
    EXPECT_FALSE(marks::toggleHeart(table, "q"));
    EXPECT_EQ(table, (Json{{"other", 1}}));
    // Setting twice leaves one entry, where toggling twice would remove it.
    marks::setHeart(table, "q");
    marks::setHeart(table, "q");
    EXPECT_EQ(table, (Json{{"other", 1}, {"q", 1}}));
}

TEST(Notes, AnEmptyNoteDeletesTheEntry) {
    Json table = Json::object();
    marks::storeNote(table, "q", "記得單位");
    EXPECT_EQ(marks::noteOf(table, "q"), "記得單位");
    marks::storeNote(table, "q", "");
    EXPECT_EQ(table, Json::object());
    EXPECT_EQ(marks::noteOf(Json{{"q", 5}}, "q"), "");
}

TEST(Notes, HideMarkerIsAppendedOnceAndRemovedEverywhere) {
    const std::string marker(marks::kHiddenMarker);
    struct Case {
        std::string before;
        std::string after;
    };
    const Case cases[] = {
        {"", marker},
        {marker, ""},
        {"筆記", "筆記" + marker},
        {"a" + marker + "b" + marker, "ab"},
        {"(此題已隱藏)", "(此題已隱藏)" + marker}, // half-width brackets are not the marker
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marks::toggleHiddenMarker(c.before), c.after) << c.before;
        // Tested on the toggled text, so both outcomes are covered: marker added and marker
        // removed.
        EXPECT_EQ(marks::isHiddenNote(c.after), c.after.find(marker) != std::string::npos);
    }
}
