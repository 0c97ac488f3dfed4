/*
 * Shows a web page over the current scene with a bar of five buttons, and beside it a chooser for
 * the dictionary service. Page and chooser share one group that slides sideways: its x position
 * decides which of them is on screen. A Browser object carries the state between the handlers,
 * while the view state keeps the group and web view so that the next show can remove them. Bar
 * presses go through press and chosen rows through pick, and both set a short guard, during which
 * the chooser's rows ignore taps.
 */
#include "app/lib/view/libWebView.h"

#include "app/StoredKeys.h"
#include "app/lib/dictionaryLookUp.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace app::libWebView {

namespace {

// Where webGroup stands: the page, the chooser (drawn 320 to the right of the page), parked.
constexpr double kPageX = 0;
// The rectangle that show lays behind the page spans x from -840 to 1160, so after this shift it
// still covers the visible 0 to 320.
constexpr double kChooserX = -320;
constexpr double kParkedX = 500;

constexpr double kBarHeight = 35; // times s
constexpr double kBarButtonWidth = 64;
constexpr double kIconScale = 0.7;
constexpr double kUnavailableAlpha = 0.3;
constexpr double kBarLineGrey = 0.85;
// How long the rows ignore taps after a press, and after the close button.
constexpr double kGuardMs = 30;
constexpr double kCloseGuardMs = 50;

// The chooser occupies x from 320 to 640 inside the group; moving the group by -320 brings it to 0
// to 320.
constexpr double kChooserCentreX = 480;
constexpr double kRowHeight = 52; // times s
constexpr double kRowLabelSize = 17.6;
constexpr double kChooserTitleSize = 14;
constexpr std::string_view kChooserTitle = "選擇字典";

// The order must match kIcons, because buildBar turns an icon's index into one of these values by
// a cast.
enum class BarButton { back, forward, dictionary, reload, close };

// One open browser, shared by its handlers. The page's listener holds it weakly: that listener
// outlives the group, while every other handler goes with the group.
struct Browser {
    Browser(AppContext& context, bool keep, std::optional<UrlEncoded> word)
        : context(context), keep(keep), word(std::move(word)) {}

