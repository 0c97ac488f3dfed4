/*
 * Works text inputs, alerts, web views, sound, the clipboard and system requests on the test host,
 * with no real device behind them. The tests call the runtime as the app would, while the driver
 * plays the user and reads back what the host holds. Listeners add short strings to a list, and
 * the loop is run before the list is compared, since events can wait for it. The order of the
 * strings is part of what is checked.
 */
#include "hosts/test/Driver.h"
#include "hosts/test/TestHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::UserInputEvent;
using engine::UserInputPhase;

struct NativeControls : ::testing::Test {
    testhost::TestEngine engine;
    testhost::Driver driver{engine.runtime};
    // Refers into engine, so it has to be declared after it.
    engine::Runtime& rt = engine.runtime;

    // Records a control's events as "phase:text".
    std::vector<std::string> events;
    // The text carries no name of the control, so this suits tests that listen to one control; the
    // test with two writes its own log.
    void record(const engine::TextInput& input) {
        input.setListener([this](const UserInputEvent& e) {
            events.push_back(std::string(engine::phaseName(e.phase)) + ":" + e.text);
        });
    }
};

TEST_F(NativeControls, FieldEventsComeInOrderAndOnlyFromTheUser) {
    auto field = rt.native().newTextField({}, 160, 100, 200, 30);
    record(field);
    field.setText("preset"); // from code: no event
    rt.native().setKeyboardFocus(field);
    EXPECT_TRUE(events.empty()) << "events wait for the loop";
    driver.runUntilIdle();
    ASSERT_TRUE(driver.type("ab"));
    ASSERT_TRUE(driver.backspace());
    ASSERT_TRUE(driver.submit());
    rt.native().clearKeyboardFocus();
    driver.runUntilIdle();
    // The began event already carries the preset text, as that was set before the focus. Each
    // typed character gives an editing event of its own, so "ab" gives two and the backspace a
    // third. The ended event comes last, after submitted.
    EXPECT_EQ(events, (std::vector<std::string>{"began:preset", "editing:preseta", "editing:presetab",
                                                "editing:preseta", "submitted:preseta", "ended:preseta"}));
    EXPECT_EQ(field.text(), "preseta");
    EXPECT_FALSE(driver.focusedInput());
}

TEST_F(NativeControls, FocusMovesBetweenControlsAndATapGivesIt) {
    auto first = rt.native().newTextField({}, 160, 100, 200, 30);
    auto second = rt.native().newTextBox({}, 160, 300, 200, 100);
    // A box is read-only until this call, and a read-only box takes no focus from a tap.
    second.setEditable(true);
    std::vector<std::string> log;
    first.setListener(
        [&](const UserInputEvent& e) { log.push_back("first " + std::string(phaseName(e.phase))); });
    second.setListener(
        [&](const UserInputEvent& e) { log.push_back("second " + std::string(phaseName(e.phase))); });
    driver.tapAt(160, 100);
    driver.tapAt(160, 300);
    EXPECT_TRUE(second.hasFocus());
    EXPECT_FALSE(driver.submit()) << "a box takes return as a line break";
    // The control that loses the focus hears of it before the other one gains it.
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "first ended", "second began"}));
}

TEST_F(NativeControls, NumberFieldAndReadOnlyBoxRefuseText) {
    auto number = rt.native().newTextField({}, 160, 100, 200, 30);
    number.setInputType(engine::InputType::number);
    rt.native().setKeyboardFocus(number);
    EXPECT_TRUE(driver.type("42"));
    // A refused character gives false and leaves the text as it was.
    EXPECT_FALSE(driver.type("x"));
    EXPECT_EQ(number.text(), "42");

    auto box = rt.native().newTextBox({}, 160, 300, 200, 100);
    box.setText("read only");
    driver.tapAt(160, 300);
    EXPECT_FALSE(box.hasFocus());
    // Tries the edit directly on the box, so the refusal does not rest on the missing focus alone.
    EXPECT_FALSE(box.userEdit("changed"));
    EXPECT_EQ(box.text(), "read only");
}

TEST_F(NativeControls, ADecimalFieldTakesOnePoint) {
    auto decimal = rt.native().newTextField({}, 160, 100, 200, 30);
    decimal.setInputType(engine::InputType::decimal);
    rt.native().setKeyboardFocus(decimal);
    EXPECT_TRUE(driver.type("62.5"));
    // The text already in the field decides: the point was accepted within 62.5, but is refused
    // now that there is one.
    EXPECT_FALSE(driver.type(".")) << "a second point";
    EXPECT_FALSE(driver.type("e"));
    EXPECT_FALSE(driver.type("-"));
    EXPECT_EQ(decimal.text(), "62.5");
}

