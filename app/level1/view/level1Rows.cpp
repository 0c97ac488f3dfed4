/*
 * Draws one table row at a time: label, second line, heart and note counts, and then either the
 * star percentage or, for the user's own banks, an edit button. The table asks for rows by an
 * index from 1, where 1 is all papers and 2 the first visible paper; the figures counted when the
 * scene was built supply the numbers. Drawing has side effects as well: star figures go into the
 * shared state, and row 1 can also write them to a file. Presses on the figures go to the scene's
 * press handlers.
 */
#include "app/StoredKeys.h"
#include "app/level1/PaperChoices.h"
#include "app/level1/UserBankRows.h"
#include "app/level1/view/level1Scene.h"
#include "app/level1/view/userBankMenu.h"
#include "app/lib/FitText.h"
#include "app/lib/view/saveProgress.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace app {

namespace {

const engine::Color kGold = engine::Color::bytes(246, 204, 98);
constexpr double kFigureFontSize = 12;
constexpr double kDetailFontSize = 12.3;
constexpr double kShrinkStep = 0.5;
constexpr int kShrinkSteps = 10;
constexpr double kDarkFigureAlpha = 0.82;

void shrinkWhileWider(const engine::Text& text, double maxWidth) {
    // The text itself serves as the measure: each size is set on it before its width is read, and
    // the size returned is set last.
    text.setFontSize(shrinkFontSize(text.fontSize(), kShrinkStep, kShrinkSteps, [&](double size) {
        text.setFontSize(size);
        return text.width() > maxWidth;
    }));
}

void setRowScalar(RowFigures& figures, int row, double value) {
    // Rows may come in any order, so the gap is filled with 0. Row 4 in an empty list makes 5
    // slots, with 0 to 3 left at 0.
    if (figures.byRow.size() <= static_cast<std::size_t>(row))
        figures.byRow.resize(static_cast<std::size_t>(row) + 1, 0);
    figures.byRow[static_cast<std::size_t>(row)] = value;
}

// The nearly transparent button over a row's figure, so the figure can be pressed on its own.
// At rest it draws no picture: the button face image/no.png, even faint, shows as a grey box on
// the dark theme. Pressed it shows the pressed face.
engine::Button figureButton(engine::Runtime& runtime, const engine::Group& row, int index, double x, double y,
                            double width, double height,
                            std::function<void(const engine::ButtonEvent&)> onEvent = {}) {
    engine::ButtonOptions options;
    options.onEvent = std::move(onEvent);
    options.id = std::to_string(index);
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = height;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = engine::Color{1, 1, 1, 0};
    options.fillColorOver = engine::Color{1, 1, 1, 0};
    options.overFile = "image/no1.png";
    engine::Button button = engine::newButton(runtime, row, options);
    button.setAlpha(0.11);
    return button;
}

} // namespace

void Level1Scene::drawRow(const engine::RowRenderEvent& event) {
    auto& state = context_.state;
    auto counts = rowCounts(figures_, event.index);
    if (!counts)
        return;
    const bool ownBanks = listsOwnBanks(state);
    // This row has no height in the own banks' list, so there is nothing to draw, but its star
    // figures are still recorded.
    if (ownBanks && event.index == 1)
        return recordStarFigures(event.index, *counts);

    const int remembered =
        rememberedRow(context_.tables.readTableFile(keys::kSelect2File), rememberedRowKey(state));
    // Once a quiz has started select2 holds its label, which a late row must not undo.
    if (std::holds_alternative<int>(state.select2))
        state.select2 = remembered;
    // The remembered row counts from 0: a remembered 2 is the row with index 3.
    if (event.index == remembered + 1) {
        engine::DisplayObject highlight =
            context_.runtime.display().newRect(event.row, 160, event.height / 2, 320, event.height);
        highlight.setFillColor(isDark(state) ? engine::Color{0.4, 0.55, 0.65, 0.18}
                                             : themeColor(state, 0.15));
    }

    drawLabels(event, *counts);
    drawCount(event, counts->hearts, 260, true);
    // Notes stand at 220 to the left of the hearts, or take their place at 260 when there are
    // none.
    drawCount(event, counts->notes, counts->hearts != 0 ? 220 : 260, false);
    if (ownBanks) {
        // An own bank's row has its menu where the stars would be.
        recordStarFigures(event.index, *counts);
        userBanks::addBankEditButton(context_, event.row, event.height, view(),
                                     listed_.visiblePapers[static_cast<std::size_t>(event.index - 2)],
                                     rowTapLockSetter());
    } else {
        drawStars(event, *counts);
    }

    engine::Line separator =
        context_.runtime.display().newLine(event.row, 0, event.height - 0.5, 320, event.height - 0.5);
    separator.setStrokeColor(engine::Color::grey(isDark(state) ? 0.28 : 0.91));
    separator.setStrokeWidth(1);
}

