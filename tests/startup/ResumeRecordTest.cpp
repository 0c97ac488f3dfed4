/*
 * Follows the resume record through its life on the desktop: start-up reads it into
 * rig.state.LLLLL and drops one that doesn't fit the subject, and an exit event rewrites it from
 * the quiz state. A test first puts its stored files in place through the rig, then calls
 * app::startUp, since the record is read during that call. The results are checked both in the
 * state and in the table file.
 */
#include "StartupRig.h"
#include "app/StoredKeys.h"
#include "app/startup/view/startUp.h"

#include <gtest/gtest.h>

namespace {

namespace keys = app::keys;
using engine::Json;

// A desktop store whose chosen subject is 英文: 詞彙題, 綜合測驗(克漏字), 文意選填, 閱讀測驗, 篇章結構.
struct DesktopRig : StartupRig {
    DesktopRig() {
        engine.host.setPlatform("Win");
        keys.writeKey(keys::kSelect0, "英文");
    }
};

TEST(ResumeRecord, KeptOnlyWhileItPointsAtABankOfTheSubject) {
    const Json valid = {{"select11", 2}, {"select1", "綜合測驗(克漏字)"}, {"select2", 3}, {"nowNum", 7}};
    struct Case {
        const char* what;
        Json stored;
        bool kept;
    };
    // Each call copies valid and changes one field, so a rejected case can only be due to that
    // field.
    auto with = [&valid](const char* field, Json value) {
        Json record = valid;
        record[field] = std::move(value);
        return record;
    };
    // Rows count from 1: row 2 is 綜合測驗(克漏字) and row 5, the last, is 篇章結構, so 0 and 6 fall outside.
    // The "last bank" case has no select2 or nowNum and is still kept.
    for (const auto& c : std::vector<Case>{
             Case{"valid", valid, true},
             Case{"last bank", Json{{"select11", 5}, {"select1", "篇章結構"}}, true},
             Case{"other name at that row", with("select1", "詞彙題"), false},
             Case{"row past the list", with("select11", 6), false},
             Case{"row 0", with("select11", 0), false},
             Case{"row as text", with("select11", "2"), false},
             Case{"no bank name", Json{{"select11", 2}}, false},
             Case{"not a record", Json::array({2, "綜合測驗(克漏字)"}), false},
         }) {
        DesktopRig rig;
        rig.tables.writeTableFile(c.stored, keys::kLLLLLFile);
        app::startUp(rig.context);
        // A rejected record leaves an empty object, not nullopt; the ASSERT also guards the
        // dereference below.
        ASSERT_TRUE(rig.state.LLLLL.has_value()) << c.what;
        EXPECT_EQ(*rig.state.LLLLL, c.kept ? c.stored : Json::object()) << c.what;
    }
}

TEST(ResumeRecord, PhonesNeverLoadIt) {
    StartupRig rig;
    rig.tables.writeTableFile(Json{{"select11", 1}, {"select1", "單選題"}}, keys::kLLLLLFile);
    app::startUp(rig.context);
    // nullopt means the file was not taken up at all, unlike the empty object a rejected record
    // leaves on the desktop.
    EXPECT_EQ(rig.state.LLLLL, std::nullopt);
}

class StillScene : public engine::Scene {};

TEST(ResumeRecord, ExitKeepsTheQuizPositionAndEmptiesItElsewhere) {
    DesktopRig rig;
    app::startUp(rig.context);
    rig.engine.runtime.scenes().define("quiz", [] { return std::make_unique<StillScene>(); });
    rig.driver.advance(400);
    auto& state = rig.state;
    state.select11 = 3;
    state.select1 = "文意選填";
    state.select222 = 0;
    state.nowNum222 = 12;

    rig.engine.runtime.scenes().gotoScene("quiz");
    rig.driver.runUntilIdle();
    // Earlier output is cleared so that the exact comparison below sees just the lines of this one
    // event.
    rig.engine.lines.clear();
    rig.engine.runtime.appEvents().dispatchSystem({"applicationExit"});
    const Json saved = {{"select11", 3}, {"select1", "文意選填"}, {"select2", 0}, {"nowNum", 12}};
    EXPECT_EQ(rig.tables.readTableFile(keys::kLLLLLFile), saved);
    EXPECT_EQ(state.LLLLL, saved);
    EXPECT_EQ(rig.engine.lines, (std::vector<std::string>{"applicationExit", "applicationExit"}));

    // Other events are only printed.
    rig.engine.runtime.appEvents().dispatchSystem({"applicationSuspend"});
    EXPECT_EQ(rig.tables.readTableFile(keys::kLLLLLFile), saved);

    rig.engine.runtime.scenes().gotoScene("level0");
    rig.driver.runUntilIdle();
    rig.engine.runtime.appEvents().dispatchSystem({"applicationExit"});
    // Outside the quiz the file is overwritten with an empty object, not removed, so the position
    // saved above is gone.
    EXPECT_EQ(rig.tables.readTableFile(keys::kLLLLLFile), Json::object());
    EXPECT_EQ(state.LLLLL, Json::object());
}

} // namespace