    AppContext& context;
    // Decides what the close button does: park the group for later use, or remove it.
    bool keep;
    // The word to look up when another dictionary is picked; may be absent.
    std::optional<UrlEncoded> word;
    // Handlers inside this group hold the Browser, and the Browser holds the group. Removing the
    // group breaks that circle by dropping the handlers.
    engine::Group group;
    engine::WebView page;
    engine::DisplayObject backIcon;
    engine::DisplayObject forwardIcon;
    engine::Group chooser; // built at the first press of the dictionary button
    // Indexed by service number minus 1; drawRow fills an entry when it draws that row.
    std::array<engine::DisplayObject, kDictionaryCount> highlights;
};

// Sets isHeartPress and clears it after the time; the timer is never cancelled, as clearing the
// flag is harmless once the browser is gone.
void guard(AppContext& context, double ms = kGuardMs) {
    context.viewState.isHeartPress = true;
    context.runtime.timers().performWithDelay(
        ms, [&context](const engine::TimerEvent&) { context.viewState.isHeartPress = false; });
}

// Removes the web view and its group and resets both handles, so nothing later acts on removed
// objects. It is called at the start of each show, and therefore also when no browser is open.
void closeOpenBrowser(ViewState& shown) {
    shown.webView.removeSelf();
    shown.webView = {};
    shown.webGroup.removeSelf();
    shown.webGroup = {};
}

// Off screen, drawing nothing and taking no touches, so it never blocks the scene under it.
void park(const engine::Group& group) {
    group.setX(kParkedX);
    // Moving the group away is not enough: its wide backing rectangle would then span -340 to 1660
    // and still lie over the screen. Bringing the group back needs both the position and the
    // visibility restored.
    group.setVisible(false);
}

// A coloured rectangle that consumes the touches and taps that reach it, so they go no further.
// The optional callback runs on every touch event, not just on the first of a press.
engine::DisplayObject swallowingRect(AppContext& context, const engine::Group& group, double x, double y,
                                     double width, double height, engine::Color color,
                                     std::function<void()> onTouch = {}) {
    engine::DisplayObject rect = context.runtime.display().newRect(group, x, y, width, height);
    rect.setFillColor(color);
    rect.addTouchListener([onTouch = std::move(onTouch)](const engine::TouchEvent&) {
        if (onTouch)
            onTouch();
        return true;
    });
    rect.addTapListener([](const engine::TapEvent&) { return true; });
    return rect;
}

bool isChosen(const AppContext& context, int service) {
    return dictionaryNumber(context.keys.readNumber(keys::kSelectDic)) == service;
}

// The highlight exists on every row and is merely transparent on those not chosen, so a change of
// choice only needs new alphas.
double highlightAlpha(const AppState& state, bool chosen) {
    return chosen ? (isDark(state) ? 0.18 : 0.15) : 0;
}

// Loads the chosen dictionary, stores the choice and slides back to the page. Without an address
// the page keeps its content, but the choice is stored and the chooser still closes.
void pick(const std::shared_ptr<Browser>& browser, int service) {
    AppContext& context = browser->context;
    if (auto address =
            pickAddress(context.config.addresses, service, simplifiedPages(context.keys), browser->word))
        browser->page.request(std::move(*address));
    // Stored before the highlights change, so that a row drawn later reads the same choice through
    // isChosen.
    context.keys.writeKey(keys::kSelectDic, service);
    guard(context);
    browser->group.setX(kPageX);
    // Services count from 1 and the array from 0: service 3 lights up highlights[2] and clears the
    // others.
    for (std::size_t index = 0; index < browser->highlights.size(); ++index)
        browser->highlights[index].setAlpha(
            highlightAlpha(context.state, static_cast<int>(index) + 1 == service));
}

// Draws a row from back to front: highlight, label, separator. The highlight is remembered in the
// Browser so that pick can change it without redrawing the row.
void drawRow(const std::shared_ptr<Browser>& browser, const engine::RowRenderEvent& event) {
    AppContext& context = browser->context;
    const AppState& state = context.state;
    auto& display = context.runtime.display();
    const bool dark = isDark(state);

    engine::DisplayObject highlight =
        display.newRect(event.row, event.width / 2, event.height / 2, event.width, event.height);
    highlight.setFillColor(dark ? engine::Color{0.4, 0.55, 0.65, 1} : themeColor(state));
    highlight.setId("dictionaryHighlight" + std::to_string(event.index));
    highlight.setAlpha(highlightAlpha(state, isChosen(context, event.index)));
    browser->highlights[static_cast<std::size_t>(event.index - 1)] = highlight;

    engine::TextOptions label;
    label.text = std::string(kDictionaryLabels[static_cast<std::size_t>(event.index - 1)]);
    label.width = 310;
    label.fontSize = kRowLabelSize;
    label.align = engine::TextAlign::left;
    engine::Text text = display.newText(event.row, label);
    text.setAnchor(0, 0.5);
    text.setPosition(10, event.height / 2);
    // Contrasts with the background by inverting its grey: a background of 1 gives black text, one
    // of 0 gives white.
    text.setFillColor(engine::Color::grey(std::abs(1 - state.mainBgColor), 0.62));

    const double lineY = event.height - 0.5;
    engine::Line line = display.newLine(event.row, 0, lineY, event.width, lineY);
    line.setStrokeColor(engine::Color::grey(dark ? 0.28 : 0.91));
    line.setStrokeWidth(1);
}

// Creates the chooser to the right of the page inside the same group, with its own title band and
// back button. It relies on the caller to build it once only, and to move the group to make it
// visible.
void buildChooser(const std::shared_ptr<Browser>& browser) {
    AppContext& context = browser->context;
    const AppState& state = context.state;
    auto& display = context.runtime.display();
    const double s = context.s();
    const double barBottom = state.topBgY0 + state.topBgY;
    const double titleY = state.topBgY0 + state.topBgY / 2;
    browser->chooser = display.newGroup(browser->group);
    const engine::Group& chooser = browser->chooser;

    // Covers the whole chooser area behind the other parts; a touch on it also renews the guard.
    swallowingRect(context, chooser, kChooserCentreX, 240, 320, 480, engine::Color::grey(state.mainBgColor),
                   [&context] { guard(context); });
    engine::DisplayObject band =
        display.newRect(chooser, kChooserCentreX, barBottom / 2, 320, state.topBgY + state.topBgY0 - 1);
    band.setFillColor(themeColor(state));
    engine::TextOptions title;
    title.text = std::string(kChooserTitle);
    title.x = kChooserCentreX;
    title.y = titleY;
    title.font = std::string(engine::kSystemFontBold);
    title.fontSize = kChooserTitleSize;
    title.align = engine::TextAlign::center;
    display.newText(chooser, title).setFillColor(engine::Color::grey(1));

    engine::TableViewOptions list;
    list.scroll.left = kChooserCentreX - 160;
    list.scroll.top = barBottom;
    list.scroll.width = 320;
    list.scroll.height = 480 - state.bottomHeight - barBottom;
    list.onRowRender = [browser](const engine::RowRenderEvent& event) { drawRow(browser, event); };
    list.onRowTouch = [browser](const engine::RowTouchEvent& event) {
        const bool acts = event.phase == engine::RowPhase::tap || event.phase == engine::RowPhase::release;
        // The guard stops the press that opened the chooser from also choosing the row that
        // appears under the finger. Row numbers start at 1 and serve directly as service numbers.
        if (acts && !browser->context.viewState.isHeartPress)
            pick(browser, event.index);
    };
    engine::TableView table = engine::newTableView(context.runtime, chooser, list);
    const engine::Color pressed{state.rgb1 * 0.8, state.rgb2 * 0.8, state.rgb3 * 0.8, 0.2};
    // One row for each dictionary, which keeps the row number within the bounds of the label and
    // highlight arrays in drawRow.
    for (std::size_t row = 0; row < kDictionaryCount; ++row)
        table.insertRow({kRowHeight * s, engine::Color{0, 0, 0, 0}, pressed, std::nullopt});

    engine::ButtonOptions back;
    back.x = kChooserCentreX - 140;
    back.y = titleY;
    back.width = 45;
    back.height = state.topBgY - 1;
    back.shape = engine::ButtonShape::rect;
    back.fillColor = themeColor(state, 0.01);
    back.fillColorOver = engine::Color::grey(std::abs(1 - state.mainBgColor), 0.2);
    // Returns to the page without loading anything or changing the stored choice.
    back.onRelease = [browser](const engine::ButtonEvent&) {
        guard(browser->context);
        browser->group.setX(kPageX);
    };
    engine::newButton(context.runtime, chooser, back);
    engine::DisplayObject arrow =
        display.newImage(chooser, "image/btnBack.png", state.topBgY * 2, state.topBgY);
    arrow.setPosition(back.x, back.y);
}

// Carries out one bar button. Closing is handled apart from the rest because it uses the longer
// guard and may remove the browser.
void press(const std::shared_ptr<Browser>& browser, BarButton button) {
    AppContext& context = browser->context;
    if (button == BarButton::close) {
        if (browser->keep)
            park(browser->group);
        else
            closeOpenBrowser(context.viewState);
        // Uses only the context from here on, since closing may have released the Browser along
        // with its group.
        guard(context, kCloseGuardMs);
        return;
    }
    guard(context);
    switch (button) {
    case BarButton::back:
        browser->page.back();
        break;
    case BarButton::forward:
        browser->page.forward();
        break;
    case BarButton::dictionary:
        // Built on first use and then kept with the browser; pick keeps its highlights up to date
        // between visits.
        if (!browser->chooser)
            buildChooser(browser);
        browser->group.setX(kChooserX);
        break;
    case BarButton::reload:
        browser->page.reload();
        break;
    case BarButton::close:
        break;
    }
}

struct Icon {
    std::string_view file;
    double width;
    double height; // times s
};

// Listed from left to right in the order of BarButton.
constexpr std::array<Icon, 5> kIcons = {{
    {"lib/webView/webBack.png", 42, 44},
    {"lib/webView/webBack.png", 42, 44}, // mirrored
    {"lib/webView/webDic.png", 24, 24},
    {"lib/webView/webReflash.png", 46, 46},
    {"lib/webView/webClose2.png", 36, 28.8},
}};

// Lays out the bar in three passes: pressable areas, grey lines, then icons on top. The icons are
// pictures only; the presses are taken by the buttons beneath them.
void buildBar(const std::shared_ptr<Browser>& browser, double barHeight) {
    AppContext& context = browser->context;
    auto& display = context.runtime.display();
    const double top = context.state.topBgY0;
    const double y = top + barHeight / 2;
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        engine::ButtonOptions options;
        // Five cells of 64 fill the width of 320, with centres at 32, 96, 160, 224 and 288.
        options.x = kBarButtonWidth * (static_cast<double>(i) + 0.5);
        options.y = y;
        options.width = kBarButtonWidth;
        options.height = barHeight;
        options.defaultFile = "lib/webView/ww.png";
        options.overFile = "lib/webView/ww1.png";
        options.onRelease = [browser, button = static_cast<BarButton>(i)](const engine::ButtonEvent&) {
            press(browser, button);
        };
        engine::newButton(context.runtime, browser->group, options);
    }
    const auto greyLine = [&](double x1, double y1, double x2, double y2) {
        engine::Line line = display.newLine(browser->group, x1, y1, x2, y2);
        line.setStrokeColor(engine::Color::grey(kBarLineGrey));
        line.setStrokeWidth(1);
    };
    // Starts at 1 because lines are needed only between cells: at x = 64, 128, 192 and 256.
    for (int i = 1; i < static_cast<int>(kIcons.size()); ++i)
        greyLine(kBarButtonWidth * i, top, kBarButtonWidth * i, top + barHeight);
    greyLine(0, top + barHeight, 320, top + barHeight);

