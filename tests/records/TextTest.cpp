/*
 * Checks app::Text, an optional-like string that stores short texts inline, copies longer ones and
 * can also view a text that outlives it. The tests run the same operations over each kind of
 * storage, since copying, moving and overwriting take different care of the bytes in each.
 * Comparing data() pointers tells a view from a copy, which equal contents alone could not.
 */
#include "app/records/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using app::Text;

// Texts of each kind: inline ones up to 15 bytes, longer copies, and views of a lasting text.
const std::string kLong(40, 'x');
const std::string kLasting = "a text that stays for the whole run";

// Only the address is kept, so the argument must outlive the result and its copies; a temporary
// string would leave them dangling.
Text lasting(std::string_view text) {
    Text view;
    view.setLasting(text);
    return view;
}

// Pairs each text with the bytes it must hold. The 15 and 16 byte entries sit on either side of
// the inline limit. Every call builds a fresh list, so a test may change the texts it loops over.
std::vector<std::pair<Text, std::string>> everyKind() {
    return {{Text(""), ""},
            {Text("R"), "R"},
            {Text("RR"), "RR"},
            {Text("史"), "史"},
            {Text("2024"), "2024"},
            {Text("1234567"), "1234567"},
            {Text("12345678"), "12345678"},
            {Text(std::string(15, 'n')), std::string(15, 'n')},
            {Text(std::string(16, 'o')), std::string(16, 'o')},
            {Text(kLong), kLong},
            {lasting(kLasting), kLasting},
            {Text("科目:化學"), "科目:化學"}};
}

TEST(Text, KeepsItsBytesThroughCopiesMovesAndAssignments) {
    for (auto& [text, bytes] : everyKind()) {
        SCOPED_TRACE(bytes);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, bytes);
        Text copy = text;
        Text moved = std::move(copy);
        EXPECT_FALSE(copy.has_value()) << "a moved-from text is absent";
        Text assigned = "something before";
        assigned = moved;
        // Self-assignment must not release the bytes before they are copied.
        const Text& itself = assigned;
        assigned = itself;
        EXPECT_EQ(*moved, bytes);
        EXPECT_EQ(*assigned, bytes);
        EXPECT_EQ(assigned, text);
        // A copy owns its bytes: changing the source leaves it as it was.
        text = "changed";
        EXPECT_EQ(*assigned, bytes);
        // Written in place over a text of each kind.
        assigned.set(kLong);
        EXPECT_EQ(*assigned, kLong);
        // The view replaces a text the object already held; the equal address shows that nothing
        // was copied.
        moved.setLasting(kLasting);
        EXPECT_EQ((*moved).data(), kLasting.data());
    }
}

TEST(Text, JoinsPartsThatMayBeItsOwnText) {
    for (auto& [text, bytes] : everyKind()) {
        SCOPED_TRACE(bytes);
        // The last part points into the text being written, so its bytes must be read before they
        // are overwritten. Fifteen bytes become 7 + 15 = 22, which also moves an inline text to a
        // longer copy.
        text.setJoined({"cn_", "113", "_", *text});
        EXPECT_EQ(*text, "cn_113_" + bytes);
        text.setJoined({*text, ""});
        EXPECT_EQ(*text, "cn_113_" + bytes);
    }
    Text empty;
    empty.setJoined({});
    EXPECT_EQ(empty, "") << "joining nothing gives an empty text, not an absent one";
}

TEST(Text, LastingTextIsAViewNotACopy) {
    const Text text = lasting(kLasting);
    EXPECT_EQ((*text).data(), kLasting.data());
    // Copying a view gives another view of the same bytes, not an owned copy.
    const Text copy = text;
    EXPECT_EQ((*copy).data(), kLasting.data());
}

TEST(Text, AbsentDiffersFromEmpty) {
    const Text absent;
    const Text empty = "";
    EXPECT_FALSE(absent);
    EXPECT_TRUE(empty);
    EXPECT_NE(absent, empty);
    EXPECT_EQ(absent, std::nullopt);
    EXPECT_NE(empty, std::nullopt);
    EXPECT_NE(absent, "") << "an absent text equals no text, not even the empty one";
    EXPECT_EQ(absent.value_or("fallback"), "fallback");
    EXPECT_EQ(empty.value_or("fallback"), "");
    EXPECT_EQ(Text(std::optional<std::string>()), absent);
    EXPECT_EQ(Text(std::optional<std::string>("")).optional(), std::optional<std::string>(""));
    // Compared with an optional text, absent equals absent, as between two optionals.
    EXPECT_TRUE(absent == std::optional<std::string>());
    EXPECT_FALSE(empty == std::optional<std::string>());
    EXPECT_TRUE(empty == std::optional<std::string>(""));

    Text reset = kLong;
    reset.reset();
    EXPECT_FALSE(reset);
    // Dereferencing an absent Text is defined and gives an empty text, unlike std::optional, so
    // has_value must be asked to tell the two apart.
    EXPECT_EQ(*reset, "");
}

} // namespace
