/*
 * Opens web pages over the quiz, one for reporting the current question and one for searching its
 * text, and holds the overlay helpers they use. The overlay lives in context_.viewState.formGroup,
 * and newFormGroup closes the former one before it makes another. A parked search view is merely
 * moved aside and still counts as existing: it holds back the report page and comes back on the
 * next search that uses the view.
 */
#include "app/quiz/QuestionLinks.h"
#include "app/quiz/view/QuizScene.h"
#include "app/setting/SettingOptions.h"
#include "app/view/Theme.h"

#include <array>

namespace app {

namespace {

constexpr double kBarHeight = 35; // times s
constexpr double kParkedX = 600;  // off screen, page and history kept
constexpr double kBarButtonWidth = 64;
constexpr double kUnavailableAlpha = 0.3;

enum class BarAction { back, forward, reload, park, close };

// One button of the search bar. Its place in kBar decides its place on screen.
struct BarIcon {
    BarAction action;
    const char* file;
    double width;
    double height; // times s
    double alpha;
    bool mirrored;
};

// Back and forward must stay first, because searchQuestion takes icons[0] and icons[1] for them
// when it dims the history buttons. The five buttons of 64 fill the width of 320, so another entry
// needs a new kBarButtonWidth.
constexpr std::array<BarIcon, 5> kBar = {{
    {BarAction::back, "lib/webView/webBack.png", 29.4, 30.8, 1, false},
    {BarAction::forward, "lib/webView/webBack.png", 29.4, 30.8, 1, true},
    {BarAction::reload, "lib/webView/webReflash.png", 29.4, 30.8, 1, false},
    {BarAction::park, "lib/webView/hide.png", 20.5, 20.5, 0.7, false},
    {BarAction::close, "lib/webView/webClose2.png", 21, 17.5, 1, false},
}};

} // namespace

// A handle can still be set after its group was removed elsewhere, so both are tested.
bool QuizScene::formGroupExists() const {
    const auto& group = context_.viewState.formGroup;
    return group && !group.isRemoved();
}

void QuizScene::closeFormGroup() {
    context_.viewState.formGroup.removeSelf();
    context_.viewState.formGroup = {};
}

// The group is stored before it is filled, so closeFormGroup takes away whatever the caller adds
// to it.
engine::Group QuizScene::newFormGroup() {
    closeFormGroup();
    context_.viewState.formGroup = display().newGroup(view());
    return context_.viewState.formGroup;
}

// The y is the centre of the bar, not its top edge.
void QuizScene::addFormBackButton(const engine::Group& group, double y, double height) {
    const AppState& state = context_.state;
    engine::ButtonOptions back;
    back.x = 160;
    back.y = y;
    back.width = 320;
    back.height = height;
    back.shape = engine::ButtonShape::rect;
    back.fillColor = themeColor(state);
    // The pressed bar is the theme colour darkened by a fifth: a channel of 0.5 becomes 0.4.
    back.fillColorOver = engine::Color{state.rgb1 * 0.8, state.rgb2 * 0.8, state.rgb3 * 0.8, 1};
    back.label = "返 回";
    back.fontSize = 18;
    back.labelColor = engine::Color{1, 1, 1, 1};
    back.labelColorOver = engine::Color{1, 1, 1, 1};
    back.onRelease = [this](const engine::ButtonEvent&) { closeFormGroup(); };
    engine::newButton(context_.runtime, group, back);
}

void QuizScene::showQuizReport() {
    // Also while a parked search view waits: one overlay at a time.
    if (formGroupExists()) {
        return;
    }
    AppState& state = context_.state;
    EditionRecord& edition = state.editionRecord;
    // The default is written into the edition record itself, so later readers of the state find it
    // too.
    if (!edition.dataVersion) {
        edition.dataVersion = std::string(kDefaultDataVersion);
    }
    // Just the Jorvalis edition passes its exam type on; for others the address is built without
    // one.
    const std::optional<int> examType =
        isEdition(state, Edition::Jorvalis) ? state.ChooseExamType : std::nullopt;
    const std::string address =
        reportAddress(edition.input_quizReport, question().N.value_or(""), *edition.dataVersion, examType);

    const engine::Group group = newFormGroup();
    const double h = kBarHeight * s_;
    const double top = state.topBgY0;
    // The page fills what the bar leaves down to 480. With top 20 and h 35 it is 425 high around
    // 267.5, so it spans 55 to 480.
    auto page = context_.runtime.native().newWebView(group, 160, (top + h + 480) / 2, 320, 480 - top - h);
    page.setId("reportView");
    page.request(address);

    addFormBackButton(group, top + h / 2, h);
    auto line = display().newLine(group, 0, top, 320, top);
    line.setStrokeColor(engine::Color::grey(0.86));
    line.setStrokeWidth(1);
}

// Two of the three places open the address outside the quiz and return at once. Only the search
// view goes on to build or bring back an overlay.
void QuizScene::searchQuestion() {
    const std::string Q = question().Q.value_or("");
    const Addresses& addresses = context_.config.addresses;
    switch (searchPlace(context_.isDesktop(), setting::isOn(context_.keys, setting::kQueryBrowser))) {
    case SearchPlace::examSite:
        context_.runtime.system().openUrl(examSearchAddress(addresses.examSearch, Q));
        return;
    case SearchPlace::browser:
        context_.runtime.system().openUrl(webSearchAddress(addresses.webSearch, Q));
        return;
    case SearchPlace::searchView:
        break;
    }
    // No new request is made here. drawQuestion closes the overlay whenever it draws, so a view
    // still parked was opened since the current question was drawn.
    if (formGroupExists()) {
        context_.viewState.formGroup.setX(0); // a parked search view, on the page it was left on
        return;
    }

    const engine::Group group = newFormGroup();
    const double h = kBarHeight * s_;
    const double top = context_.state.topBgY0;
    auto page = context_.runtime.native().newWebView(group, 160, (top + h + 480) / 2, 320, 480 - top - h);
    page.setId("searchView");

    std::array<engine::DisplayObject, kBar.size()> icons;
    for (std::size_t i = 0; i < kBar.size(); ++i) {
        const BarIcon& icon = kBar[i];
        // Centres of the five buttons: 32, 96, 160, 224 and 288.
        const double x = kBarButtonWidth * (static_cast<double>(i) + 0.5);
        engine::ButtonOptions options;
        options.x = x;
        options.y = top + h / 2;
        options.width = kBarButtonWidth;
        options.height = h;
        options.shape = engine::ButtonShape::rect;
        options.fillColor = engine::Color::grey(1);
        options.fillColorOver = engine::Color::grey(0.6);
        // The page handle and the action are copied, since the locals are gone when a button is
        // tapped.
        options.onRelease = [this, page, action = icon.action](const engine::ButtonEvent&) {
            switch (action) {
            case BarAction::back:
                page.back();
                break;
            case BarAction::forward:
                page.forward();
                break;
            case BarAction::reload:
                page.reload();
                break;
            case BarAction::park:
                context_.viewState.formGroup.setX(kParkedX);
                break;
            case BarAction::close:
                closeFormGroup();
                break;
            }
        };
        engine::newButton(context_.runtime, group, options);
        // The icon is added after its button, whose opaque white fill would otherwise cover it.
        icons[i] = display().newImage(group, icon.file, icon.width, icon.height * s_);
        icons[i].setPosition(x, top + h / 2);
        icons[i].setAlpha(icon.alpha);
        // Forward uses the same image file as back, flipped left to right.
        if (icon.mirrored) {
            icons[i].setXScale(-1);
        }
    }
    icons[0].setId("searchBack");
    icons[1].setId("searchForward");
    const auto greyLine = [&](double x1, double y1, double x2, double y2) {
        auto line = display().newLine(group, x1, y1, x2, y2);
        line.setStrokeColor(engine::Color::grey(0.85));
        line.setStrokeWidth(1);
    };
    // Starts at 1 because lines stand only between buttons: at 64, 128, 192 and 256.
    for (int i = 1; i < static_cast<int>(kBar.size()); ++i) {
        greyLine(kBarButtonWidth * i, top, kBarButtonWidth * i, top + h);
    }
    greyLine(0, top, 320, top);
    greyLine(0, top + h, 320, top + h);

    // Set before the first request, so that its events reach the listener too. Events without an
    // address leave the icons as they are. Dimming is only a sign: the buttons still take taps and
    // pass them to the page.
    page.setListener([back = icons[0], forward = icons[1]](const engine::WebViewEvent& event) mutable {
        if (event.url.empty()) {
            return;
        }
        back.setAlpha(event.canGoBack ? 1 : kUnavailableAlpha);
        forward.setAlpha(event.canGoForward ? 1 : kUnavailableAlpha);
    });
    page.request(webSearchAddress(context_.config.addresses.webSearch, Q));
}

} // namespace app
