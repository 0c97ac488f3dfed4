/*
 * Builds the answer rows of the current question and handles the taps on them. drawOptions makes
 * one row per stored option, placeOptionRows stacks them in the order given by optionSequence_,
 * and the shadows and the submit button then hang on the resulting options_.bottom. Rows,
 * selected_ and the replies use the stored index; the display order decides just the place and the
 * letter shown. A tap answers a single-answer question at once, while for other questions it
 * toggles the row in selected_ until the submit button hands the whole selection to checkAnswer.
 */
#include "app/lib/view/webDictionary.h"
#include "app/quiz/PictureLookup.h"
#include "app/quiz/QuestionText.h"
#include "app/quiz/checkAnswer.h"
#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

#include <algorithm>
#include <cmath>

namespace app {

void QuizScene::drawOptions() {
    const QuestionRecord& record = question();
    OptionLook look;
    look.lineGrey = isDark() ? 0.28 : 0.91;
    look.textColor = engine::Color::grey(grey(), 0.8);
    // Two options share the space in taller rows. Above scale 1 the height grows with the square
    // root of s_: at s_ = 1.44 a base of 41 gives 49.2, not 59.04.
    const double base = optionCount(record) == 2 ? 49.2 : 41;
    look.baseHeight = s_ > 1 ? base * std::sqrt(s_) : base * s_;
    look.textSize = fontSize_ * 0.92;

    options_ = OptionBlock{};
    // The rows start no higher than 65 plus the gap, however short the question is: at s_ = 1 a
    // cursor_ of 40 gives 73 and one of 200 gives 208.
    options_.top = std::max(cursor_, 65.0) + 8 * s_;
    auto topLine = display().newLine(content_, 0, options_.top, 320, options_.top);
    topLine.setStrokeColor(engine::Color::grey(look.lineGrey, isDark() ? 1 : 0.2));
    topLine.setStrokeWidth(1);

    std::map<int, engine::Line> bottomLines;
    for (int index = 1; index <= optionCount(record); ++index) {
        // The map entry starts as an empty handle that addOptionRow fills. It is kept because the
        // row that ends up last on screen, whose line is faded, depends on the display order.
        options_.rows[index] = addOptionRow(index, look, bottomLines[index]);
        options_.buttons.push_back(options_.rows[index].button);
    }
    // This order matters: placeOptionRows sets options_.bottom, and the lower shadow is placed
    // from it.
    placeOptionRows();
    addOptionShadows(bottomLines);
}

// Lays the row out in a group of its own with y counted from the row's top, so that
// placeOptionRows can move it as a whole. Text, fraction and picture come first because they can
// raise the height; the touch button is made last, from the final height.
OptionRow QuizScene::addOptionRow(int index, const OptionLook& look, engine::Line& bottomLine) {
    const std::string optionText(**question().option(optionLetter(index)));
    OptionRow row;
    row.storedIndex = index;
    row.group = display().newGroup(content_);
    double h = look.baseHeight;

    engine::TextOptions textOptions;
    textOptions.text = optionText;
    textOptions.width = 281;
    textOptions.fontSize = look.textSize;
    row.text = display().newText(row.group, textOptions);
    row.text.setAnchor(0, 0.5);
    row.text.setPosition(30, h / 2);
    row.text.setFillColor(look.textColor);

    if (auto fraction = stackedFraction(optionText)) {
        row.text.setText("");
        // A fraction needs room for two lines: at fontSize_ 16 a height of 41 becomes 57. The
        // emptied text object stays and moves to the bar's y, so that textCentre is read the same
        // way for either kind of row.
        h = h * (fontSize_ / 16) + 16;
        row.text.setY(addStackedFraction(row.group, *fraction, h / 2, look));
    } else if (h < row.text.height() + 16) {
        // Long text keeps 8 units free above and below: a text 60 high makes the row 76 high with
        // its centre at 38.
        h = row.text.height() + 16;
        row.text.setY(h / 2);
    }
    row.textCentre = row.text.y();
    // For plain text the centre is h / 2, so the sum is simply h. A fraction's bar can lie off the
    // middle when its parts differ in height, and the lower edge moves with it.
    const double bottom = addOptionPicture(row.group, index, h, row.textCentre + h / 2);

    bottomLine = display().newLine(row.group, 1, bottom, 319, bottom);
    bottomLine.setStrokeColor(engine::Color::grey(look.lineGrey));
    bottomLine.setStrokeWidth(1);
    row.height = bottom;

    engine::ButtonOptions touch;
    touch.id = std::to_string(index);
    touch.x = 160;
    touch.y = bottom / 2;
    touch.width = 320;
    touch.height = bottom;
    touch.shape = engine::ButtonShape::rect;
    touch.fillColor = engine::Color{1, 1, 1, 0.01};
    touch.fillColorOver = engine::Color::grey(0.5, 0.3);
    touch.onRelease = [this, index](const engine::ButtonEvent&) { tapOption(index); };
    row.button = newViewButton(row.group, touch);
    row.group.insert(0, row.button); // the option text lies in front of its button
    return row;
}

// Returns the bar's y, which becomes the row's text centre. The parts are anchored at their
// vertical middle and keep 2 * s_ from the given middle. With heights 14 and 18, middle 30 and s_
// = 1 they stand at 21 and 41, and the bar at 31.
double QuizScene::addStackedFraction(const engine::Group& group, const StackedFraction& fraction,
                                     double middle, const OptionLook& look) {
    auto part = [&](const std::string& text) {
        engine::TextOptions options;
        options.text = text;
        options.fontSize = look.textSize;
        auto shown = display().newText(group, options);
        shown.setAnchor(0, 0.5);
        shown.setFillColor(look.textColor);
        return shown;
    };
    auto numerator = part(fraction.numerator);
    auto denominator = part(fraction.denominator);
    numerator.setPosition(40, middle - (numerator.height() / 2 + 2 * s_));
    denominator.setPosition(40, middle + denominator.height() / 2 + 2 * s_);
    const double wider = std::max(numerator.width(), denominator.width());
    auto& narrower = numerator.width() < denominator.width() ? numerator : denominator;
    // The wider part stays at x 40 and the narrower is centred on it: widths 30 and 10 move the
    // narrower to 50.
    narrower.setX(40 + (wider - narrower.width()) / 2);
    const double barY = (numerator.y() + denominator.y()) / 2;
    auto bar = display().newLine(group, 35, barY, 40 + wider + 5, barY);
    bar.setStrokeColor(look.textColor);
    bar.setStrokeWidth(fontSize_ / 16);
    return barY;
}

// Returns the row's lower edge after the picture, or the given bottom unchanged when there is no
// picture or its width is not positive.
double QuizScene::addOptionPicture(const engine::Group& group, int index, double h, double bottom) {
    const QuestionRecord& record = question();
    PictureFolders folders;
    folders.desktop = context_.isDesktop();
    folders.grelvish = context_.config.edition == Edition::Grelvish;
    const engine::Host& host = context_.runtime.host();
    auto exists = [&host](const std::string& file) { return host.loadImage(file).has_value(); };
    const auto file = lookupOptionPicture(record.N.value_or(""), optionLetter(index), folders, exists);
    if (!file)
        return bottom;
    const auto natural = host.loadImage(*file);
    if (!natural || natural->width <= 0)
        return bottom;
    const PictureSize size = fitPicture(natural->width, natural->height, kOptionPictureLimits, s_);
    auto picture = display().newImage(group, *file, size.width, size.height);
    picture.setAnchor(0, 0);
    const std::string_view optionText = **record.option(optionLetter(index));
    // A single space counts as no text. With real text the picture goes underneath it and always
    // lengthens the row.
    if (!optionText.empty() && optionText != " ") {
        picture.setPosition(33, bottom);
        return bottom + size.height + 10 * s_;
    }
    // A picture without text: a tall one sets the row's height, a short one sits in its middle.
    if (size.height > h / 1.5) {
        // For h = 41 the limit is about 27.3. At s_ = 1 a picture 50 high starts at 10 and makes
        // the row 68 high; one 20 high starts at 10.5 and leaves the height alone.
        picture.setPosition(33, 10 * s_);
        return 10 * s_ + size.height + 8 * s_;
    }
    picture.setPosition(33, h / 2 - size.height / 2);
    return bottom;
}

void QuizScene::placeOptionRows() {
    // Display order: each row moves to its slot and takes the slot's letter.
    const OptionSequence& sequence = optionSequence_[static_cast<std::size_t>(position_ - 1)];
    double y = options_.top;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        // The sequence holds stored indexes and must name only rows that drawOptions has built.
        // With the sequence 3, 1, 2, stored row 3 comes first and gets the first letter.
        OptionRow& row = options_.rows[sequence[k]];
        row.group.setY(y);
        engine::TextOptions label;
        label.text = std::string("(") + optionLetter(static_cast<int>(k) + 1) + ")";
        label.fontSize = 11.5;
        label.x = 16;
        // The label belongs to content_, not to the row's group, so the row's own y has to be
        // added.
        label.y = y + row.textCentre;
        auto shown = display().newText(content_, label);
        shown.setFillColor(engine::Color::grey(grey()));
        y += row.height;
    }
    options_.bottom = y;
}

