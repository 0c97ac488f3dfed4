/*
 * Turns the command line into an Options value, or into an error text that names the argument at
 * fault. parseOptions starts from the defaults and handles the plain switches itself; for the rest
 * it finds a setter by name in the table from valuedOptions, and the setter checks the text and
 * writes straight into the options being built. A setter returns nothing on success and the tail
 * of an error sentence otherwise. usageText is written separately, so a new option has to be added
 * there as well as to the parser.
 */
#include "hosts/qt/Options.h"

#include <charconv>
#include <functional>
#include <map>

namespace qthost {

namespace {

// The whole text has to be a number between the limits, both included. from_chars skips no spaces,
// takes no leading plus and reports a value too big for an int as an error. It also stops quietly
// at the first character it cannot use, so the end is compared too: "640px" reads as 640, stops at
// the p and is refused.
std::optional<int> wholeNumber(const std::string& text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

bool isWebAddress(const std::string& text) {
    return text.starts_with("http://") || text.starts_with("https://");
}

} // namespace

std::string usageText(const Options& defaults) {
    return "usage: veltrano [options]\n"
           "  --documents DIR     the folder of stored keys and tables (default: the user's data folder)\n"
           "  --resources DIR     pictures and sounds (default: " +
           defaults.resources.string() +
           ")\n"
           "  --platform NAME     Android (default; Escape is the back key), Win (the desktop build), or\n"
           "                      another phone platform's name\n"
           "  --bank-server URL   the bank server, e.g. http://127.0.0.1:8080\n"
           "  --width PX          window width in pixels (default " +
           std::to_string(defaults.width) +
           ")\n"
           "  --height PX         window height in pixels (default " +
           std::to_string(defaults.height) +
           ")\n"
           "  --fps N             frames per second while something moves (default " +
           std::to_string(defaults.framesPerSecond) +
           ")\n"
           "  --headless          no window: draw offscreen, on a virtual clock\n"
           "  --script FILE       play a script, one command a line, headless or in the window on\n"
           "                      the real clock, then leave:\n"
           "                        wait MS | tap TEXT | tapat X Y | drag X1 Y1 X2 Y2 MS | type TEXT\n"
           "                        alert BUTTON | back | shot NAME | expect TEXT | absent TEXT | dump\n"
           "  --shots DIR         where `shot NAME` writes NAME.png\n"
           "  --showcase          show the engine's showcase scene instead of the app\n"
           "  --help              this text\n";
}

namespace {

// The options that take a value, each with what it sets in `options`.
using Setter = std::function<std::optional<std::string>(const std::string&)>;
// The setters keep references into `options`, so the map must not be used once that object is
// gone.
std::map<std::string, Setter> valuedOptions(Options& options) {
    // The target is written only after the check, so a refused value leaves the old one in place.
    // For --fps 0 the answer is "expects a whole number from 1 to 240", and parseOptions puts the
    // option's name in front.
    auto number = [](int& target, int lowest, int highest) {
        return [&target, lowest, highest](const std::string& value) -> std::optional<std::string> {
            const auto parsed = wholeNumber(value, lowest, highest);
            if (!parsed) {
                return "expects a whole number from " + std::to_string(lowest) + " to " +
                       std::to_string(highest);
            }
            target = *parsed;
            return std::nullopt;
        };
    };
    auto path = [](std::optional<std::filesystem::path>& target) {
        return [&target](const std::string& value) -> std::optional<std::string> {
            target = value;
            return std::nullopt;
        };
    };
    return {
        {"--documents", path(options.documents)},
        {"--resources",
         [&](const std::string& value) -> std::optional<std::string> {
             options.resources = value;
             return std::nullopt;
         }},
        {"--platform",
         [&](const std::string& value) -> std::optional<std::string> {
             options.platform = value;
             return std::nullopt;
         }},
        {"--bank-server",
         [&](const std::string& value) -> std::optional<std::string> {
             // Only the start of the address is checked, and the scheme has to be in small
             // letters.
             if (!isWebAddress(value)) {
                 return "expects an http:// or https:// address";
             }
             // Addresses are joined to paths that start with "/".
             options.bankServer = value.ends_with('/') ? value.substr(0, value.size() - 1) : value;
             return std::nullopt;
         }},
        {"--script", path(options.script)},
        {"--shots", path(options.shots)},
        {"--width", number(options.width, 64, 8192)},
        {"--height", number(options.height, 64, 8192)},
        {"--fps", number(options.framesPerSecond, 1, 240)},
    };
}

} // namespace

// Reads from left to right and stops at the first problem, which leaves no options at all, even if
// --help came earlier. A repeated option keeps its last value.
ParsedOptions parseOptions(const std::vector<std::string>& arguments, Options defaults) {
    Options options = std::move(defaults);
    const std::map<std::string, Setter> valued = valuedOptions(options);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument == "--showcase") {
            options.showcase = true;
            continue;
        }
        const auto setter = valued.find(argument);
        if (setter == valued.end()) {
            return {std::nullopt, "unknown option " + argument};
        }
        // An empty value counts as a missing one, so setters never get an empty text from here.
        if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
            return {std::nullopt, argument + " needs a value"};
        }
        // Stepping `i` forward keeps the loop from reading the value as an option. Whatever stands
        // there is taken: after --script, "--headless" would be a file name.
        if (auto problem = setter->second(arguments[++i])) {
            return {std::nullopt, argument + " " + *problem};
        }
    }
    return {std::move(options), {}};
}

} // namespace qthost
