/*
 * Draws the strip under the title bar with its jump, font size, star, note and heart controls.
 * addHeaderStrip makes the lasting background once, along with the group header_.
 * drawHeaderControls then fills that group for the current question, so it needs the strip to be
 * built first. Controls tied to a question get its id at drawing time and must be redrawn when the
 * question changes.
 */
#include "app/lib/view/notebook.h"
#include "app/lib/view/savePastExam.h"
#include "app/lib/view/saveProgress.h"
#include "app/quiz/QuizMoves.h"
#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

namespace app {

namespace {

const engine::Color kDarkStripColor = engine::Color::bytes(37, 53, 78);

} // namespace

void QuizScene::addHeaderStrip() {
    const AppState& state = context_.state;
    const double y = state.topBgY0 + state.topBgY + stripHeight_ / 2;
    auto strip = display().newRect(view(), 160, y, 320, stripHeight_);
    strip.setFillColor(isDark() ? kDarkStripColor : themeColor(state, 0.15));
    // Sent behind everything already in the view; the edge lines are added afterwards and stay in
    // front of it.
    strip.toBack();
    if (isDark()) {
        for (double edge : {y - stripHeight_ / 2, y + stripHeight_ / 2}) {
            auto line = display().newLine(view(), 0, edge, 320, edge);
            line.setStrokeColor(engine::Color::grey(0.5, 0.3));
            line.setStrokeWidth(0.5);
        }
    }
    header_ = display().newGroup(view());
}

// Drawn again with every question: the jump and font buttons, and the places of the stars, the
// note and the heart.
void QuizScene::drawHeaderControls() {
    const AppState& state = context_.state;
    const double y = state.topBgY0 + state.topBgY + stripHeight_ / 2;
    const std::string jumpIcon = isDark() ? "images/last.png" : "images/last1.png";

    auto addControl = [&](double x, const std::string& icon, bool mirrored, bool fontButton,
                          std::function<void()> act) {
        engine::ButtonOptions options;
        options.x = x;
        options.y = y;
        options.width = 30;
        // Taller than the strip to make tapping easier: a strip of 25 gives 32.5, or 3.75 beyond
        // each edge.
        options.height = stripHeight_ * 1.3;
        options.shape = engine::ButtonShape::rect;
        options.fillColor = engine::Color{1, 1, 1, 0.01};
        options.fillColorOver = themeColor(state, 0.3);
        options.onRelease = [act = std::move(act)](const engine::ButtonEvent&) { act(); };
        // The button is added first and the icon on top of it, so dimming the button to 0.5 leaves
        // the icon at full strength.
        auto button = newViewButton(header_, options);
        button.setAlpha(0.5);
        if (fontButton && !isDark()) {
            auto circle = display().newCircle(header_, x, y, 7);
            // Width stays fixed while heights scale with s_, so the circle is stretched to match
            // its icon.
            circle.setYScale(s_);
            circle.setFillColor(engine::Color{1, 1, 1, 1});
        }
        auto image = display().newImage(header_, icon, 15, 15 * s_);
        image.setPosition(x, y);
        if (mirrored) {
            // One arrow picture serves both directions; the backward jump flips it.
            image.setXScale(-1);
        }
    };
    addControl(141, jumpIcon, true, false, [this] { jumpBack(); });
    addControl(169, jumpIcon, false, false, [this] { jumpForward(); });
    addControl(202, "images/fontSize2.png", false, true, [this] { setFontSize(largerFontSize(fontSize_)); });
    addControl(230, "images/fontSize1.png", false, true, [this] { setFontSize(smallerFontSize(fontSize_)); });

    const std::string id = question().N.value_or("");
    add(context_, id, 0, header_, y);

    addNoteControl(id, y);

    if (!isDark()) {
        // On a light theme a plain heart lies under the one addBtn places at the same x.
        auto plain = display().newImage(header_, "images/heart1.png", 27, 22.14 * s_);
        plain.setPosition(300, y + 1);
    }
    addBtn(context_, id, header_, 300, y);
}

void QuizScene::addNoteControl(const std::string& id, double y) {
    const AppState& state = context_.state;
    if (!isDark()) {
        // The light theme draws the note picture twice in one place: untinted below, and tinted
        // with the theme colour above.
        auto plain = display().newImage(header_, "lib/notebook/note00.png", 41, 41 * s_);
        plain.setPosition(268, y);
    }
    auto note = display().newImage(header_, "lib/notebook/note00.png", 41, 41 * s_);
    note.setPosition(268, y);
    note.setFillColor(themeColor(state));
    // Gets the tinted picture made above, so it must run after that picture exists.
    checkNotebook(context_, id, note, header_);
    engine::ButtonOptions noteButton;
    noteButton.x = 268;
    noteButton.y = y;
    noteButton.width = 30.2;
    noteButton.height = stripHeight_ * 1.3;
    noteButton.shape = engine::ButtonShape::rect;
    noteButton.fillColor = engine::Color{1, 1, 1, 0.01};
    noteButton.fillColorOver = themeColor(state, 0.3);
    // id and note are captured by value, because the press comes after this method has returned.
    noteButton.onRelease = [this, id, note](const engine::ButtonEvent&) {
        addNotebook(context_, id, note, header_);
    };
    // Made directly rather than through newViewButton, so a drag starting here is not handed to
    // the question view.
    engine::newButton(context_.runtime, header_, noteButton);
}

} // namespace app
