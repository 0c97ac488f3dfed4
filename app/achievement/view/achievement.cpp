/*
 * Builds the achievements page. `build` saves the usage time, reads the two answer counters and
 * puts all three into one array of row values. That array drives both the picture and the stored
 * reward sum, so the two agree. Each row is a band in the scroll list with a title line, then
 * tracks, circles and chips, placed by `circleX` across and by offsets from the band's top down.
 * Heights and vertical offsets are scaled by s, widths are not.
 */
#include "app/achievement/view/achievement.h"

#include "app/StoredKeys.h"
#include "app/achievement/Milestones.h"
#include "app/lib/usageTime.h"
#include "app/lib/view/PageScene.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/saveProgress.h"
#include "app/view/Theme.h"
#include "engine/widgets/ScrollView.h"

#include <string>

namespace app {

namespace {

using achievement::kMilestones;
using achievement::MilestoneRow;

constexpr std::string_view kName = "achievement";
constexpr std::string_view kTitle = "成就獎勵";

// Heights are times s.
constexpr double kRowPitch = 170;
// The band's share of the row pitch. The rest is split evenly above and below, so 170 leaves a
// band of 149.6 with 10.2 free on either side, times s.
constexpr double kBandShare = 0.88;
constexpr double kTitleLine = 22; // band top to the title line
constexpr double kSeparator = 42;
constexpr double kCircleLine = 82;
constexpr double kChipLine = 120;
constexpr double kCirclePitch = 63;
constexpr double kCircleSize = 25;
constexpr double kTrackHeight = 6;
constexpr double kChipWidth = 48;
constexpr double kChipHeight = 20;
constexpr double kChipStar = 14;
constexpr double kTextSize = 14;
constexpr double kNumberSize = 13.3;
constexpr double kNumberRoom = 0.79; // of the circle
constexpr double kShrinkStep = 0.3;
constexpr int kShrinkSteps = 20;

// The centre of the k-th circle, k from 1. The third stands at 160 and the others one pitch apart:
// 34, 97, 160, 223, 286. Tracks and chips use it too, so they stay aligned with the circles.
double circleX(int k) {
    return 160 + kCirclePitch * (k - 3);
}

// Nothing but the list is kept between calls: the rows are drawn once from the values `build`
// read, and the add methods put their objects into the list's content. `list_` must therefore be
// set before `addRow` runs.
class AchievementScene : public PageScene {
  public:
    explicit AchievementScene(AppContext& context) : PageScene(context, std::string(kName)) {}

  private:
    void build() override;
    void addRow(std::size_t row, double value, double top);
    void addTitleLine(std::size_t row, double value, double y);
    void addMilestone(std::size_t row, int k, double value, double y);
    void addChip(std::size_t row, int k, bool reached, double y);
    engine::Text addText(std::string text, double size, bool bold);

    engine::ScrollView list_;
};

void AchievementScene::build() {
    AppState& state = context_.state;
    state.previousPage = "setting";
    const engine::Group group = view();
    const double s = context_.s();

    const double right = context_.keys.readNumber(keys::kSumRightNum).value_or(0);
    const double all = context_.keys.readNumber(keys::kSumAllNum).value_or(0);
    // The hours come from the total this call returns, so the row shows the same usage that was
    // just saved.
    const double usage =
        saveUsageTime(context_.keys, state.sumUsedTime, context_.runtime.clock().millisSinceLaunch());
    // Rows and values are paired by index alone, so this order must follow `kRows`. Swapping the
    // last two would measure right answers against the milestones for answers given.
    const achievement::RowValues values{achievement::hoursOfUse(usage), right, all};

    engine::ScrollViewOptions listOptions;
    listOptions.top = state.topBgY0 + state.topBgY;
    // The list takes what remains of a page 480 high between the title bar and the bottom strip.
    listOptions.height = 480 - state.bottomHeight - listOptions.top;
    list_ = engine::newScrollView(context_.runtime, group, listOptions);
    for (std::size_t row = 0; row < achievement::kRows.size(); ++row)
        addRow(row, values[row], static_cast<double>(row) * kRowPitch * s);
    // Three whole pitches, 510 times s, so the gap below the last band can be scrolled into view
    // like the others.
    list_.setScrollHeight(static_cast<double>(achievement::kRows.size()) * kRowPitch * s);

    // A new sum replaces the old one, so visits never add up.
    context_.keys.writeKey(keys::kRewardStarNum, achievement::rewardSum(values));

    addTopBar(context_, kTitle, 160, group);
    addBackToPreviousPage(group);
}

void AchievementScene::addRow(std::size_t row, double value, double top) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const bool dark = isDark(context_.state);
    const double bandHeight = kRowPitch * kBandShare * s;
    const double bandTop = top + (kRowPitch * s - bandHeight) / 2;
    engine::DisplayObject band =
        display.newRect(list_.content(), 160, bandTop + bandHeight / 2, 320, bandHeight);
    // White in both themes; in the dark one it is laid on at 0.15 so that the page's background
    // shows through.
    band.setFillColor(engine::Color::grey(1, dark ? 0.15 : 1));

    addTitleLine(row, value, bandTop + kTitleLine * s);
    const double separatorY = bandTop + kSeparator * s;
    engine::Line separator = display.newLine(list_.content(), 20, separatorY, 300, separatorY);
    separator.setStrokeColor(dark ? themeBackground(context_.state.mainBgColor) : engine::Color::grey(0.87));