void QuizScene::addOptionShadows(std::map<int, engine::Line>& bottomLines) {
    const OptionSequence& sequence = optionSequence_[static_cast<std::size_t>(position_ - 1)];
    auto upper = display().newImage(content_, "images/lineShadow.png", 320, 4 * s_);
    upper.setAlpha(0.08);
    upper.setPosition(160, options_.top - 2 * s_);
    auto lower = display().newImage(content_, "images/lineShadow.png", 320, 4 * s_);
    lower.setAlpha(0.08);
    lower.setYScale(-1);
    lower.setPosition(160, options_.bottom + 2 * s_);
    if (sequence.empty()) {
        // Without rows top and bottom are equal, and the lower shadow would fall next to the upper
        // one.
        lower.setVisible(false);
    } else if (!isDark()) {
        // sequence.back() is the stored index of the lowest row on screen, which is also its key
        // in bottomLines.
        bottomLines[sequence.back()].setAlpha(0.2);
    }
}

// The check for a reply comes first, so a tap on an answered question can no longer change the
// selection or the answer.
void QuizScene::tapOption(int storedIndex) {
    const QuestionRecord& record = question();
    if (hasReply(repliedOptions_, position_)) {
        // An answered English option looks its whole text up; the row's text holds no letter label.
        const std::string text(**record.option(optionLetter(storedIndex)));
        if (inEnglishMode() && !text.empty()) {
            webDictionary(context_, text);
        }
        return;
    }
    if (isSingleAnswer(record)) {
        checkAnswer(Reply{storedIndex});
        return;
    }
    auto at = std::find(selected_.begin(), selected_.end(), storedIndex);
    OptionRow& row = options_.rows[storedIndex];
    if (at != selected_.end()) {
        selected_.erase(at);
        row.selectionMark.removeSelf();
        row.selectionMark = {};
    } else {
        selected_.push_back(storedIndex);
        // Sorting makes the reply independent of the order of the taps: 3 then 1 still gives 1, 3.
        std::sort(selected_.begin(), selected_.end());
        markOption(storedIndex, OptionMark::selection);
    }
    redrawSubmitButton();
}

