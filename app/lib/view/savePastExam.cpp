/*
 * Draws a heart toggle for a question and keeps it in step with the stored table. A heart is two
 * pictures in one place, filled and outline, and a change is shown through their alphas.
 * viewState.lastHeart remembers the heart drawn last, so that addBtn can replace it and addBtn1
 * can update it. Both store through changeHearts and alter the picture only after the write
 * succeeded.
 */
#include "app/lib/view/savePastExam.h"

#include "app/lib/questionMarks.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <string>

namespace app {

namespace {

constexpr double kHeartWidth = 27;
constexpr double kHeartHeight = 22.14;

double filledAlpha(const AppState& state) {
    return isDark(state) ? 0.82 : 1;
}

void showHearted(const AppState& state, HeartDrawing heart, bool hearted) {
    heart.filled.setAlpha(hearted ? filledAlpha(state) : 0);
    heart.outline.setAlpha(hearted ? 0 : 1);
}

// Reads, changes and writes pastExam.json; false when it could not be written, so the heart
// keeps showing what is stored.
template <typename Change> bool changeHearts(AppContext& context, Change change) {
    // Loaded anew for each change, so hearts stored since the drawing are not overwritten.
    marks::MarkTable table = marks::loadMarks(context.documents, marks::MarkFile::hearts);
    change(table);
    return marks::saveMarks(context.documents, table, marks::MarkFile::hearts);
}

} // namespace

void addBtn(AppContext& context, std::string_view N, const engine::Group& group, double x, double y) {
    AppState& state = context.state;
    auto& display = context.runtime.display();
    const double s = context.s();
    context.viewState.lastHeart.group.removeSelf();

    HeartDrawing heart;
    heart.group = display.newGroup(group);
    heart.outline = display.newImage(heart.group, "images/heart.png", kHeartWidth, kHeartHeight * s);
    heart.outline.setPosition(x, y + 1);
    heart.filled = display.newImage(heart.group, "images/heart1.png", kHeartWidth, kHeartHeight * s);
    heart.filled.setPosition(x, y + 1);
    heart.filled.setFillColor(themeColor(state));
    heart.filled.setAlpha(filledAlpha(state));

    engine::ButtonOptions button;
    button.x = x;
    button.y = y;
    button.width = 30.24;
    button.height = 30 * s;
    button.shape = engine::ButtonShape::rect;
    button.fillColor = {1, 1, 1, 0.01};
    button.fillColorOver = themeColor(state, 0.3);
    // N is only a view, so the handler keeps its own string. It also keeps its own heart handles
    // and does not depend on lastHeart.
    button.onRelease = [&context, id = std::string(N), heart](const engine::ButtonEvent&) {
        bool hearted = false;
        // changeHearts runs the lambda before it returns, so hearted already holds the new state
        // when it is shown.
        if (changeHearts(context, [&](marks::MarkTable& table) { hearted = marks::toggleHeart(table, id); }))
            showHearted(context.state, heart, hearted);
    };
    // Added after the pictures, so the nearly transparent button lies over them.
    engine::newButton(context.runtime, heart.group, button);

    if (marks::hasHeart(marks::loadMarks(context.documents, marks::MarkFile::hearts).entry(N))) {
        // Drawn hearted, the light theme keeps the outline under the filled heart.
        if (isDark(state))
            heart.outline.setAlpha(0);
    } else {
        heart.filled.setAlpha(0.01);
    }
    context.viewState.lastHeart = heart;
}

void addBtn1(AppContext& context, std::string_view N) {
    const HeartDrawing& heart = context.viewState.lastHeart;
    if (!heart.group)
        return; // no heart drawn in this run
    // Sets the heart instead of toggling it, so a repeated call leaves it on. N is not compared
    // with the question the last heart was drawn for; the caller must pass the same one.
    if (changeHearts(context, [&](marks::MarkTable& table) { marks::setHeart(table, N); }))
        showHearted(context.state, heart, true);
}

} // namespace app
