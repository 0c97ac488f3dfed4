#include "ProgramRun.h"
#include "VirtualDisplay.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

const std::filesystem::path kTours = std::filesystem::path(VELTRANO_SOURCE_DIR) / "tools/tours";

struct Tour {
    std::filesystem::path script;
    bool inWindow = false;
};

void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.script.filename().string() << (tour.inWindow ? " in the window" : " headless");
}

std::vector<Tour> everyTourBothWays() {
    std::vector<std::filesystem::path> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(kTours)) {
        if (entry.path().extension() == ".tour") {
            scripts.push_back(entry.path());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    std::vector<Tour> tours;
    for (const auto& script : scripts) {
        tours.push_back({script, false});
        tours.push_back({script, true});
    }
    return tours;
}

std::string nameOf(const ::testing::TestParamInfo<Tour>& info) {
    std::string name = info.param.script.stem().string() + (info.param.inWindow ? "_window" : "_headless");
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Every tour plays from its own start (a copy of NAME.documents beside it, or a first run),
// headless on the virtual clock and in the window on the real one; any line that fails, an
// `expect` or an `absent` above all, fails the tour.
class Tours : public ::testing::TestWithParam<Tour> {};

TEST_P(Tours, PlayToTheirEnd) {
    const Tour& tour = GetParam();
    TempFolder folder;
    const auto documents = folder.path() / "docs";
    std::filesystem::create_directories(documents);
    const auto seed = std::filesystem::path(tour.script).replace_extension(".documents");
    if (std::filesystem::is_directory(seed)) {
        std::filesystem::copy(seed, documents, std::filesystem::copy_options::recursive);
    }
    const std::string arguments = "--documents '" + documents.string() + "' --script '" +
                                  tour.script.string() + "' --shots '" + (folder.path() / "shots").string() +
                                  "'";
    if (!tour.inWindow) {
        const auto run = runVeltrano("--headless " + arguments);
        EXPECT_EQ(run.status, 0) << run.output;
        return;
    }
    VirtualDisplay display;
    ASSERT_TRUE(display.name()) << "Xvfb did not start (scripts/install-deps installs it)";
    // The window is drawn with QPainter; without GL the driver's own leaks stay out of the report.
    const std::string environment =
        "DISPLAY=" + *display.name() +
        " QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none LSAN_OPTIONS=suppressions='" VELTRANO_SOURCE_DIR
        "/tests/qt/window-leaks.supp'";
    const auto run = runVeltrano(arguments, environment);
    EXPECT_EQ(run.status, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(EveryTour, Tours, ::testing::ValuesIn(everyTourBothWays()), nameOf);

} // namespace