TEST_F(NativeControls, TypingChineseCountsCharactersNotBytes) {
    auto field = rt.native().newTextField({}, 160, 100, 200, 30);
    record(field);
    rt.native().setKeyboardFocus(field);
    driver.runUntilIdle();
    // Drops the began event, so that only the edits are compared.
    events.clear();
    driver.type("中文");
    // Both characters take three bytes in UTF-8, so taking off a single byte would leave a broken
    // text behind.
    driver.backspace();
    EXPECT_EQ(events, (std::vector<std::string>{"editing:中", "editing:中文", "editing:中"}));
}

TEST_F(NativeControls, BoxMovesWithItsGroupAndGoesWithIt) {
    auto panel = rt.display().newGroup();
    auto box = rt.native().newTextBox(panel, 160, 200, 298, 138);
    record(box);
    // The lambda is called on the spot to build the options in place. Its time of 85 is over
    // within the 100 advanced below.
    rt.transitions().to(panel, {{"y", -80}}, [] {
        engine::TransitionOptions o;
        o.time = 85;
        return o;
    }());
    driver.advance(100);
    // 200 - 80 = 120: only the panel was moved, and the box's place follows from it.
    EXPECT_DOUBLE_EQ(box.contentBounds().center().y, 120);
    EXPECT_TRUE(box.isShown());
    // An invisible group hides the native box as well, although the box still exists.
    panel.setAlpha(0);
    EXPECT_FALSE(box.isShown());

    rt.native().setKeyboardFocus(box);
    // The panel goes before the loop has run, so an event still waiting from the focus call must
    // be dropped with the box.
    panel.removeSelf();
    driver.runUntilIdle();
    EXPECT_TRUE(box.isRemoved());
    EXPECT_TRUE(driver.textInputs().empty());
    EXPECT_FALSE(driver.focusedInput());
    EXPECT_TRUE(events.empty()) << "a removed control tells nothing";
}

TEST_F(NativeControls, AlertsAnsweredInAnyOrder) {
    std::vector<std::string> answers;
    auto remember = [&](std::string name) {
        // The name is held by copy because the listener runs after `remember` has returned; the
        // list of answers is held by reference and lives until the test ends.
        return [&answers, name](const engine::AlertEvent& e) {
            answers.push_back(name + (e.action == engine::AlertAction::clicked ? " " + std::to_string(e.index)
                                                                               : " cancelled"));
        };
    };
    rt.alerts().show("提示", "是否要刪除此試題?", {"NO", "YES"}, remember("delete"));
    rt.alerts().show("提示", "上傳成功。", {"OK"}, remember("upload"));
    const auto third = rt.alerts().show("給予評分", "", {"NO", "YES"}, remember("rate"));
    ASSERT_EQ(driver.alerts().size(), 3u);
    EXPECT_EQ(driver.alerts()[0].message, "是否要刪除此試題?");

    // Title and button are both needed to pick the alert: two alerts are called 提示 and two have a
    // YES, but only the first has both.
    EXPECT_TRUE(driver.answerAlert("提示", "YES"));
    EXPECT_TRUE(driver.answerAlert("OK"));
    EXPECT_FALSE(driver.answerAlert("OK")) << "answered alerts are gone";
    rt.alerts().cancel(third);
    driver.runUntilIdle();
    // Buttons count from 1, so YES in {NO, YES} is 2. Cancelling from code also reaches the
    // listener, as a different action.
    EXPECT_EQ(answers, (std::vector<std::string>{"delete 2", "upload 1", "rate cancelled"}));
    EXPECT_TRUE(driver.alerts().empty());
}

TEST_F(NativeControls, AlertRefusesUnknownButtonsAndAlwaysHasOne) {
    const auto id = rt.alerts().show("提示", "message", {});
    ASSERT_EQ(driver.alerts().at(0).buttons, std::vector<std::string>{"OK"});
    // The valid numbers run from 1 to the number of buttons, here just 1. A refused press leaves
    // the alert open, so the last call still finds it.
    EXPECT_FALSE(rt.alerts().press(id, 0));
    EXPECT_FALSE(rt.alerts().press(id, 2));
    EXPECT_TRUE(rt.alerts().press(id, 1));
}

