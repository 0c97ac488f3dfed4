/*
 * Draws the home scene for editions with few banks a subject: header, title, a scrolling list of
 * cards, header buttons and, for one subject, a promotion pop-up. The title step loads the chosen
 * subject into the shared state, and the steps after it build the book list and find the bank to
 * mark from that. Each card is drawn at a 1-based position that also selects its picture, its star
 * record and the bank its touch area opens. The finished list goes back to the scene, which sets
 * its scroll position.
 */
#include "app/level0/view/examHome.h"

#include "app/StoredKeys.h"
#include "app/level0/ExamCards.h"
#include "app/level0/LastBank.h"
#include "app/level0/Promotion.h"
#include "app/level0/StarProgress.h"
#include "app/level0/view/homeParts.h"
#include "app/level0/view/promotionPopup.h"
#include "app/lib/quizlist/CorrectionFiles.h"
#include "app/view/Theme.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using engine::Color;
using home::kDarkCardColor;
using home::kDarkMarkColor;
using home::kNameLeft;
using home::kTitleSize;

constexpr double kTitleLeft = 25;
constexpr double kCardWidth = 298;
constexpr double kCardHeight = 85; // × s
constexpr double kCardPitch = 97;  // × s
// Centre of the first card. With s at 1 it spans 46.5 to 131.5, and the pitch of 97 leaves 12
// between one card and the next.
constexpr double kCardFirstY = 89; // × s
constexpr double kNameWrap = 230;
constexpr double kSubtitleWrap = 170;
constexpr double kPictureX = 268;
constexpr double kTrackLeft = 241;
constexpr double kTrackWidth = 52;
// A stub bar is covered from 5 % of the track on, over 30 % of it.
constexpr double kStubCoverLeft = kTrackLeft + 0.05 * kTrackWidth;
// The cover runs from x 243.6 to 259.2, that is 241 + 2.6 and 15.6 further.
constexpr double kStubCoverWidth = 0.3 * kTrackWidth;
constexpr double kSettingsX = 288;
constexpr double kSubjectX = 250;

// Lives only for one draw() call. A callback that outlasts the drawing must therefore capture the
// context, never this object.
class ExamHome {
  public:
    ExamHome(AppContext& context, const engine::Group& view) : context_(context), view_(view) {}

    engine::ScrollView draw();

  private:
    bool dark() const { return isDark(context_.state); }
    double s() const { return context_.s(); }

    void drawHeader(double headerHeight);
    void drawTitle();
    void drawCard(int index, const BankEntry& bank, bool marked);
    void drawPicture(int index, double y, double height);
    void drawProgress(int index, double y);
    void drawHeaderButtons();
    void offerPromotion();

    AppContext& context_;
    engine::Group view_;
    engine::ScrollView list_;
};

engine::ScrollView ExamHome::draw() {
    auto& state = context_.state;
    const double headerHeight = 156 * s() + state.topBgY0;
    drawHeader(headerHeight);
    // Must come before the book list: it reads state.select0 from the key store, and the list, the
    // last-bank lookup and the promotion check all depend on it.
    drawTitle();

    state.rowLabelSize = 16;
    state.bookList = examBookList(state.editionRecord.input_level0ccc, state.select0);
    list_ = home::newBankList(context_, view_, state.topBgY0 + state.topBgY);
    // The method carries on after asking for the subject menu. The loop then draws no card, and
    // the caller still receives a list it can scroll.
    if (state.bookList.empty())
        context_.runtime.scenes().gotoScene("covermenu");

    // Read once before the loop, so the file is not read again for each card.
    const auto lastBank = lastBankOf(context_.tables.readTableFile(keys::kSelect1File), state.select0);
    const int count = static_cast<int>(state.bookList.size());
    // Positions count from 1, as in state.select11 and the picture names; only the vector access
    // subtracts 1.
    for (int i = 1; i <= count; ++i) {
        const BankEntry& bank = state.bookList[static_cast<std::size_t>(i - 1)];
        // An entry without a name is never marked, because an empty optional does not equal a
        // string.
        drawCard(i, bank, lastBank && bank.C == *lastBank);
    }
    home::addListEnd(context_, list_, count);

    drawHeaderButtons();
    home::countVisit(context_, view_);
    if (state.select0 == kQuillomar)
        offerPromotion();
    return list_;
}

