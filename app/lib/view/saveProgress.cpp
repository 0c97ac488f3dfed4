/*
 * Records an answer in the stars table and draws the resulting row. The row has two layers, greyed
 * places below and the held stars in colour on top, and viewState.lastStarRow keeps it so that the
 * next call can remove it.
 */
#include "app/lib/view/saveProgress.h"

#include "app/StoredKeys.h"
#include "app/lib/questionMarks.h"
#include "app/view/Theme.h"

namespace app {

namespace {

constexpr int kStarIcons = 31;
constexpr double kStarSize = 17.5;
constexpr double kPopScale = 1.3;
constexpr double kPopTime = 500;

int starType(const engine::KeyStore& keys) {
    // A stored number outside 0 to 30 falls back to 0, which keeps the picture names within star1
    // to star61.
    double value = keys.readNumberOr(keys::kStarType, 0);
    if (value < 0 || value >= kStarIcons)
        return 0;
    return static_cast<int>(value);
}

// Places count from 1: the first is centred at 20.4, the fifth at 106.
double placeX(int place) {
    return 21.4 * place - 1;
}

} // namespace

std::string starIconFile(const engine::KeyStore& keys) {
    return "images/star" + std::to_string(2 * starType(keys) + 1) + ".png";
}

int add(AppContext& context, std::string_view N, double result, const engine::Group& group, double y) {
    AppState& state = context.state;
    auto& display = context.runtime.display();
    context.viewState.lastStarRow.removeSelf();
    context.viewState.lastStarRow = display.newGroup(group);

    marks::MarkTable table = marks::loadMarks(context.documents, marks::MarkFile::stars);
    int change = 0;
    if (result != 0) {
        // The answer is applied to a copy, adopted only once it is written, so a failed write
        // leaves both the row and the returned change at the old state.
        marks::MarkTable changed = table;
        change = marks::applyAnswer(changed, N, result);
        // Written also when nothing changed, so the file exists from the first answer on.
        if (marks::saveMarks(context.documents, changed, marks::MarkFile::stars))
            table = std::move(changed);
        else
            change = 0;
    }

    const double s = context.s();
    const std::string icon = starIconFile(context.keys);
    const double placeAlpha = isDark(state) ? 0.35 : (starType(context.keys) == 0 ? 0.6 : 0.4);
    for (int place = 1; place <= marks::kMaxStars; ++place) {
        engine::DisplayObject star =
            display.newImage(context.viewState.lastStarRow, icon, kStarSize, kStarSize * s);
        star.setPosition(placeX(place), y);
        star.setEffect(engine::FillEffect::grayscale);
        star.setAlpha(placeAlpha);
    }
    // Counted after the save, so a star just won is included.
    const int held = marks::starCount(table.entry(N));
    for (int place = 1; place <= held; ++place) {
        engine::DisplayObject star =
            display.newImage(context.viewState.lastStarRow, icon, kStarSize, kStarSize * s);
        star.setPosition(placeX(place), y);
        // After a right answer all held stars, not just the new one, start at 1.3 times their size
        // and shrink back.
        if (result > 0) {
            star.setScale(kPopScale, kPopScale);
            engine::TransitionOptions pop;
            pop.time = kPopTime;
            context.runtime.transitions().to(star, {{"xScale", 1}, {"yScale", 1}}, pop);
        }
    }
    return change;
}

} // namespace app
