#pragma once

#include "engine/Runtime.h"
#include "engine/http/HttpClient.h"
#include "hosts/qt/Renderer.h"
#include "hosts/test/Driver.h"
#include "hosts/test/NativeSim.h"

#include <QSize>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace qthost {

// Plays a script against the running app, headless, on the runtime's virtual clock, through
// the same Driver the tests use. One command a line ("#" starts a comment):
//   wait MS | tap TEXT | tapat X Y | drag X1 Y1 X2 Y2 MS | type TEXT | alert BUTTON | back
//   shot NAME | expect TEXT | dump
// It prints "scene: NAME" whenever a scene is shown and "alert: TITLE | MESSAGE | BUTTONS" when
// an alert opens (toasts print "toast: TEXT" themselves); the first line that fails (an expect that
// does not hold, a command that cannot be carried out) stops the script with a message naming it.
class ScriptRunner {
  public:
    struct Settings {
        std::optional<std::filesystem::path> shots;
        QSize pixels{640, 960};
    };

    ScriptRunner(engine::Runtime& runtime, engine::HttpClient& http, Renderer& renderer, Settings settings);

    // 0 when every line was carried out; otherwise 1, after `report` was told which line failed.
    int run(std::istream& script, const std::string& scriptName,
            const std::function<void(const std::string&)>& report);
    // Lets virtual time pass; replies of a real network still arrive meanwhile.
    void wait(double ms);
    // Writes the current frame as DIR/NAME.png.
    std::optional<std::string> shot(const std::string& name);

  private:
    // Nothing when the line was carried out, else why not.
    std::optional<std::string> perform(std::string_view command, std::string_view argument);
    std::optional<std::string> expect(std::string_view text) const;
    std::optional<std::string> answerAlert(std::string_view button);
    void dump() const;
    // Prints the alerts that opened since the last call.
    void announceAlerts();
    // Everything the user can read: drawn texts, text in the native controls, open alerts.
    std::vector<std::string> readableTexts() const;

    engine::Runtime& runtime_;
    engine::HttpClient& http_;
    Renderer& renderer_;
    Settings settings_;
    testhost::Driver driver_;
    // Web views, clipboard and sounds answer as in tests; alerts and text input are the
    // engine's own models, which the Driver works.
    testhost::NativeSim native_;
    std::set<engine::AlertId> announced_;
    bool exited_ = false;
};

} // namespace qthost