void ExamHome::drawHeader(double headerHeight) {
    home::drawBackground(context_, view_, 0.05, headerHeight);
    // Rings sitting on the band's bottom edge.
    const double ringsHeight = 85 * s();
    auto rings = context_.runtime.display().newImage(view_, "images/level0Circle.png", 170, ringsHeight);
    if (rings) {
        // With s at 1 and a header of 156 the centre is 103.5, so the rings end at 146, just where
        // the band drawn by drawBackground ends.
        rings.setPosition(160, -10 * s() + headerHeight - ringsHeight / 2);
        rings.setAlpha(dark() ? 0.049 : 0.35);
    }
}

void ExamHome::drawTitle() {
    auto& state = context_.state;
    state.select0 = context_.keys.readKey(keys::kSelect0);
    engine::TextOptions title;
    title.text = state.select0;
    title.x = kTitleLeft;
    title.y = state.topBgY0 + 0.75 * state.topBgY;
    title.fontSize = kTitleSize;
    title.font = std::string(engine::kSystemFontBold);
    engine::Text text = context_.runtime.display().newText(view_, title);
    text.setAnchorX(0);
    text.setFillColor(1, 1, 1);
}

// Stacks shadow, card, touch area, texts, picture and bar around the centre line y. For index 2
// with s at 1, y is 186: the name sits at 169, the subtitle at 203 and the bar at 211.5.
void ExamHome::drawCard(int index, const BankEntry& bank, bool marked) {
    const auto& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    const double y = kCardFirstY * s() + kCardPitch * (index - 1) * s();
    const double height = kCardHeight * s();

    home::drawCardShadow(context_, content, y, dark() ? 0.2 : 1);

    auto card = display.newRoundedRect(content, 160, y, kCardWidth, height, 14);
    card.setId("card");
    card.setFillColor(dark() ? kDarkCardColor : Color::grey(state.mainBgColor));
    // The bank last chosen gets a ring of the theme colour brightened; the others one of white.
    card.setStrokeWidth(dark() ? 2 : 2.4);
    // Capped at 1, the top of the colour range: 0.5 becomes 0.65, while 0.9 would give 1.17 and
    // becomes 1.
    const auto bright = [](double component) { return std::min(component * 1.3, 1.0); };
    if (dark())
        card.setStrokeColor(marked ? kDarkMarkColor : kDarkCardColor);
    else
        card.setStrokeColor(marked ? Color{bright(state.rgb1), bright(state.rgb2), bright(state.rgb3), 1}
                                   : Color::grey(1));

    // Drawn before the name, so that the pressed tint lies under the texts.
    home::drawCardTouch(context_, list_, index, y, kCardWidth, height);
    home::drawCardName(context_, content, bank.C.value_or(""), y - 0.2 * height, kNameWrap,
                       state.rowLabelSize * 1.2);
    drawPicture(index, y, height);

    if (bank.subtitle) {
        engine::TextOptions sub;
        sub.text = *bank.subtitle;
        sub.x = kNameLeft;
        sub.y = y + 0.2 * height;
        sub.width = kSubtitleWrap;
        sub.fontSize = state.rowLabelSize * 0.65;
        engine::Text subtitle = display.newText(content, sub);
        subtitle.setAnchorX(0);
        // Takes the grey opposite to the background: 0.9 gives 0.1, and 0.1 gives 0.9.
        subtitle.setFillColor(Color::grey(std::abs(1 - state.mainBgColor), 0.65));
    }
    drawProgress(index, y + 0.3 * height);
}

