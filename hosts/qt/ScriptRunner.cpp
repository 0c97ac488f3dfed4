/*
 * Turns each script line into a call on the Driver, and every command hands back either nothing or
 * the text of what went wrong. run() is the loop around it: it lets the app settle, performs a
 * line, prints newly opened alerts and ends at the first problem. perform() finds the command in a
 * table of member functions. Waiting moves time on in small steps, while the commands that look at
 * the screen gather its texts afresh on each call. Once a back key has made the app leave, any
 * further command fails.
 */
#include "hosts/qt/ScriptRunner.h"

#include "engine/time/Clock.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

namespace qthost {

namespace {

// A wait of 40 runs as steps of 16, 16 and 8. Alerts are looked for after each step, so one that
// opens midway is printed then and not at the end.
constexpr double kWaitStepMs = 16;

// Carriage returns count as blanks because std::getline leaves them on lines that end in "\r\n".
// The result points into the caller's text and must not outlive it.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        // Text of blanks alone has to return here: substr() throws when its start is npos.
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Gives the numbers only when there are exactly `count` of them: "10 20" with a count of 2 gives
// 10 and 20, while "10" or "10 20 30" gives nothing.
std::optional<std::vector<double>> numbers(std::string_view text, std::size_t count) {
    std::vector<double> values;
    std::istringstream in{std::string(text)};
    std::string word;
    while (in >> word) {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The number has to fill the word: "12ms" parses as 12 but stops at the "m", so the whole
        // list is refused.
        if (error != std::errc() || end != word.data() + word.size()) {
            return std::nullopt;
        }
        values.push_back(value);
    }
    if (values.size() != count) {
        return std::nullopt;
    }
    return values;
}

// Shot names become file names: letters, digits, "-", "_" and "." only, no leading ".".
bool isSafeShotName(std::string_view name) {
    // The name is tested for being empty first, since front() on an empty view is undefined. With
    // no slash allowed and no leading dot, neither a subfolder nor ".." can be named.
    return !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
}

// Console lines stay one line each.
std::string oneLine(std::string text) {
    // The search goes on two characters later, past the backslash and "n" just put in.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

std::string alertLine(const engine::OpenAlert& alert) {
    std::string buttons;
    for (const std::string& button : alert.buttons) {
        buttons += (buttons.empty() ? "" : ", ") + button;
    }
    return oneLine(alert.title) + " | " + oneLine(alert.message) + " | " + buttons;
}

} // namespace

// driver_ reads settings_.input, not the moved-from parameter. This needs settings_ to stay
// declared before driver_ in the class, as members are initialised in that order.
ScriptRunner::ScriptRunner(engine::Runtime& runtime, engine::HttpClient& http, Settings settings)
    : runtime_(runtime), http_(http), settings_(std::move(settings)), driver_(runtime, settings_.input) {
    // The listener holds `this`, so the runner must stay in place for as long as the runtime can
    // show scenes.
    runtime_.scenes().addShownListener([this](const std::string& name) { runtime_.print("scene: " + name); });
}

int ScriptRunner::run(std::istream& script, const std::string& scriptName,
                      const std::function<void(const std::string&)>& report) {
    // Start-up work and its alerts are dealt with before the first command acts.
    driver_.runUntilIdle();
    announceAlerts();
    std::string line;
    // Blank and comment lines are counted too, so a reported number matches the line in the
    // script.
    for (int number = 1; std::getline(script, line); ++number) {
        const std::string_view text = trim(line);
        if (text.empty() || text.front() == '#') {
            continue;
        }
        const auto space = text.find_first_of(" \t");
        const std::string_view command = text.substr(0, space);
        // Blanks inside the argument are kept: "tap  Start now" gives the command "tap" and the
        // argument "Start now".
        const std::string_view argument = space == std::string_view::npos ? "" : trim(text.substr(space));
        // Only a real command after the exit is a problem, so a script may end with `back`, even
        // with comments below it.
        std::optional<std::string> problem =
            exited_ ? std::optional<std::string>("the app has already left") : perform(command, argument);
        // Comes before the problem is handled, so alerts opened by a failing line are printed as
        // well.
        announceAlerts();
        if (problem) {
            report(scriptName + ":" + std::to_string(number) + ": " + std::string(text) + ": " + *problem);
            return 1;
        }
    }
    return 0;
}

std::optional<std::string> ScriptRunner::perform(std::string_view command, std::string_view argument) {
    using Command = std::optional<std::string> (ScriptRunner::*)(std::string_view);
    // A new command needs an entry here and a member function of the same signature. Names must
    // match whole and in the same case.
    static constexpr std::pair<std::string_view, Command> kCommands[] = {
        {"wait", &ScriptRunner::waitCommand},     {"tap", &ScriptRunner::tapCommand},
        {"tapat", &ScriptRunner::tapAtCommand},   {"drag", &ScriptRunner::dragCommand},
        {"back", &ScriptRunner::backCommand},     {"type", &ScriptRunner::typeCommand},
        {"alert", &ScriptRunner::answerAlert},    {"shot", &ScriptRunner::shotCommand},
        {"expect", &ScriptRunner::expectCommand}, {"absent", &ScriptRunner::absentCommand},
        {"dump", &ScriptRunner::dumpCommand},
    };
    for (const auto& [name, run] : kCommands) {
        if (name == command)
            return (this->*run)(argument);
    }
    return "unknown command";
}

std::optional<std::string> ScriptRunner::waitCommand(std::string_view argument) {
    const auto ms = numbers(argument, 1);
    // Zero is accepted: it takes no timed step but still lets the app run until idle.
    if (!ms || (*ms)[0] < 0)
        return "expects a number of milliseconds";
    wait((*ms)[0]);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::tapCommand(std::string_view argument) {
    // An empty argument is never searched for and is reported as text that was not found.
    const auto found = argument.empty() ? std::nullopt : driver_.topmostSeenText(argument);
    if (!found)
        return "no visible text \"" + std::string(argument) + "\"";
    driver_.tap(found->object);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::tapAtCommand(std::string_view argument) {
    const auto at = numbers(argument, 2);
    if (!at)
        return "expects X Y in content units";
    driver_.tapAt((*at)[0], (*at)[1]);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::dragCommand(std::string_view argument) {
    const auto path = numbers(argument, 5);
    if (!path || (*path)[4] < 0)
        return "expects X1 Y1 X2 Y2 MS";
    const auto& p = *path;
    driver_.drag(p[0], p[1], p[2], p[3], p[4]);
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::backCommand(std::string_view) {
    if (!driver_.hasKeyboard())
        return "the window does not have the keyboard";
    if (!driver_.pressKey("back")) {
        // Nobody took the key: the app leaves, as on the phone.
        runtime_.print("exit: back key");
        // The `back` line itself succeeds; run() reads this flag before performing the next
        // command.
        exited_ = true;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::typeCommand(std::string_view argument) {
    if (!driver_.focusedInput())
        return "no text field has the keyboard";
    if (!driver_.type(argument))
        return "the text field refused the text";
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::shotCommand(std::string_view argument) {
    return shot(std::string(argument));
}

std::optional<std::string> ScriptRunner::expectCommand(std::string_view argument) {
    // Every string contains the empty text, so without this test `expect` would hold as soon as
    // anything was readable.
    if (argument.empty())
        return "expects a text";
    if (!isSeen(argument))
        return "not on screen";
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::absentCommand(std::string_view argument) {
    if (argument.empty())
        return "expects a text";
    if (isSeen(argument))
        return "still on screen";
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::dumpCommand(std::string_view) {
    dump();
    return std::nullopt;
}

void ScriptRunner::wait(double ms) {
    // The kind of clock decides whether wait() must also spend real time.
    const bool virtualTime = dynamic_cast<const engine::VirtualClock*>(&runtime_.clock()) != nullptr;
    for (double left = ms; left > 0; left -= kWaitStepMs) {
        const double step = std::min(left, kWaitStepMs);
        // Virtual time can run far ahead of a network reply. While a request is under way, each
        // step therefore also sleeps for its own length, giving the reply real time to arrive;
        // with no request open there is no sleep.
        if (virtualTime && http_.busy()) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(step));
        }
        driver_.advance(step);
        announceAlerts();
    }
    driver_.runUntilIdle();
}

std::optional<std::string> ScriptRunner::shot(const std::string& name) {
    if (!settings_.shots) {
        return "needs --shots DIR";
    }
    if (!isSafeShotName(name)) {
        return "a shot name is letters, digits, '-', '_' and '.'";
    }
    // `frame` must be set whenever `shots` is, because calling an empty std::function throws. It
    // is asked for a picture only after the directory and the name have passed.
    const QImage frame = settings_.frame();
    const std::filesystem::path file = *settings_.shots / (name + ".png");
    if (!frame.save(QString::fromStdString(file.string()), "PNG")) {
        return "cannot write " + file.string();
    }
    runtime_.print("shot: " + file.string());
    return std::nullopt;
}

bool ScriptRunner::isSeen(std::string_view text) const {
    // Each text is searched on its own for a part that matches in the same case: "Start" is found
    // in "Start now", but a phrase split over two labels is not.
    const auto texts = readableTexts();
    return std::any_of(texts.begin(), texts.end(),
                       [text](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void ScriptRunner::dump() const {
    runtime_.print("dump: scene " + driver_.currentScene().value_or("(none)"));
    for (const std::string& shown : driver_.seenTexts()) {
        if (!shown.empty()) {
            runtime_.print("dump: text " + oneLine(shown));
        }
    }
    for (const engine::TextInput& input : driver_.seenInputs()) {
        // Unlike empty labels, empty inputs are listed, which still shows that they are there and
        // which one has the keyboard.
        runtime_.print("dump: input " + oneLine(input.text()) + (input.hasFocus() ? " (keyboard)" : ""));
    }
    for (const engine::OpenAlert& alert : driver_.alerts()) {
        runtime_.print("dump: alert " + alertLine(alert));
    }
}

std::optional<std::string> ScriptRunner::answerAlert(std::string_view button) {
    const auto& open = driver_.alerts();
    if (open.empty()) {
        return "no alert is open";
    }
    if (button.empty()) {
        return "expects a button label or number";
    }
    // Labels go first, so a button labelled "2" wins over the second button of the newest alert.
    if (driver_.answerAlert(button)) {
        return std::nullopt;
    }
    // A number that is no button's label picks the newest alert's button by position.
    if (const auto index = numbers(button, 1); index && (*index)[0] >= 1) {
        if (driver_.pressAlertButton(open.back().id, int((*index)[0]))) {
            return std::nullopt;
        }
    }
    return "no open alert has the button \"" + std::string(button) + "\"";
}

void ScriptRunner::announceAlerts() {
    for (const engine::OpenAlert& alert : driver_.alerts()) {
        // insert() reports true only for an id not yet in the set, so repeated calls print an
        // alert once. Ids stay in the set after an alert closes.
        if (announced_.insert(alert.id).second) {
            runtime_.print("alert: " + alertLine(alert));
        }
    }
}

std::vector<std::string> ScriptRunner::readableTexts() const {
    std::vector<std::string> texts = driver_.seenTexts();
    for (const engine::TextInput& input : driver_.seenInputs()) {
        texts.push_back(input.text());
    }
    for (const engine::OpenAlert& alert : driver_.alerts()) {
        // Title, message and button labels go in as separate texts, so `expect` and `absent` can
        // match any one of them.
        texts.push_back(alert.title);
        texts.push_back(alert.message);
        texts.insert(texts.end(), alert.buttons.begin(), alert.buttons.end());
    }
    return texts;
}

} // namespace qthost