    const double circleY = bandTop + kCircleLine * s;
    const MilestoneRow& milestones = achievement::kRows[row];
    // One track fewer than circles, each running from centre to centre. They are drawn in a loop
    // of their own before the circles, which then cover the track ends.
    for (int k = 1; k < kMilestones; ++k) {
        engine::DisplayObject track = display.newRect(list_.content(), circleX(k) + kCirclePitch / 2, circleY,
                                                      kCirclePitch, kTrackHeight * s);
        track.setFillColor(engine::Color::grey(0.5, 0.22));
        // With 175 right answers the first track, from 100 to 250, is half full: 31.5 of its 63.
        const double fill = achievement::trackFill(milestones, k, value) * kCirclePitch;
        engine::DisplayObject filled =
            display.newRect(list_.content(), circleX(k), circleY, fill, kTrackHeight * s);
        filled.setId("fill" + std::to_string(row + 1) + "-" + std::to_string(k));
        // Anchored at its left edge, the bar grows rightwards from circle k. With a centre anchor
        // it would spread to both sides of that circle.
        filled.setAnchor(0, 0.5);
        filled.setFillColor(themeColor(context_.state, 0.5));
    }
    for (int k = 1; k <= kMilestones; ++k) {
        addMilestone(row, k, value, circleY);
        addChip(row, k, achievement::reached(value, milestones.milestones[static_cast<std::size_t>(k - 1)]),
                bandTop + kChipLine * s);
    }
}

void AchievementScene::addTitleLine(std::size_t row, double value, double y) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const MilestoneRow& milestones = achievement::kRows[row];
    engine::DisplayObject icon = display.newImage(list_.content(), milestones.icon, 22, 22 * s);
    icon.setPosition(32, y);

    engine::Text title = addText(std::string(milestones.title), kTextSize, true);
    title.setAnchor(0, 0.5);
    title.setPosition(48, y);
    title.setFillColor(engine::Color::grey(0.625));

    engine::Text shown = addText(achievement::valueText(value, milestones.unit), kTextSize, true);
    shown.setId("value" + std::to_string(row + 1));
    shown.setAnchor(1, 0.5);
    shown.setPosition(300, y);
    shown.setFillColor(themeColor(context_.state));
}

void AchievementScene::addMilestone(std::size_t row, int k, double value, double y) {
    // k counts from 1 as in the ids, the arrays from 0, hence the k - 1 here and for the rewards.
    const double milestone = achievement::kRows[row].milestones[static_cast<std::size_t>(k - 1)];
    const bool reached = achievement::reached(value, milestone);
    const std::string place = std::to_string(row + 1) + "-" + std::to_string(k);
    engine::DisplayObject circle = context_.runtime.display().newImage(
        list_.content(), "images/circle.png", kCircleSize, kCircleSize * context_.s());
    circle.setId("milestone" + place);
    circle.setPosition(circleX(k), y);
    circle.setFillColor(reached ? themeColor(context_.state) : engine::Color::grey(0.85));

    engine::Text number = addText(engine::KeyStore::textFromNumber(milestone), kNumberSize, false);
    number.setId("milestoneNumber" + place);
    number.setPosition(circleX(k), y);
    number.setFillColor(reached ? engine::Color::grey(1) : engine::Color::grey(0.4, 0.8));
    // Shrinks the number until it fits into 19.75, which is 0.79 of the circle. The step count
    // bounds the loop: the size drops by 6 at most, from 13.3 to 7.3, even if the text is still
    // too wide then.
    for (int step = 0; step < kShrinkSteps && number.width() > kCircleSize * kNumberRoom; ++step)
        number.setFontSize(number.fontSize() - kShrinkStep);
}

void AchievementScene::addChip(std::size_t row, int k, bool reached, double y) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const bool dark = isDark(context_.state);
    const double x = circleX(k);
    engine::DisplayObject chip =
        display.newRoundedRect(list_.content(), x, y, kChipWidth, kChipHeight * s, kChipHeight * s / 2);
    chip.setFillColor(engine::Color::grey(dark ? 0.2 : 1));
    chip.setStrokeColor(themeColor(context_.state, dark ? 0.2 : 0.3));
    chip.setStrokeWidth(1);

    // Created before the star because its measured width decides where the pair begins. Its final
    // position is set at the end.
    engine::Text reward =
        addText(std::to_string(achievement::kRewards[static_cast<std::size_t>(k - 1)]), 12, false);
    reward.setId("reward" + std::to_string(row + 1) + "-" + std::to_string(k));
    reward.setFillColor(engine::Color::grey(dark ? 0.7 : 0.4));
    reward.setAlpha(reached ? 1 : 0.7);

    // The star and the number centred together on the chip.
    const double left = x - (kChipStar + 2 + reward.width()) / 2;
    engine::DisplayObject star =
        display.newImage(list_.content(), starIconFile(context_.keys), kChipStar, kChipStar * s);
    star.setId("chipStar" + std::to_string(row + 1) + "-" + std::to_string(k));
    // For a number 16 wide the pair takes 14 + 2 + 16 = 32 and begins at x - 16. The star's centre
    // is then x - 9 and the number starts at x.
    star.setPosition(left + kChipStar / 2, y);
    if (!reached) {
        star.setEffect(engine::FillEffect::grayscale);
        star.setAlpha(0.9);
    }
    list_.content().insert(reward);
    reward.setAnchor(0, 0.5);
    reward.setPosition(left + kChipStar + 2, y);
}

// Adds a text to the list's content, so it scrolls with the rows. Position and colour are left to
// the caller, and without `bold` the font option keeps its default.
engine::Text AchievementScene::addText(std::string text, double size, bool bold) {
    engine::TextOptions options;
    options.text = std::move(text);
    options.fontSize = size;
    if (bold)
        options.font = std::string(engine::kSystemFontBold);
    return context_.runtime.display().newText(list_.content(), options);
}

} // namespace

std::unique_ptr<engine::Scene> makeAchievement(AppContext& context) {
    return std::make_unique<AchievementScene>(context);
}

} // namespace app