void ExamHome::drawPicture(int index, double y, double height) {
    // Each position has its own picture, drawn at half its natural size.
    auto picture =
        context_.runtime.display().newImage(list_.content(), "images/title" + std::to_string(index) + ".png");
    // A position without a picture file still gets a complete card, just without the image.
    if (!picture)
        return;
    picture.setId("cardPicture");
    // Only the vertical scale carries s, as widths here are fixed and heights follow s.
    picture.setScale(0.5, 0.5 * s());
    picture.setPosition(kPictureX, y - 0.1 * height);
}

void ExamHome::drawProgress(int index, double y) {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    // The record is found by the card's position and not by a code in the bank entry, so the order
    // of a subject's banks decides which progress each card shows.
    const int percent = starPercent(context_.tables.readTableFile(examStarFile(index)));
    const Color trackGrey = Color::grey(dark() ? 0.96 : 0.89);
    const double barHeight = 7 * s();

    auto track =
        display.newRoundedRect(content, kTrackLeft + kTrackWidth / 2, y, kTrackWidth, barHeight, 3.5 * s());
    track.setFillColor(trackGrey);

    // The length is a percentage of the track: 50 gives a fill 26 wide, from x 241 to 267.
    const ExamBar bar = examBar(percent);
    // Leaves the bare grey track, with no zero-width shape on it.
    if (bar.length == 0)
        return;
    auto filled =
        display.newRoundedRect(content, kTrackLeft, y, kTrackWidth * bar.length / 100, barHeight, 3.5 * s());
    filled.setId("progress");
    // With the anchor on the left edge, a longer bar grows only to the right.
    filled.setAnchorX(0);
    filled.setX(kTrackLeft);
    filled.setFillColor(themeColor(state));
    if (!bar.stub)
        return;
    // Painted over the fill in the track's own grey, so it looks like empty track; the first 2.6
    // units at the left end stay coloured.
    auto cover = display.newRect(content, kStubCoverLeft, y, kStubCoverWidth, barHeight);
    cover.setId("progressCover");
    cover.setAnchorX(0);
    cover.setX(kStubCoverLeft);
    cover.setFillColor(trackGrey);
}

void ExamHome::drawHeaderButtons() {
    const auto& state = context_.state;
    auto& display = context_.runtime.display();
    const double y = state.topBgY0 + 0.8 * state.topBgY;

    auto settingsIcon = display.newImage(view_, "images/btnSetting.png", 22, 22 * s());
    // The eighth root pulls a component close to 1 and so gives a pale tint of the theme: 0.5
    // becomes about 0.92, while 0 stays 0.
    const auto root = [](double component) { return std::pow(component, 1.0 / 8); };
    settingsIcon.setFillColor(dark() ? Color::bytes(144, 157, 174)
                                     : Color{root(state.rgb1), root(state.rgb2), root(state.rgb3), 1});

    // The way to the subject menu is offered only when there is more than one subject to pick
    // from.
    if (state.editionRecord.input_titleText.size() > 1) {
        home::drawHeaderButton(context_, view_, kSubjectX, y, 35, 0.3, "covermenu");
        home::drawSubjectIcon(context_, view_, kSubjectX, y);
    }
    // The icon has no position until this call, which places it and lifts it over its button.
    home::drawSettingsButton(context_, view_, settingsIcon, kSettingsX, y);
}

void ExamHome::offerPromotion() {
    auto& state = context_.state;
    // Without the file the field stays unset, so a table downloaded later in the run counts.
    if (!state.downloadedQuestions && !context_.documents.exists(keys::kDownloadedQuestionsFile))
        return;
    const engine::Json& corrections = downloadedCorrections(state.downloadedQuestions, context_.documents);
    // Stores the new count as it goes, so it must run just once a build. The pop-up check uses the
    // count returned, which means the 50th counted build shows it and not the one after.
    const auto count = countPromotedBuild(context_.keys, corrections);
    if (count && showsPromotion(*count))
        showPromotionPopup(context_, view_, *count);
}

} // namespace

engine::ScrollView drawExamHome(AppContext& context, const engine::Group& view) {
    return ExamHome(context, view).draw();
}

} // namespace app
