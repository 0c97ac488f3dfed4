/*
 * Tests the functions that read, repair and write the setting options, straight on a key store in
 * a temporary folder and without any scene. Plain readers such as autoNextMode and quizCount
 * interpret a key, while their repaired counterparts also write a default back when the stored
 * value is unusable. Tests therefore call the reader first and the repairing function second, and
 * look at the key's file last. Each case gets its own Store, so no value carries over to the next.
 */
#include "app/setting/SettingOptions.h"

#include "app/StoredKeys.h"
#include "app/view/Theme.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace keys = app::keys;
namespace setting = app::setting;

// The members depend on each other in this order: the documents folder needs the temporary path
// and the key store needs the documents folder. Inside the struct, keys means this member and
// hides the namespace alias of the same name.
struct Store {
    TempFolder folder;
    engine::DocumentsFolder documents{folder.path()};
    engine::KeyStore keys{documents};

    // Writes the value, or leaves the key never set for nothing.
    void put(std::string_view key, std::optional<std::string> value) const {
        // Nothing is written for an empty optional, so the key has no file, which is how a setting
        // never touched looks.
        if (value)
            keys.writeKey(key, *value);
    }
    std::string text(std::string_view key) const { return documents.read(key).value_or("<missing>"); }
};

// One reading of each tick option: its on and off values as written, and anything else as
// never set ("0"), which is on for the two order options and off for the others.
TEST(SettingOptions, TickOptionsReadTheirTwoValuesAndTakeAnythingElseAsNeverSet) {
    struct Case {
        const char* name;
        setting::TickOption option;
        std::optional<std::string> stored;
        bool on;
    };
    // Values are compared as numbers, so "1.0" turns browse mode on just as "1" does. "1e999" is
    // too large for a double and counts as never set.
    const std::vector<Case> cases = {
        {"question order never set", setting::kQuestionOrder, std::nullopt, true},
        {"question order in order", setting::kQuestionOrder, "1", false},
        {"question order shuffled", setting::kQuestionOrder, "0", true},
        {"question order of another number", setting::kQuestionOrder, "2", true},
        {"question order of a text", setting::kQuestionOrder, "亂", true},
        {"option order in order", setting::kOptionOrder, "1", false},
        {"option order of another number", setting::kOptionOrder, "-1", true},
        {"option order too large to read", setting::kOptionOrder, "1e999", true},
        {"browse mode never set", setting::kBrowseMode, std::nullopt, false},
        {"browse mode on", setting::kBrowseMode, "1", true},
        {"browse mode on, written with a point", setting::kBrowseMode, "1.0", true},
        {"browse mode of another number", setting::kBrowseMode, "5", false},
        {"hearts on", setting::kHeartWrongAnswers, "1", true},
        {"hearts of another number", setting::kHeartWrongAnswers, "5", false},
        {"auto-next on", setting::kAutoNext, "1", true},
        {"year range on", setting::kYearRange, "1", true},
        {"year range of a text", setting::kYearRange, "是", false},
        {"search outside on", setting::kQueryBrowser, "1", true},
        {"dark mode on", setting::kDarkMode, "0.95", true},
        {"dark mode of another number", setting::kDarkMode, "1", false},
    };
    for (const Case& c : cases) {
        Store store;
        store.put(c.option.key, c.stored);
        EXPECT_EQ(setting::isOn(store.keys, c.option), c.on) << c.name;
    }
}

TEST(SettingOptions, TheDarkModeTickAgreesWithTheTheme) {
    for (std::string stored : {"0", "0.95", "0.5", "1", "-0.95", "黑"}) {
        Store store;
        store.keys.writeKey(keys::kDarkMode, stored);
        // The theme is worked out from the number by way of the background colour, independently
        // of isOn. If the two rules drifted apart, the tick would contradict the colours on
        // screen.
        const bool darkTheme = app::isDarkTheme(app::mainBgColorOf(store.keys.readNumber(keys::kDarkMode)));
        EXPECT_EQ(setting::isOn(store.keys, setting::kDarkMode), darkTheme) << stored;
    }
}