TEST_F(NativeControls, WebViewHistoryAndEvents) {
    auto group = rt.display().newGroup();
    auto view = rt.native().newWebView(group, 160, 260, 320, 440);
    std::vector<std::string> loads;
    view.setListener([&](const engine::WebViewEvent& e) {
        // Written as the address, then " <" if there is a page to go back to and " >" if there is
        // one ahead.
        loads.push_back(e.url + (e.canGoBack ? " <" : "") + (e.canGoForward ? " >" : ""));
    });
    EXPECT_FALSE(view.canGoBack());
    view.request("https://a.example/");
    driver.runUntilIdle();
    engine.native.navigate(view, "https://a.example/next");
    driver.runUntilIdle();
    view.back();
    driver.runUntilIdle();
    EXPECT_TRUE(view.canGoForward());
    view.forward();
    view.reload();
    driver.runUntilIdle();
    // Going back, going forward and reloading each report a load: back gives the first page with "
    // >", and forward and reload both give the second with " <", as a reload leaves the history
    // alone.
    EXPECT_EQ(loads, (std::vector<std::string>{"https://a.example/", "https://a.example/next <",
                                               "https://a.example/ >", "https://a.example/next <",
                                               "https://a.example/next <"}));

    // Keeps the next request pending until finishLoad, so that the state in between can be
    // checked.
    engine.native.holdLoads(true);
    view.requestResource("dataImage/q1.png");
    driver.runUntilIdle();
    EXPECT_EQ(engine.native.pending(view), std::vector<std::string>{"file://dataImage/q1.png"});
    EXPECT_TRUE(engine.native.finishLoad(view));
    EXPECT_EQ(view.url(), "file://dataImage/q1.png");
    EXPECT_FALSE(view.canGoForward()) << "a new load drops the forward history";

    group.removeSelf();
    view.request("https://late.example/");
    driver.runUntilIdle();
    EXPECT_TRUE(driver.webViews().empty());
    // Five loads from above and the resource make six; the request to the removed view added none.
    EXPECT_EQ(loads.size(), 6u);
}

TEST_F(NativeControls, SoundsEndNaturallyOrByStop) {
    std::vector<std::string> ends;
    auto& audio = rt.audio();
    const auto sound = audio.loadSound("dataImage/sound/q1.mp3");
    audio.play(sound, [&](const engine::AudioCompletion& c) {
        ends.push_back(c.completed ? "natural" : "stopped");
    });
    EXPECT_TRUE(driver.finishSound("dataImage/sound/q1.mp3", true));
    audio.play(sound, [&](const engine::AudioCompletion& c) {
        ends.push_back(c.completed ? "natural" : "stopped");
    });
    // Stopping calls the listener too, with completed false, so an owner can tell this from a
    // natural end.
    audio.stopAll();
    driver.runUntilIdle();
    EXPECT_FALSE(driver.finishSound("dataImage/sound/q1.mp3", true)) << "one completion per play";
    EXPECT_EQ(ends, (std::vector<std::string>{"natural", "stopped"}));

    audio.setMixMode(engine::AudioMixMode::mediaPlayback);
    // A mode that is not supported leaves the old one in place, so mixMode has to be read to know
    // which one holds.
    EXPECT_EQ(audio.mixMode(), engine::AudioMixMode::standard) << "unsupported here";
    audio.setSupportsMixMode(true);
    audio.setMixMode(engine::AudioMixMode::mediaPlayback);
    EXPECT_EQ(audio.mixMode(), engine::AudioMixMode::mediaPlayback);
}

TEST_F(NativeControls, ClipboardCopiesAndPastesLater) {
    rt.clipboard().copy("題目");
    EXPECT_EQ(driver.clipboard().text, "題目");
    driver.setClipboard({engine::ClipboardType::url, "https://x.example/", {}});
    std::vector<engine::ClipboardContent> pasted;
    // The content arrives through the loop, and the listener writes to a local list, so the loop
    // has to run before the test returns.
    rt.clipboard().paste([&](const engine::ClipboardContent& c) { pasted.push_back(c); });
    EXPECT_TRUE(pasted.empty());
    driver.runUntilIdle();
    ASSERT_EQ(pasted.size(), 1u);
    EXPECT_EQ(pasted[0].type, engine::ClipboardType::url);
}

TEST_F(NativeControls, SystemRequestsAreRecorded) {
    auto& system = rt.system();
    system.setActivityIndicator(true);
    EXPECT_TRUE(driver.activityIndicator());
    // The popup and the address below are only recorded by the host, where the driver reads them.
    system.showStorePopup({engine::StorePopup::rating, "com.example.app", "123"});
    system.openUrl("https://store.example/");
    ASSERT_EQ(driver.storeRequests().size(), 1u);
    EXPECT_EQ(driver.storeRequests()[0].iOSAppId, "123");
    EXPECT_EQ(driver.openedUrls(), std::vector<std::string>{"https://store.example/"});
}

} // namespace
