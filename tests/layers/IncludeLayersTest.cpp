// The layers hold by the includes: the rules reach no display, the engine's core no display, the
// engine and the app no host. A header-only slip is caught here, where the link would not catch it.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// compare clamps its length to the text, so a text shorter than the prefix is simply unequal and
// nothing is thrown.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// engine_core: the files at engine/ itself but Runtime (which wires both halves), engine/time/,
// engine/http/.
bool isEngineCore(const std::string& path) {
    if (!startsWith(path, "engine/"))
        return false;
    // 7 is the length of "engine/", so the checks below see the path inside the engine's folder.
    const std::string rest = path.substr(7);
    // No further slash means the file lies directly in engine/. The dot in "Runtime." keeps the
    // exception to that one file name: a name that merely begins with Runtime would still count as
    // core.
    if (rest.find('/') == std::string::npos)
        return !startsWith(rest, "Runtime.");
    return startsWith(rest, "time/") || startsWith(rest, "http/");
}

// app_rules: everything of app/ outside a view/ folder.
bool isAppRules(const std::string& path) {
    // Both slashes are part of the search, so a view folder counts at any depth, app/view/
    // included, while a file whose own name begins with view does not.
    return startsWith(path, "app/") && path.find("/view/") == std::string::npos;
}

// Why a file may not include a header, or nothing when it may.
std::optional<std::string> forbidden(const std::string& file, const std::string& header) {
    // The checks run in order and the first that applies gives the reason. Headers are compared as
    // written between the quotes, so one named relative to its own folder, such as "Books.h",
    // matches no prefix and is let through.
    if ((startsWith(file, "app/") || startsWith(file, "engine/")) && startsWith(header, "hosts/"))
        return "names a host";
    if (startsWith(file, "engine/") && (startsWith(header, "app/") || startsWith(header, "data/")))
        return "the engine names the app";
    // isEngineCore is also false for a header outside engine/, so the prefix test must come first;
    // without it a core file could include nothing but core. The two checks below pair their tests
    // for the same reason.
    if (isEngineCore(file) && startsWith(header, "engine/") && !isEngineCore(header))
        return "the engine's core reaches the display";
    if (isAppRules(file) && startsWith(header, "engine/") && !isEngineCore(header))
        return "a rule reaches the engine's display";
    if (isAppRules(file) && startsWith(header, "app/") && !isAppRules(header))
        return "a rule reaches a view";
    return std::nullopt;
}

TEST(IncludeLayers, EachLayerIsRefusedWhatLiesAboveIt) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    // Runtime.h shows both sides of its exception: left out of the core, it is refused to a rule,
    // yet may itself include engine/display/Display.h. PaperLists.h and level1.cpp show that the
    // view folder alone decides whether a widget or btn.h is allowed.
    const Case cases[] = {
        {"app/level1/PaperLists.h", "app/AppState.h", true},
        {"app/level1/PaperLists.h", "engine/TableStore.h", true},
        {"app/level1/PaperLists.h", "engine/time/Clock.h", true},
        {"app/level1/PaperLists.h", "engine/http/HttpClient.h", true},
        {"app/lib/BankText.cpp", "data/EmbeddedFiles.h", true},
        {"app/level1/PaperLists.h", "engine/display/DisplayObject.h", false},
        {"app/level1/PaperLists.h", "engine/widgets/Button.h", false},
        {"app/level1/PaperLists.h", "engine/native/WebView.h", false},
        {"app/level1/PaperLists.h", "engine/Runtime.h", false},
        {"app/AppServices.h", "app/view/AppContext.h", false},
        {"app/level1/PaperLists.h", "app/lib/view/btn.h", false},
        {"app/level1/view/level1.cpp", "app/lib/view/btn.h", true},
        {"app/level1/view/level1.cpp", "engine/widgets/TableView.h", true},
        {"app/level1/view/level1.cpp", "hosts/test/Driver.h", false},
        {"engine/time/Timers.h", "engine/Guard.h", true},
        {"engine/time/Timers.h", "engine/display/DisplayObject.h", false},
        {"engine/TableStore.h", "engine/scene/Scene.h", false},
        {"engine/Runtime.h", "engine/display/Display.h", true},
        {"engine/widgets/Button.h", "engine/touch/TouchEvent.h", true},
        {"engine/widgets/Button.h", "app/view/Theme.h", false},
        {"engine/Files.h", "hosts/qt/Window.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!forbidden(c.file, c.header).has_value(), c.allowed) << c.file << " including " << c.header;
}

TEST(IncludeLayers, NoFileOfTheAppOrTheEngineIncludesWhatItsLayerMayNot) {
    const fs::path root = VELTRANO_SOURCE_DIR;
    // Only quoted includes at the start of a line match, so angle brackets and lines behind a
    // comment sign are passed over. The raw string needs its own delimiter because the pattern
    // itself holds a closing bracket followed by a quote.
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> scanned;
    std::vector<std::string> faults;
    for (const char* top : {"app", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            // generic_string gives forward slashes on every platform, which the prefixes in
            // forbidden rely on.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            scanned.push_back(file);
            std::ifstream in(entry.path());
            std::string line;
            // The count is raised in the loop header so that it also moves on when a line without
            // an include is skipped.
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (!std::regex_search(line, match, include))
                    continue;
                if (auto why = forbidden(file, match[1].str()))
                    faults.push_back(file + ":" + std::to_string(number) + ": " + match[1].str() + " (" +
                                     *why + ")");
            }
        }
    }
    // The walk found the tree at all.
    EXPECT_NE(std::find(scanned.begin(), scanned.end(), "app/AppState.h"), scanned.end());
    // One known file from each tree must be among those scanned, since a walk that read nothing
    // would leave faults empty and pass.
    EXPECT_NE(std::find(scanned.begin(), scanned.end(), "engine/time/Timers.h"), scanned.end());
    // Faults are gathered first and printed together, so one run names every include to be
    // changed.
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

} // namespace
