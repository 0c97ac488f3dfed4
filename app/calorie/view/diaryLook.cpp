/*
 * Draws the shared parts of the diary's pages: title bar, texts, scrolling list, rows and bar
 * buttons. The vertical layout comes from the bar measures in the app state, so the bar, its
 * buttons and the list below it stay aligned as long as they read the same fields. A page draws
 * the top bar before its other parts, because that call also paints the background over the whole
 * content area. Callbacks without arguments are wrapped here into the button events of the widget
 * library.
 */
#include "app/calorie/view/diaryLook.h"

namespace app {

namespace {

constexpr double kTitleSize = 16;
constexpr double kTitleMaxWidth = 200;
constexpr double kTitleShrinkStep = 0.3;
constexpr int kTitleShrinkSteps = 20;
constexpr double kBarIconSize = 22;
// Colour parts run from 0 to 1, hence the division of the byte values by 255.
constexpr std::array<double, 3> kGold = {246 / 255.0, 204 / 255.0, 98 / 255.0};

} // namespace

// A colour already in the state is kept, so calling this from several pages does not reset it.
void setGoldColor(AppState& state) {
    if (!state.goldColor)
        state.goldColor = kGold;
}

// The fallback makes this usable before setGoldColor has run; the state itself is left unchanged.
engine::Color goldColor(const AppState& state) {
    const std::array<double, 3> gold = state.goldColor.value_or(kGold);
    return {gold[0], gold[1], gold[2], 1};
}

engine::Text addDiaryTopBar(AppContext& context, std::string_view title, const engine::Group& group) {
    const AppState& state = context.state;
    auto& display = context.runtime.display();
    const ContentSettings& content = context.config.content;
    // The background goes in first, then the bar, then the title, so that each is drawn over the
    // one before.
    display.newRect(group, content.width / 2, content.height / 2, content.width, content.height)
        .setFillColor(kDiaryBackground);
    const double barHeight = state.topBgY0 + state.topBgY;
    display.newRect(group, content.width / 2, barHeight / 2, content.width, barHeight)
        .setFillColor(kDiaryBarColor);

    engine::TextOptions options;
    options.text = std::string(title);
    options.x = content.centreX;
    options.y = state.topBgY0 + state.topBgY / 2;
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = kTitleSize;
    engine::Text text = display.newText(group, options);
    text.setFillColor(kDiaryTextColor);
    // The step limit bounds the shrinking: 20 steps of 0.3 take the size from 16 down to about 10
    // at the least. A title still wider than the limit then stays that wide.
    for (int step = 0; step < kTitleShrinkSteps && text.width() > kTitleMaxWidth; ++step)
        text.setFontSize(text.fontSize() - kTitleShrinkStep);
    return text;
}

engine::Text addDiaryText(AppContext& context, const engine::Group& group, std::string_view text, double x,
                          double y, double fontSize, engine::Color color, double anchorX) {
    engine::TextOptions options;
    options.text = std::string(text);
    options.x = x;
    options.y = y;
    options.fontSize = fontSize;
    engine::Text drawn = context.runtime.display().newText(group, options);
    drawn.setAnchorX(anchorX);
    drawn.setFillColor(color);
    return drawn;
}

void fitWidth(const engine::Text& text, double width) {
    // The lower bound is taken before the loop; computed inside, it would fall along with the
    // size. A text of size 15 stops at 7.5 after at most 15 steps, even if it is still too wide.
    const double smallest = text.fontSize() / 2;
    while (text.width() > width && text.fontSize() > smallest)
        text.setFontSize(text.fontSize() - 0.5);
}

engine::ScrollView addDiaryList(AppContext& context, const engine::Group& group) {
    const AppState& state = context.state;
    engine::ScrollViewOptions options;
    // The extra unit leaves a thin gap between the bar and the list. It is taken off the height
    // below as well, so the list's bottom edge does not move.
    options.top = state.topBgY0 + state.topBgY + 1;
    options.height = context.config.content.height - state.bottomHeight - options.top;
    return engine::newScrollView(context.runtime, group, options);
}

engine::Button addDiaryRow(AppContext& context, const engine::ScrollView& list, double x, double y,
                           double width, double height, std::function<void()> onRelease,
                           std::string_view label) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    // Only the height is scaled here; x, y and width are used as passed, so callers scale y
    // themselves.
    options.height = height * context.s();
    options.shape = engine::ButtonShape::roundedRect;
    options.cornerRadius = 8;
    // At rest the row is little more than its outline and label; the pressed colour lays a faint
    // white over it.
    options.fillColor = {kDiaryBackground.r, kDiaryBackground.g, kDiaryBackground.b, 0.01};
    options.fillColorOver = {1, 1, 1, 0.12};
    options.label = std::string(label);
    options.fontSize = 24;
    options.labelColor = goldColor(context.state);
    options.labelColorOver = goldColor(context.state);
    // The callback is called without a test for empty, so callers must pass a real function:
    // calling an empty std::function throws.
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    options.handOverTo = list;
    engine::Button row = engine::newButton(context.runtime, list.content(), options);
    row.shape().setStrokeColor(engine::Color::grey(0.55));
    row.shape().setStrokeWidth(1);
    return row;
}

engine::Button addBarButton(AppContext& context, const engine::Group& group, std::string_view id, double x,
                            double width, std::string_view picture, std::string_view label,
                            std::function<void()> onRelease) {
    const AppState& state = context.state;
    const double y = state.topBgY0 + state.topBgY / 2;
    engine::ButtonOptions options;
    options.id = std::string(id);
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = state.topBgY;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = {kDiaryBarColor.r, kDiaryBarColor.g, kDiaryBarColor.b, 0.01};
    options.fillColorOver = {1, 1, 1, 0.15};
    options.label = std::string(label);
    // A lone plus sign gets a larger size than a worded label, which would be too wide at 26.
    options.fontSize = label == "+" ? 26 : 15;
    options.labelColor = kDiaryTextColor;
    options.labelColorOver = kDiaryTextColor;
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    engine::Button button = engine::newButton(context.runtime, group, options);
    // The icon is a separate object in `group`, drawn after the button so that it lies on top.
    // Moving or removing the returned button does not take the icon along.
    if (!picture.empty()) {
        engine::DisplayObject icon =
            context.runtime.display().newImage(group, picture, kBarIconSize, kBarIconSize);
        icon.setPosition(x, y);
    }
    return button;
}

} // namespace app
