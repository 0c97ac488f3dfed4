#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qthost {

// What the program was asked to do on its command line.
struct Options {
    bool help = false;
    bool headless = false;
    bool showcase = false;                          // the engine's showcase scene instead of the app
    std::optional<std::filesystem::path> documents; // nothing: the user's data folder
    std::filesystem::path resources;
    std::string platform = "Android";
    std::optional<std::string> bankServer;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> shots;
    int width = 640; // window (or offscreen image) in pixels
    int height = 960;
    int framesPerSecond = 60;
};

struct ParsedOptions {
    std::optional<Options> options; // nothing when the command line is wrong
    std::string error;
};

// Reads the arguments after the program name over the given defaults.
ParsedOptions parseOptions(const std::vector<std::string>& arguments, Options defaults);
std::string usageText(const Options& defaults);

} // namespace qthost
