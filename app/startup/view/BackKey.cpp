/*
 * Turns the release of the back key into one step back. The order of the checks decides the
 * outcome: the question before leaving the app, the "no" block, the overlays, the question before
 * leaving the quiz, and last the jump to the previous page. Every path through onBackUp consumes
 * the release, while other keys and the press itself are passed on as unhandled.
 */
#include "app/startup/view/BackKey.h"

#include "app/lib/view/alert.h"
#include "app/lib/view/notebook.h"

namespace app {

namespace {

constexpr std::string_view kBackKey = "back";
constexpr std::string_view kTitle = "提示";
constexpr std::string_view kLeaveApp = "是否要結束程式?";
constexpr std::string_view kLeaveQuiz = "是否要結束測驗?";

// A handle whose object went with its scene counts as closed, so a stale field never eats a press.
template <typename Handle> bool isOpen(Handle& overlay) {
    if (overlay && overlay.isRemoved())
        overlay = {};
    return static_cast<bool>(overlay);
}

template <typename Handle> void close(Handle& overlay) {
    overlay.removeSelf();
    overlay = {};
}

bool onBackUp(AppContext& context) {
    AppState& state = context.state;
    auto& scenes = context.runtime.scenes();
    // All three handles are checked up front, so stale ones are cleared whichever branch follows.
    const bool formOpen = isOpen(context.viewState.formGroup);
    const bool webOpen = isOpen(context.viewState.webGroup);
    const bool notebookOpen = isOpen(context.viewState.notebookGroup);

    // An open overlay skips this question even without a previous page. Each overlay branch
    // returns, so previousPage holds a value by the time the quiz check and the last jump are
    // reached.
    if (!state.previousPage && !formOpen && !webOpen && !notebookOpen) {
        roundedAlert(context, kTitle, kLeaveApp, {}, [&context] { context.runtime.system().exitApp(); });
        return true;
    }
    // Tested before the overlays, so "no" swallows the press even while one is open.
    if (state.previousPage == "no")
        return true;
    if (formOpen) {
        close(context.viewState.formGroup);
        return true;
    }
    if (webOpen) {
        close(context.viewState.webGroup);
        // The page view may have gone together with its group, so it is checked again before it is
        // removed.
        if (isOpen(context.viewState.webView))
            close(context.viewState.webView);
        return true;
    }
    if (notebookOpen) {
        closeNotebook(context);
        return true;
    }
    if (scenes.currentName() == "quiz") {
        roundedAlert(context, kTitle, kLeaveQuiz, {}, [&context] {
            // The quiz may have moved on by itself while the dialog was open.
            auto& state = context.state;
            auto& scenes = context.runtime.scenes();
            if (scenes.currentName() == "quiz" && state.previousPage)
                scenes.gotoScene(*state.previousPage);
        });
        return true;
    }
    scenes.gotoScene(*state.previousPage);
    return true;
}

} // namespace

bool onKeyEvent(AppContext& context, const engine::KeyEvent& event) {
    context.runtime.print("5500");
    if (event.keyName != kBackKey || event.phase != "up")
        return false;
    context.runtime.print("5500");
    return onBackUp(context);
}

} // namespace app
