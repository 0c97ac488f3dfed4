/*
 * Offers a question's explanation through a button and draws it into the scrolling question
 * content. A tap, or flushDetail for a position opened before, leads to openDetail, which handles
 * a video question by itself and otherwise has drawDetail lay out the text from cursor_ downwards.
 * detail_.shown stops a second drawing within the same draw, while openedDetails_ remembers
 * positions so that a later draw can reopen them.
 */
#include "app/lib/view/alert.h"
#include "app/quiz/Explanation.h"
#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr double kButtonWidth = 60;
constexpr double kButtonHeight = 30;

bool isEmpty(const QuestionRecord::Text& text) {
    return !text || text->empty();
}

} // namespace

bool QuizScene::offersDetail() const {
    const engine::Host& host = context_.runtime.host();
    return offersExplanation(question(),
                             [&host](const std::string& file) { return host.loadImage(file).has_value(); });
}

bool QuizScene::answersNothing() const {
    return isEmpty(question().R) && isEmpty(question().RR);
}

void QuizScene::addDetailButton() {
    // Asked again in the same draw after it was opened: it stays where it first stood.
    if (detail_.shown) {
        return;
    }
    // Several callers may ask for the button in one draw; removing the earlier one avoids two
    // stacked on the same spot.
    if (detail_.button) {
        detail_.button.removeSelf();
    }
    const AppState& state = context_.state;
    const double labelGrey = std::abs(0.9 - state.mainBgColor);
    engine::ButtonOptions options;
    options.x = 160;
    options.y = buttonRowY();
    options.width = kButtonWidth;
    options.height = kButtonHeight;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = engine::Color{1, 1, 1, 0.01};
    options.fillColorOver = themeColor(state, 0.32);
    options.label = "解析";
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 13;
    options.labelColor = engine::Color::grey(labelGrey);
    options.labelColorOver = engine::Color::grey(labelGrey);
    options.onEvent = [this](const engine::ButtonEvent& event) { showDetail(event); };
    detail_.button = newViewButton(content_, options);
    detail_.button.setAlpha(0.6);
    // The id label shares this row, so it gives way to the button. openDetail recognises the alpha
    // of 0 and brings the label back at 0.5.
    if (questionIdLabel_ && questionIdLabel_.alpha() > 0.2) {
        questionIdLabel_.setAlpha(0);
    }
    // Taking the maximum keeps the cursor from moving back up over content already laid out lower
    // down.
    cursor_ = std::max(cursor_, options.y + 30 * s_);

    // The button stays in place but can be neither seen nor pressed, and returning here skips the
    // reopen request below.
    if (hidesDetailButton(question())) {
        detail_.button.setAlpha(0);
        detail_.button.setEnabled(false);
        return;
    }
    detail_.reopen = openedDetails_.count(position_) > 0;
}

void QuizScene::flushDetail() {
    if (detail_.reopen && !detail_.shown) {
        openDetail();
    }
    // Cleared whether or not anything was opened, so a further flush does nothing until the button
    // is added again.
    detail_.reopen = false;
}

void QuizScene::showDetail(const engine::ButtonEvent& event) {
    if (event.phase == engine::TouchPhase::ended) {
        openDetail();
    }
}

void QuizScene::openDetail() {
    if (detail_.shown) {
        return;
    }
    if (questionIdLabel_ && questionIdLabel_.alpha() == 0) {
        questionIdLabel_.setAlpha(0.5);
    }
    const QuestionRecord& record = question();
    // A video question returns before shown and openedDetails_ are set, so its button stays and a
    // later draw does not bring the prompt up unasked.
    if (auto address = videoAddress(record)) {
        if (context_.state.editionRecord.input_detailSource == kVideoSource) {
            // The link is captured by value because the local address is gone once this method
            // returns, while the callback may run later.
            roundedAlert(context_, "提示", kVideoQuestion, view(),
                         [&system = context_.runtime.system(), link = *address] { system.openUrl(link); });
        }
        // Undoes the label's return above, since the button still occupies the row.
        if (questionIdLabel_) {
            questionIdLabel_.setAlpha(0);
        }
        return;
    }
    drawDetail();
    if (detail_.button) {
        detail_.button.removeSelf();
        // Emptying the handle keeps addDetailButton from removing the same button again.
        detail_.button = {};
    }
    detail_.shown = true;
    openedDetails_.insert(position_);
}

void QuizScene::drawDetail() {
    const QuestionRecord& record = question();
    const AppState& state = context_.state;
    showQuestionImage(explanationPicturePath(record.N.value_or("")));

    static const OptionSequence kNoOptions;
    // Positions count from 1 and slots from 0. A position with no stored order falls back to the
    // empty sequence instead of reading past the end.
    const auto slot = static_cast<std::size_t>(position_ - 1);
    const OptionSequence& sequence = slot < optionSequence_.size() ? optionSequence_[slot] : kNoOptions;
    const ExplanationContent explanation = explanationContent(record, sequence);
    const engine::Color textColor = engine::Color::grey(std::abs(0.93 - state.mainBgColor));
    auto addLine = [&](const std::string& text, double width, double size) {
        engine::TextOptions options;
        options.text = text;
        options.width = width;
        options.fontSize = size;
        auto shown = display().newText(content_, options);
        shown.setAnchor(0.5, 0);
        // The anchor is the top centre, so y is the text's top edge. With s_ 1, cursor 400 and
        // height 60, the text spans 401 to 461 and the cursor moves to 483.
        shown.setPosition(160, cursor_ + s_);
        shown.setFillColor(textColor);
        cursor_ += shown.height() + 23 * s_;
        return shown;
    };
    if (explanation.text) {
        addLine(*explanation.text, 300, fontSize_ * 0.8);
        if (context_.isDesktop() && !isEmpty(record.From)) {
            addLine(std::string(*record.From), 0, fontSize_ * 0.48).setAlpha(0.3);
        }
    }
    if (context_.runtime.host().loadImage(std::string(kWatermarkFile))) {
        auto watermark = display().newImage(content_, std::string(kWatermarkFile), 70, 24.6 * s_);
        watermark.setPosition(160, cursor_ + 20 * s_);
        // The watermark does not advance cursor_, so the end spacer below is measured from the
        // last line of text.
        watermark.setAlpha(explanation.showsWatermark ? (isDark() ? 1 : 0.65) : 0);
    }
    // Room to scroll the explanation's end into view.
    engine::TextOptions end;
    end.y = cursor_ + 175;
    display().newText(content_, end);
}

} // namespace app