void Level1Scene::drawLabels(const engine::RowRenderEvent& event, const RowCounts& counts) {
    const auto& state = context_.state;
    auto& display = context_.runtime.display();
    // The text is the opposite of the background: 1 gives 0, black on white, and 0 gives 1, white
    // on black.
    const double grey = std::abs(1 - state.mainBgColor);
    const bool paperRow = event.index > 1;

    engine::TextOptions options;
    options.text =
        paperRow ? paperRowLabel(listed_.visiblePapers[static_cast<std::size_t>(event.index - 2)], state)
                 : std::string(allPapersLabel(state));
    options.x = 10;
    options.y = event.height / 2;
    options.fontSize = state.rowLabelSize * 0.88;
    engine::Text label = display.newText(event.row, options);
    label.setAnchorX(0);
    label.setFillColor(engine::Color::grey(grey, 0.72));
    // Labels start at 10, so 220 lets them reach 230. With both figures shown the second limit
    // ends them at 195, before the note figure centred at 220.
    shrinkWhileWider(label, 220);
    if (counts.hearts != 0 && counts.notes != 0)
        shrinkWhileWider(label, 185);

    if (paperRow)
        drawSecondLine(event, label);
}

// A bank row with a share code shows it under its label; the desktop build names every other
// paper's key there, for the data tools.
void Level1Scene::drawSecondLine(const engine::RowRenderEvent& event, const engine::Text& label) {
    const auto& state = context_.state;
    const PaperEntry& paper = listed_.visiblePapers[static_cast<std::size_t>(event.index - 2)];
    engine::TextOptions second;
    // An empty code counts as none: such a row falls through to the paper key on desktop and gets
    // no second line elsewhere.
    if (isCustomSubject(state) && paper.code && !paper.code->empty())
        second.text = shareCodeLine(*paper.code);
    else if (context_.isDesktop())
        second.text = paper.P.value_or("");
    else
        return;
    second.x = 10;
    second.y = event.height * 0.8;
    second.fontSize = state.rowLabelSize * 0.58;
    engine::Text key = context_.runtime.display().newText(event.row, second);
    key.setAnchorX(0);
    key.setFillColor(engine::Color::grey(std::abs(1 - state.mainBgColor), 0.288));
    // Only a row with a second line moves its label up. At a height of 49 the label is at 19.6 and
    // the second line at 39.2.
    label.setY(event.height * 0.4);
}

void Level1Scene::drawCount(const engine::RowRenderEvent& event, int count, double textX, bool isHeart) {
    if (count == 0)
        return;
    const auto& state = context_.state;
    auto& display = context_.runtime.display();
    const bool dark = isDark(state);
    const double s = context_.s();

    engine::TextOptions options;
    options.text = "x" + std::to_string(count);
    options.x = textX;
    options.y = event.height / 2;
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = kFigureFontSize;
    engine::Text text = display.newText(event.row, options);
    text.setFillColor(themeColor(state));
    // The icon follows the text's width. A text 14 wide at 260 begins at 253, which puts the
    // icon's centre at 243.
    const double textLeft = textX - text.width() / 2;

    engine::DisplayObject icon =
        isHeart ? display.newImage(event.row, "images/heart1.png", 24.5, 20.58 * s)
                : display.newImage(event.row, "lib/notebook/note2.png", 14.56, 14.56 * s);
    icon.setPosition(textLeft - 10, event.height / 2 + (isHeart ? 0.5 : 0));
    icon.setFillColor(themeColor(state));
    if (dark) {
        text.setAlpha(kDarkFigureAlpha);
        if (isHeart)
            icon.setAlpha(kDarkFigureAlpha);
    }
    const auto kind = isHeart ? markPopups::CountKind::hearts : markPopups::CountKind::notes;
    // 40 wide around textX - 7: 233 to 273 for a text at 260 and 193 to 233 for one at 220, so the
    // two buttons meet without overlapping.
    figureButton(context_.runtime, event.row, event.index, textX - 7, event.height / 2, 40, rowHeight_ - 0.5,
                 [this, kind, row = event.row, index = event.index, hintX = isHeart ? 150 : textX - 110](
                     const engine::ButtonEvent& press) { onCountPress(kind, press, row, index, hintX); });
}