// Runs after each change of the selection and keeps one rule: the button exists just while
// selected_ holds something.
void QuizScene::redrawSubmitButton() {
    if (submitButton_) {
        submitButton_.removeSelf();
        submitButton_ = {};
    }
    if (selected_.empty()) {
        return;
    }
    engine::ButtonOptions options;
    options.x = 160;
    options.y = options_.bottom + 7 * s_ + 15;
    options.width = 60;
    options.height = 30;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = engine::Color{1, 1, 1, 0.01};
    options.fillColorOver = themeColor(context_.state, 0.32);
    options.label = "送出";
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = 13;
    options.labelColor = engine::Color::grey(grey());
    options.labelColorOver = engine::Color::grey(grey());
    options.onRelease = [this](const engine::ButtonEvent&) {
        // The copy is needed because selected_ is emptied before checkAnswer gets the reply. Marks
        // and button are gone by then too, so checkAnswer starts from unmarked rows.
        auto reply = selected_;
        for (int index : reply) {
            options_.rows[index].selectionMark.removeSelf();
        }
        selected_.clear();
        submitButton_.removeSelf();
        submitButton_ = {};
        checkAnswer(Reply{reply});
    };
    submitButton_ = newViewButton(content_, options);
    submitButton_.setAlpha(0.6);
}

// An index without a row is ignored. Coloured rectangles go into the row's group in its own
// coordinates, while icons go into content_ over the letter label and need the group's y added.
// Only the selection rectangle is remembered, since a second tap or the submit button must remove
// it.
void QuizScene::markOption(int storedIndex, OptionMark mark) {
    auto found = options_.rows.find(storedIndex);
    if (found == options_.rows.end()) {
        return;
    }
    OptionRow& row = found->second;
    auto rowRect = [&](engine::Color colour) {
        auto rect = display().newRect(row.group, 160, row.height / 2, 320, row.height);
        rect.setFillColor(colour);
        return rect;
    };
    auto icon = [&](const char* file, double width, double height) {
        auto shown = display().newImage(content_, file, width, height);
        shown.setPosition(16, row.group.y() + row.textCentre);
    };
    switch (mark) {
    case OptionMark::selection:
        row.selectionMark = rowRect(engine::Color::grey(0.5, 0.27));
        break;
    case OptionMark::rightRow:
        rowRect(engine::Color{0.25, 0.75, 0, 0.12});
        break;
    case OptionMark::wrongRow:
        rowRect(engine::Color{0.9, 0, 0, 0.12});
        break;
    case OptionMark::rightIcon:
        icon("images/right.png", 22.3, 19.1 * s_);
        break;
    case OptionMark::wrongIcon:
        icon("images/wrong.png", 19.1, 19.1 * s_);
        break;
    }
}

} // namespace app
