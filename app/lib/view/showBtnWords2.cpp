/*
 * Turns a marked-up text into word buttons in three passes: the text is split into words, a button
 * is made for each so that its label can be measured, and the widths go to the layout, whose
 * places are then applied. Words, buttons, widths and places share one index. A released button
 * asks lookUpWord what to search for and opens the dictionary only when it gets an answer.
 */
#include "app/lib/view/showBtnWords2.h"

#include "app/lib/showBtnWords.h"
#include "app/lib/view/webDictionary.h"
#include "engine/widgets/Button.h"

#include <cmath>

namespace app {

namespace {

constexpr std::string_view kItalicFont = "Times-Italic";
constexpr engine::Color kRed{1, 0.15, 0.15, 1};
constexpr double kLineStep = 1.318; // times the size, between lines
constexpr double kBreakStep = 0.9;  // times the size, more below a line break
constexpr double kDefaultSize = 16;

} // namespace

double showBtnWords2(AppContext& context, std::optional<std::string_view> text, double x, double y,
                     double width, const engine::Group& group, const engine::ScrollView& scrollView,
                     std::optional<double> fontSize) {
    if (!text) {
        return y;
    }
    const AppState& state = context.state;
    // Only the default is multiplied by ipadScale; a size passed in is used as it is.
    const double size = fontSize.value_or(kDefaultSize * state.ipadScale);
    // Contrast with the background: a mainBgColor of 1 gives 0.12, nearly black, and 0 gives 0.88,
    // nearly white.
    const engine::Color normal = engine::Color::grey(std::abs(0.88 - state.mainBgColor));
    const engine::Color pressed = engine::Color::grey(0.5);

    const std::vector<showBtnWords::Word> words = showBtnWords::words(*text);
    std::vector<engine::Button> buttons;
    std::vector<double> widths;
    for (const showBtnWords::Word& word : words) {
        engine::ButtonOptions options;
        options.id = word.label;
        options.label = word.label;
        options.font = std::string(word.italic ? kItalicFont : engine::kSystemFont);
        options.fontSize = size;
        options.labelColor = word.red ? kRed : normal;
        options.labelColorOver = pressed;
        options.handOverTo = scrollView;
        options.handOverAxis = engine::DragAxis::either;
        // The label is copied into the handler because `words` is gone when a tap comes; context
        // is a reference and must outlive the buttons.
        options.onRelease = [&context, id = word.label](const engine::ButtonEvent&) {
            if (auto lookUp = showBtnWords::lookUpWord(id)) {
                webDictionary(context, *lookUp);
            }
        };
        engine::Button button = engine::newButton(context.runtime, group, options);
        button.labelText().setAnchorX(0); // the button stands on its left edge
        buttons.push_back(button);
        // An empty label is not measured but still takes its slot, or the later widths would shift
        // against their words.
        widths.push_back(word.label.empty() ? 0 : button.labelText().width());
    }

    showBtnWords::Frame frame;
    frame.x = x;
    frame.y = y;
    frame.width = width;
    // With size 16 and s() at 1, lines are 16 × 1.318 = 21.088 apart and a line break adds 14.4.
    frame.lineStep = size * kLineStep * context.s();
    frame.breakStep = size * kBreakStep * context.s();
    const showBtnWords::Layout layout = showBtnWords::layOut(words, widths, frame);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].setPosition(layout.places[i].x, layout.places[i].y);
    }
    return layout.lastY;
}

} // namespace app
