/*
 * Works out the room for the title bar and at the foot of the screen; computeTopLayout must run
 * before bottomRoom, which reads the topBgY0 it sets.
 */
#include "app/startup/Layout.h"

#include <algorithm>

namespace app {

void computeTopLayout(AppServices& context) {
    auto screen = context.host.screen();
    context.state.topBgY0 = std::max(screen.safeAreaTop, screen.statusBarHeight);
    context.state.topBgY = 33 * context.s();
}

double bottomRoom(const AppServices& context) {
    auto screen = context.host.screen();
    return std::max(0.0, context.config.content.height - context.state.topBgY0 - screen.safeAreaHeight);
}

std::optional<double> editionBottomRoom(const AppServices& context) {
    const auto& title = context.state.editionRecord.input_appTitle;
    if (title != editionTitle(Edition::Dremmiton) && title != editionTitle(Edition::Estravel))
        return std::nullopt;
    auto screen = context.host.screen();
    // Exactly 2:1 is not tall: 1080 × 2160 gives 44, while 1080 × 2400 gives 58 off Android, each
    // times s.
    bool tall = screen.pixelHeight > 2 * screen.pixelWidth;
    return (tall && !context.isAndroid() ? 58 : 44) * context.s();
}

} // namespace app