TEST(SettingOptions, TicksWriteTheirOnAndOffValues) {
    struct Case {
        setting::TickOption option;
        std::string on;
        std::string off;
    };
    // The two order options are inverted: being on, which means shuffled, is stored as "0". A
    // change that assumed "1" for on would swap their meaning.
    for (const Case& c : std::vector<Case>{{setting::kQuestionOrder, "0", "1"},
                                           {setting::kOptionOrder, "0", "1"},
                                           {setting::kDarkMode, "0.95", "0"},
                                           {setting::kBrowseMode, "1", "0"}}) {
        Store store;
        setting::setOn(store.keys, c.option, true);
        EXPECT_EQ(store.text(c.option.key), c.on) << c.option.key;
        EXPECT_TRUE(setting::isOn(store.keys, c.option));
        setting::setOn(store.keys, c.option, false);
        EXPECT_EQ(store.text(c.option.key), c.off) << c.option.key;
        EXPECT_FALSE(setting::isOn(store.keys, c.option));
    }
}

TEST(SettingOptions, AutoNextModeIsOneOrTwoAndRepairedToOneWhenDrawn) {
    struct Case {
        std::optional<std::string> stored;
        int mode;
        int repaired;
        std::string after;
    };
    // A stored "3" reads as mode 0, meaning unusable. The repair then returns 1 and writes "1",
    // whereas "2" passes through untouched.
    const std::vector<Case> cases = {
        {std::nullopt, 0, 1, "1"}, {"1", 1, 1, "1"}, {"2", 2, 2, "2"}, {"3", 0, 1, "1"}, {"快", 0, 1, "1"},
    };
    for (const Case& c : cases) {
        Store store;
        store.put(keys::kAutoNextQuestionType, c.stored);
        // This has to come before the repair. Afterwards a stored "3" would already read as 1
        // instead of 0.
        EXPECT_EQ(setting::autoNextMode(store.keys), c.mode) << c.stored.value_or("never set");
        EXPECT_EQ(setting::repairedAutoNextMode(store.keys), c.repaired);
        EXPECT_EQ(store.text(keys::kAutoNextQuestionType), c.after);
    }
}

TEST(SettingOptions, QuizCountReadsAWholeCountOfAtLeastOneElse80) {
    struct Case {
        std::optional<std::string> stored;
        std::size_t count;
        std::string afterDrawing;
    };
    // Fractions are cut off, so "12.7" counts 12, yet the file keeps "12.7" because the value is
    // usable. "0.5" is below one, so it gives 80 and the file is rewritten. "1e300" is a finite
    // number and is capped at the largest int, while "1e999" can't be read and falls back to 80.
    const std::vector<Case> cases = {
        {std::nullopt, 80, "80"},
        {"30", 30, "30"},
        {"35", 35, "35"},
        {"12.7", 12, "12.7"},
        {"0.5", 80, "80"},
        {"-10", 80, "80"},
        {"很多", 80, "80"},
        {"1e999", 80, "80"},
        {"1e300", static_cast<std::size_t>(std::numeric_limits<int>::max()), "1e300"},
    };
    for (const Case& c : cases) {
        Store store;
        store.put(keys::kSettingQuizNumber, c.stored);
        const std::string name = c.stored.value_or("never set");
        EXPECT_EQ(setting::quizCount(store.keys), c.count) << name;
        // Reader and repair must agree on the count. They differ only in what is left in the file.
        EXPECT_EQ(setting::repairedQuizCount(store.keys), c.count) << name;
        EXPECT_EQ(store.text(keys::kSettingQuizNumber), c.afterDrawing) << name;
    }
}

TEST(SettingOptions, WheelsOfferTheirValuesAndTheCountWheelStartsAtTheCount) {
    EXPECT_EQ(setting::yearWheelLabels(),
              (std::vector<std::string>{"3", "4", "5", "6", "7", "8", "9", "10"}));
    const auto counts = setting::countWheelLabels();
    EXPECT_EQ(counts,
              (std::vector<std::string>{"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    // Positions count from 1, so 10 is at 1 and 100 at 10. A count the wheel doesn't offer, such
    // as 35 or 1000, starts at 8, the place of "80".
    EXPECT_EQ(setting::countWheelStart(10), 1);
    EXPECT_EQ(setting::countWheelStart(100), 10);
    EXPECT_EQ(setting::countWheelStart(35), 8);
    EXPECT_EQ(setting::countWheelStart(1000), 8);
}

} // namespace
