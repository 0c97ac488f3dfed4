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
    QuestionRecord& record = question();
    const bool dark = isDark();
    const double lineGrey = dark ? 0.28 : 0.91;
    const engine::Color textColor = engine::Color::grey(grey(), 0.8);
    options_ = OptionBlock{};
    const double blockTop = std::max(cursor_, 65.0);
    options_.top = blockTop + 8 * s_;

    auto topLine = display().newLine(content_, 0, options_.top, 320, options_.top);
    topLine.setStrokeColor(engine::Color::grey(lineGrey, dark ? 1 : 0.2));
    topLine.setStrokeWidth(1);

    const int count = optionCount(record);
    const double base = count == 2 ? 49.2 : 41;
    const double baseHeight = s_ > 1 ? base * std::sqrt(s_) : base * s_;
    const double textSize = fontSize_ * 0.92;
    PictureFolders folders;
    folders.desktop = context_.isDesktop();
    folders.grelvish = context_.config.edition == Edition::Grelvish;
    const engine::Host& host = context_.runtime.host();
    auto exists = [&host](const std::string& file) { return host.loadImage(file).has_value(); };

    std::map<int, engine::Line> bottomLines;
    for (int index = 1; index <= count; ++index) {
        const std::string& optionText = **record.option(optionLetter(index));
        OptionRow row;
        row.storedIndex = index;
        row.group = display().newGroup(content_);
        double h = baseHeight;

        engine::TextOptions textOptions;
        textOptions.text = optionText;
        textOptions.width = 281;
        textOptions.fontSize = textSize;
        row.text = display().newText(row.group, textOptions);
        row.text.setAnchor(0, 0.5);
        row.text.setPosition(30, h / 2);
        row.text.setFillColor(textColor);

        if (auto fraction = stackedFraction(optionText)) {
            row.text.setText("");
            h = h * (fontSize_ / 16) + 16;
            const double middle = h / 2;
            auto part = [&](const std::string& text) {
                engine::TextOptions options;
                options.text = text;
                options.fontSize = textSize;
                auto shown = display().newText(row.group, options);
                shown.setAnchor(0, 0.5);
                shown.setFillColor(textColor);
                return shown;
            };
            auto numerator = part(fraction->numerator);
            auto denominator = part(fraction->denominator);
            numerator.setPosition(40, middle - (numerator.height() / 2 + 2 * s_));
            denominator.setPosition(40, middle + denominator.height() / 2 + 2 * s_);
            const double wider = std::max(numerator.width(), denominator.width());
            auto& narrower = numerator.width() < denominator.width() ? numerator : denominator;
            narrower.setX(40 + (wider - narrower.width()) / 2);
            const double barY = (numerator.y() + denominator.y()) / 2;
            auto bar = display().newLine(row.group, 35, barY, 40 + wider + 5, barY);
            bar.setStrokeColor(textColor);
            bar.setStrokeWidth(fontSize_ / 16);
            row.text.setY(barY);
        } else if (h < row.text.height() + 16) {
            h = row.text.height() + 16;
            row.text.setY(h / 2);
        }
        row.textCentre = row.text.y();
        double bottom = row.textCentre + h / 2;

        if (auto file = lookupOptionPicture(record.N.value_or(""), optionLetter(index), folders, exists)) {
            auto natural = host.loadImage(*file);
            if (natural && natural->width > 0) {
                PictureSize size = fitPicture(natural->width, natural->height, kOptionPictureLimits, s_);
                auto picture = display().newImage(row.group, *file, size.width, size.height);
                picture.setAnchor(0, 0);
                const bool textless = optionText.empty() || optionText == " ";
                if (textless) {
                    if (size.height > h / 1.5) {
                        picture.setPosition(33, 10 * s_);
                        bottom = 10 * s_ + size.height + 8 * s_;
                    } else {
                        picture.setPosition(33, h / 2 - size.height / 2);
                    }
                } else {
                    picture.setPosition(33, bottom);
                    bottom = bottom + size.height + 10 * s_;
                }
            }
        }
        auto line = display().newLine(row.group, 1, bottom, 319, bottom);
        line.setStrokeColor(engine::Color::grey(lineGrey));
        line.setStrokeWidth(1);
        bottomLines[index] = line;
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
        options_.buttons.push_back(row.button);
        options_.rows[index] = row;
    }

    // Display order: each row moves to its slot and takes the slot's letter.
    const OptionSequence& sequence = optionSequence_[static_cast<std::size_t>(position_ - 1)];
    double y = options_.top;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        OptionRow& row = options_.rows[sequence[k]];
        row.group.setY(y);
        engine::TextOptions label;
        label.text = std::string("(") + optionLetter(static_cast<int>(k) + 1) + ")";
        label.fontSize = 11.5;
        label.x = 16;
        label.y = y + row.textCentre;
        auto shown = display().newText(content_, label);
        shown.setFillColor(engine::Color::grey(grey()));
        y += row.height;
    }
    options_.bottom = y;

    auto upper = display().newImage(content_, "images/lineShadow.png", 320, 4 * s_);
    upper.setAlpha(0.08);
    upper.setPosition(160, options_.top - 2 * s_);
    auto lower = display().newImage(content_, "images/lineShadow.png", 320, 4 * s_);
    lower.setAlpha(0.08);
    lower.setYScale(-1);
    lower.setPosition(160, options_.bottom + 2 * s_);
    if (sequence.empty()) {
        lower.setVisible(false);
    } else if (!dark) {
        bottomLines[sequence.back()].setAlpha(0.2);
    }
}

void QuizScene::tapOption(int storedIndex) {
    const QuestionRecord& record = question();
    if (hasReply(repliedOptions_, position_)) {
        // An answered English option looks its whole text up; the row's text holds no letter label.
        const std::string& text = **record.option(optionLetter(storedIndex));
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
        std::sort(selected_.begin(), selected_.end());
        markOption(storedIndex, OptionMark::selection);
    }
    redrawSubmitButton();
}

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