void Level1Scene::drawStars(const engine::RowRenderEvent& event, const RowCounts& counts) {
    const auto& state = context_.state;
    auto& display = context_.runtime.display();
    const bool dark = isDark(state);
    const double s = context_.s();
    recordStarFigures(event.index, counts);

    engine::TextOptions options;
    options.text = std::to_string(starPercent(counts.stars, counts.starMaximum)) + "%";
    options.x = 314;
    options.y = event.height / 2;
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = kFigureFontSize;
    engine::Text percent = display.newText(event.row, options);
    percent.setAnchorX(1);
    percent.setFillColor(kGold);
    shrinkWhileWider(percent, 26);

    engine::DisplayObject star = display.newImage(event.row, starIconFile(context_.keys), 16, 16 * s);
    // Placed by the percentage's left edge. A text 26 wide begins at 288, so the star is centred
    // at 275 and ends at 283.
    star.setPosition(314 - percent.width() - 13, event.height / 2 - 0.3);
    if (dark) {
        percent.setAlpha(kDarkFigureAlpha);
        star.setAlpha(kDarkFigureAlpha);
    }

    // While the figure is held, the stars earned over the stars to earn show under it.
    auto detail = std::make_shared<engine::Text>();
    // The listener outlives this method, so it keeps the row, texts and icon by value; detail is
    // shared so that the text made on began can be found again on ended.
    auto showDetail = [this, row = event.row, index = event.index, height = event.height, percent, star, dark,
                       detail,
                       text = std::to_string(counts.stars) + "/" +
                              std::to_string(counts.starMaximum)](const engine::ButtonEvent& press) {
        // The lock test matches onStarPress, so no detail appears for a press that is ignored
        // there; the test on detail prevents a second text.
        if (press.phase == engine::TouchPhase::began && !rowTapLock_ && !*detail) {
            engine::TextOptions options;
            options.text = text;
            options.x = 313;
            options.y = height * 0.75;
            options.font = std::string(engine::kSystemFontBold);
            options.fontSize = kDetailFontSize;
            *detail = context_.runtime.display().newText(row, options);
            detail->setAnchorX(1);
            detail->setFillColor(kGold);
            if (dark)
                detail->setAlpha(kDarkFigureAlpha);
            shrinkWhileWider(*detail, 40);
            // Moves the percentage and star up to make room: at a height of 49 the percentage goes
            // from 24.5 to 14.7, with the detail at 36.75.
            percent.setY(height * 0.3);
            star.setY(height * 0.3 - 0.3);
        } else if (press.phase == engine::TouchPhase::ended || press.phase == engine::TouchPhase::cancelled) {
            detail->removeSelf();
            *detail = {};
            percent.setY(height / 2);
            star.setY(height / 2 - 0.3);
        }
        // Comes last, so the row is back in its resting state before ended opens the popup.
        onStarPress(press, row, index);
    };
    figureButton(context_.runtime, event.row, event.index, 296, event.height / 2, 48, rowHeight_,
                 std::move(showDetail));
}

void Level1Scene::recordStarFigures(int row, const RowCounts& counts) {
    auto& state = context_.state;
    setRowScalar(state.gameoverStarCount, row, counts.stars);
    setRowScalar(state.gameoverStarCountAll, row, counts.starMaximum);
    // The record is made from the whole list at once, so writing it with row 1 is enough; further
    // rows only fill the state.
    if (row != 1)
        return;
    if (auto name = starCountFileName(state))
        context_.tables.writeTableFile(starCountRecord(listed_.visiblePapers, figures_), *name);
}

} // namespace app
