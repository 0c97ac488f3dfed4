#pragma once

#include "engine/Runtime.h"
#include "engine/http/HttpClient.h"
#include "hosts/test/Driver.h"
#include "hosts/test/InputPath.h"

#include <QImage>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace qthost {

// Plays a script against the running app through the same Driver the tests use: headless on
// the runtime's virtual clock, or in the window on the real clock with real mouse and keys.
// One command a line ("#" starts a comment):
//   wait MS | tap TEXT | tapat X Y | drag X1 Y1 X2 Y2 MS | type TEXT | alert BUTTON | back
//   shot NAME | expect TEXT | absent TEXT | dump
// `tap`, `expect` and `absent` go by what a person could see (testhost::FoundObject::seen).
// It prints "scene: NAME" whenever a scene is shown and "alert: TITLE | MESSAGE | BUTTONS" when
// an alert opens (toasts print "toast: TEXT" themselves); the first line that fails (an expect that
// does not hold, a command that cannot be carried out) stops the script with a message naming it.
class ScriptRunner {
  public:
    struct Settings {
        std::optional<std::filesystem::path> shots;
        // The picture `shot` writes: the frame as the screen shows it.
        std::function<QImage()> frame;
        // Where taps, keys and waits go; nothing: straight into the engine.
        std::shared_ptr<testhost::InputPath> input;
    };

    ScriptRunner(engine::Runtime& runtime, engine::HttpClient& http, Settings settings);

    // 0 when every line was carried out; otherwise 1, after `report` was told which line failed.
    int run(std::istream& script, const std::string& scriptName,
            const std::function<void(const std::string&)>& report);

  private:
    // Nothing when the line was carried out, else why not.
    std::optional<std::string> perform(std::string_view command, std::string_view argument);
    // One script command each; the text of what went wrong, or nothing.
    std::optional<std::string> waitCommand(std::string_view argument);
    std::optional<std::string> tapCommand(std::string_view argument);
    std::optional<std::string> tapAtCommand(std::string_view argument);
    std::optional<std::string> dragCommand(std::string_view argument);
    std::optional<std::string> backCommand(std::string_view argument);
    std::optional<std::string> typeCommand(std::string_view argument);
    std::optional<std::string> shotCommand(std::string_view argument);
    std::optional<std::string> expectCommand(std::string_view argument);
    std::optional<std::string> absentCommand(std::string_view argument);
    std::optional<std::string> dumpCommand(std::string_view argument);
    // Lets the Driver's time pass; on a virtual clock replies of a real network still arrive.
    void wait(double ms);
    // Writes the current frame as DIR/NAME.png.
    std::optional<std::string> shot(const std::string& name);
    bool isSeen(std::string_view text) const;
    std::optional<std::string> answerAlert(std::string_view button);
    void dump() const;
    // Prints the alerts that opened since the last call.
    void announceAlerts();
    // Everything a person can read: seen texts, text in the seen native controls, open alerts.
    std::vector<std::string> readableTexts() const;

    engine::Runtime& runtime_;
    engine::HttpClient& http_;
    Settings settings_;
    testhost::Driver driver_;
    std::set<engine::AlertId> announced_;
    bool exited_ = false;
};

} // namespace qthost
