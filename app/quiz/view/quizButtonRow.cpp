/*
 * Puts a row of small buttons under the last option of a question. A search button may stand at
 * the left. The right holds the explanation editor on the desktop, or the problem report elsewhere
 * when it is offered. The row hangs from options_.bottom, so the option rows must be placed before
 * it is built. The desktop also gets a faint id label in the middle.
 */
#include "app/quiz/QuestionLinks.h"
#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

#include <cmath>

namespace app {

namespace {

constexpr double kRowButtonWidth = 60;
constexpr double kRowButtonHeight = 30;
constexpr double kSearchX = 40;
constexpr double kReportX = 280;

} // namespace

double QuizScene::buttonRowY() const {
    // A button's y is its centre, hence the added half height: with s_ = 1 and options ending at
    // 300, the row is centred at 322.
    return options_.bottom + 7 * s_ + kRowButtonHeight / 2;
}

void QuizScene::addButtonRow() {
    const AppState& state = context_.state;
    const QuestionRecord& record = question();
    auto add = [this](const char* label, double x, engine::Color labelColor, engine::Color pressed,
                      double alpha, void (QuizScene::*act)()) {
        engine::ButtonOptions options;
        options.x = x;
        options.y = buttonRowY();
        options.width = kRowButtonWidth;
        options.height = kRowButtonHeight;
        options.shape = engine::ButtonShape::rect;
        options.fillColor = engine::Color{1, 1, 1, 0.01};
        options.fillColorOver = pressed;
        options.label = label;
        options.font = std::string(engine::kSystemFontBold);
        options.fontSize = 11;
        options.labelColor = labelColor;
        options.labelColorOver = labelColor;
        options.onRelease = [this, act](const engine::ButtonEvent&) { (this->*act)(); };
        newViewButton(content_, options).setAlpha(alpha);
    };
    const engine::Color rowGrey = engine::Color::grey(0.5);
    if (offersSearch(record.Q, !isEdition(state, Edition::Fandoral))) {
        add("查詢問題", kSearchX, rowGrey, themeColor(state, 0.3), 0.5, &QuizScene::searchQuestion);
    }
    if (context_.isDesktop()) {
        add("增加解析", kReportX, engine::Color::grey(grey()), themeColor(state, 0.32), 0.25,
            &QuizScene::editDetailText);
    } else if (offersReport(state.select0, false)) {
        add("問題回報", kReportX, rowGrey, themeColor(state, 0.3), 0.5, &QuizScene::showQuizReport);
    }
    if (!context_.isDesktop()) {
        return;
    }
    // The desktop's id label sits between them, where "解析" stands once offered.
    std::string text = record.N.value_or("");
    if (!state.cccVersion.empty()) {
        text += " (" + state.cccVersion + ")";
    }
    engine::TextOptions options;
    options.text = text;
    options.fontSize = 9;
    options.align = engine::TextAlign::center;
    options.x = 160;
    options.y = buttonRowY();
    // Kept in a member because addDetailButton later fades this label to 0 when the explanation
    // button takes its place, and openDetail brings it back.
    questionIdLabel_ = display().newText(content_, options);
    questionIdLabel_.setFillColor(engine::Color::grey(0.5));
    questionIdLabel_.setAlpha(0.5);
}

} // namespace app