    const double s = context.s();
    std::array<engine::DisplayObject, kIcons.size()> icons;
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        const Icon& icon = kIcons[i];
        icons[i] = display.newImage(browser->group, icon.file, icon.width * kIconScale,
                                    icon.height * kIconScale * s);
        icons[i].setPosition(kBarButtonWidth * (static_cast<double>(i) + 0.5), y);
    }
    // Back and forward share one picture; flipping it horizontally makes it point the other way.
    icons[1].setXScale(-1);
    icons[0].setId("webBack");
    icons[1].setId("webForward");
    browser->backIcon = icons[0];
    browser->forwardIcon = icons[1];
    // Both start dimmed, since there is no page history yet; the page's listener brightens them.
    browser->backIcon.setAlpha(kUnavailableAlpha);
    browser->forwardIcon.setAlpha(kUnavailableAlpha);
}

} // namespace

// Replaces whatever browser is open, so there is at most one at a time. With keep set, the page
// starts loading but the group is parked straight away, ready to be brought on screen later.
void show(AppContext& context, std::string_view url, bool keep, std::optional<UrlEncoded> word) {
    AppState& state = context.state;
    closeOpenBrowser(context.viewState);
    auto& display = context.runtime.display();
    auto browser = std::make_shared<Browser>(context, keep, std::move(word));
    browser->group = display.newGroup();
    context.viewState.webGroup = browser->group;

    // Nothing reaches the scene below. The bar's handlers hold the browser while the group lives.
    swallowingRect(context, browser->group, 160, 240, 2000, 480, engine::Color{0, 0, 0, 0.01});
    const double barHeight = kBarHeight * context.s();
    buildBar(browser, barHeight);

    const double pageTop = state.topBgY0 + barHeight;
    // The page fills the space between the bar and y = 480. With topBgY0 = 20 and s = 1, pageTop
    // is 55, which gives a height of 425 centred at 267.5.
    browser->page =
        context.runtime.native().newWebView(browser->group, 160, (480 + pageTop) / 2, 320, 480 - pageTop);
    browser->page.setListener([weak = std::weak_ptr<Browser>(browser)](const engine::WebViewEvent& event) {
        const auto live = weak.lock();
        // An event without an address says nothing about a page, so the icons keep their state.
        if (!live || event.url.empty())
            return;
        live->backIcon.setAlpha(event.canGoBack ? 1 : kUnavailableAlpha);
        live->forwardIcon.setAlpha(event.canGoForward ? 1 : kUnavailableAlpha);
    });
    context.viewState.webView = browser->page;
    // Requested only after the listener is attached, so that the first load's events also reach
    // the icons.
    browser->page.request(std::string(url));
    if (keep)
        park(browser->group);
}

} // namespace app::libWebView
