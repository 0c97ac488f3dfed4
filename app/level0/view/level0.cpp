/*
 * Runs the home scene: it builds one of two layouts when about to show, restores the saved scroll
 * position, and saves that position when about to hide. The edition's financialMode picks between
 * the layout built here and drawExamHome; both leave their list in list_, which the scroll
 * handling relies on. The layout built here loads the subject, lists its banks as cards with name,
 * subtitle, mark and star progress, and counts the visit. On desktop it may then go straight on to
 * a bank from the resume record.
 */
#include "app/level0/view/level0.h"

#include "app/StoredKeys.h"
#include "app/level0/AutoResume.h"
#include "app/level0/ExamCards.h"
#include "app/level0/LastBank.h"
#include "app/level0/StarProgress.h"
#include "app/level0/view/examHome.h"
#include "app/level0/view/homeParts.h"
#include "app/lib/BookList.h"
#include "app/lib/FitText.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace app {

namespace {

using engine::Color;
using home::kDarkCardColor;
using home::kDarkMarkColor;
using home::kNameLeft;
using home::kTitleSize;

// A wider title is set in smaller type, which keeps it clear of the header icons on both sides.
constexpr double kTitleMaxWidth = 200;

constexpr double kCardWidth = 292.04;
constexpr double kCardHeight = 83.3; // × s
constexpr double kCardPitch = 101;   // × s
constexpr double kCardFirstY = 60;   // × s
constexpr double kNameWrap = 200;
constexpr double kSubtitleWrap = 240;
constexpr double kTrackLeft = 31;
constexpr double kTrackWidth = 239;
constexpr double kPercentRight = 298;
constexpr double kCodeRight = 290;
constexpr double kNumberRight = 296;

// Keeps the list between show and hide; it is filled in the will phase of show, before its
// position is set or read.
class Level0 : public engine::Scene {
  public:
    explicit Level0(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override;
    void hide(engine::ScenePhase phase) override;

  private:
    bool dark() const { return isDarkTheme(context_.state.mainBgColor); }
    double s() const { return context_.s(); }
    Color textGrey(double alpha = 1) const { return home::textGrey(context_.state, alpha); }

    // The layout of banks by subject and kind; the other editions' one is drawExamHome.
    void build();
    void drawSubjectButton(double titleY);
    void drawSearchButton(double titleY);
    void drawCard(int index, const BankEntry& bank, const std::optional<std::string>& lastBank);
    // The bank's code (desktop) or, in the edition with the bank search, its number, on the name's line.
    void drawBankMark(const BankEntry& bank, double nameY);
    void drawProgress(const BankEntry& bank, double y);

    AppContext& context_;
    engine::ScrollView list_;
};

void Level0::show(engine::ScenePhase phase) {
    auto& scenes = context_.runtime.scenes();
    if (phase == engine::ScenePhase::will) {
        context_.state.previousPage.reset();
        // Whichever branch runs must set list_, since the scroll position is applied to it right
        // after.
        if (context_.state.editionRecord.financialMode)
            build();
        else
            list_ = drawExamHome(context_, view());
        // After a subject pick the new list starts at the top.
        if (scenes.previousName() != "covermenu")
            list_.setContentPosition(context_.keys.readNumber(keys::kLevel0YYYYY).value_or(0));
    } else if (auto previous = scenes.previousName()) {
        // Waits until the will phase is over, so the scene being left is still there while this
        // one is built. There may be no previous scene, and then nothing is removed.
        scenes.removeScene(*previous);
    }
}

// Saves in the will phase what the next show reads back under the same key. After a subject pick
// the stored value is ignored, as it belongs to another list.
void Level0::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::will)
        context_.keys.writeKey(keys::kLevel0YYYYY, list_.contentPosition());
}

void Level0::build() {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const auto& record = state.editionRecord;
    // Heights hang together: with s at 1 and topBgY0 at 0 the header is 124.8 high, the list
    // starts at 49.92 and the title sits at about 33.4. The list therefore begins over the lower
    // part of the band.
    const double headerHeight = 0.8 * (156 * s() + state.topBgY0);
    const double listTop = 0.4 * headerHeight;
    const double titleY = 0.67 * listTop;

    home::drawBackground(context_, view(), 0.08, headerHeight);

    // Read first, because the title, the book list and the last-bank lookup below all use it.
    state.select0 = context_.keys.readKey(keys::kSelect0);
    engine::TextOptions title;
    title.text = state.select0;
    title.x = 160;
    title.y = titleY;
    title.font = std::string(engine::kSystemFontBold);
    engine::Text titleText = display.newText(view(), title);
    titleText.setFillColor(1, 1, 1);
    // The callback has to set a size to measure it, so the size finally chosen is applied once
    // more by the outer call.
    titleText.setFontSize(shrinkFontSize(kTitleSize, 0.5, 20, [&](double size) {
        titleText.setFontSize(size);
        return titleText.width() > kTitleMaxWidth;
    }));

    state.rowLabelSize = 16;
    state.bookList = bookListOf(record.input_level0ccc, state.select0);
    if (state.select0 != kQuillomar)
        drawSubjectButton(titleY);

    list_ = home::newBankList(context_, view(), listTop);

    auto& scenes = context_.runtime.scenes();
    // Building goes on after this request, so list_ is still a real list when show sets its
    // position.
    if (state.bookList.empty())
        scenes.gotoScene("covermenu");

    auto lastBank = lastBankOf(context_.tables.readTableFile(keys::kSelect1File), state.select0);
    const int count = static_cast<int>(state.bookList.size());
    for (int i = 1; i <= count; ++i)
        drawCard(i, state.bookList[static_cast<std::size_t>(i - 1)], lastBank);
    home::addListEnd(context_, list_, count);

    auto settingsIcon = display.newImage(view(), "image/btnSetting.png", 21.2, 19.08 * s());
    settingsIcon.setAlpha(0.96);
    home::drawSettingsButton(context_, view(), settingsIcon, 22, titleY);
    home::countVisit(context_, view());

    if (context_.isDesktop()) {
        // Whether a scene came before is passed along, so the resume can tell a launch from a
        // return to the home scene.
        if (auto resume = autoResumeTarget(state.LLLLL, scenes.previousName().has_value())) {
            // Sets the same two values a tap on a card sets, the position and the name, before
            // opening the same scene.
            state.select11 = resume->select11;
            state.select1 = resume->select1;
            scenes.gotoScene("level1");
        }
    }
    if (isEdition(record, Edition::Grelvish))
        drawSearchButton(titleY);
}

void Level0::drawSubjectButton(double titleY) {
    auto button = home::drawHeaderButton(context_, view(), 295, titleY, 50, 0.5, "covermenu");
    // With one subject there is nothing to pick; alpha 0 takes no touch.
    if (context_.state.editionRecord.input_titleText.size() < 2)
        button.setAlpha(0);
    // Drawn even when the button is switched off, so the header looks the same with a single
    // subject.
    home::drawSubjectIcon(context_, view(), 295, titleY);
}

void Level0::drawSearchButton(double titleY) {
    // Captures this, so the scene must outlive the button. The resume record is emptied before
    // leaving, just as when a bank is tapped.
    home::drawHeaderButton(context_, view(), 250, titleY, 40, 0.5, [this] {
        home::emptyResumeRecord(context_);
        context_.runtime.scenes().gotoScene("searchSubject");
    });
    auto icon = context_.runtime.display().newImage(view(), "DIC/images/img_search.png", 25.5, 25.5 * s());
    if (icon) {
        icon.setPosition(252, titleY);
        icon.setAlpha(dark() ? 0.6 : 0.85);
    }
}

void Level0::drawCard(int index, const BankEntry& bank, const std::optional<std::string>& lastBank) {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    // For index 2 with s at 1 the centre is 60 + 101 = 161. The bar then sits at about 186, and a
    // name without subtitle at about 144.3.
    const double y = kCardFirstY * s() + kCardPitch * (index - 1) * s();
    const double height = kCardHeight * s();

    // Two shadows are stacked to deepen the effect: on the dark theme, 0.2 over 0.2 covers 0.36
    // where the image is opaque.
    for (double alpha : {dark() ? 0.2 : 1.0, dark() ? 0.2 : 0.5})
        home::drawCardShadow(context_, content, y, alpha);

    auto card = display.newRoundedRect(content, 160, y, kCardWidth, height, 14);
    const Color cardColor = dark() ? kDarkCardColor : Color::grey(state.mainBgColor);
    card.setId("card");
    card.setFillColor(cardColor);
    // The bank last chosen gets a light ring of the theme colour; the others a ring of their own colour.
    const bool marked = lastBank && bank.C == *lastBank;
    // Mixes 40 % theme colour with 60 % white, so a component of 0 becomes 0.6 and 1 stays 1.
    const Color lightTheme{state.rgb1 * 0.4 + 0.6, state.rgb2 * 0.4 + 0.6, state.rgb3 * 0.4 + 0.6, 1};
    card.setStrokeWidth(dark() ? 2 : 3);
    if (dark())
        card.setStrokeColor(marked ? kDarkMarkColor : kDarkCardColor);
    else
        card.setStrokeColor(marked ? lightTheme : Color::grey(1));

    home::drawCardTouch(context_, list_, index, y, kCardWidth, height);

    // An empty subtitle counts as none, and the name then keeps its lower place instead of making
    // room for a line that is not there.
    const bool hasSubtitle = bank.subtitle && !bank.subtitle->empty();
    const double nameY = y - (hasSubtitle ? 0.26 : 0.2) * height;
    const home::CardName name = home::drawCardName(context_, content, bank.C.value_or(""), nameY, kNameWrap,
                                                   state.rowLabelSize * 1.05);
    const engine::Text& copy = name.copy;
    const engine::Text& nameText = name.name;
    // The copy, drawn at the same size, decides how far a long name shrinks.
    auto fit = [&](double step, int steps, double limit) {
        // Tries each size on the copy alone. The name wraps at a fixed width, so a long one grows
        // in height, and the height is what is tested against a share of the card.
        double size = shrinkFontSize(copy.fontSize(), step, steps, [&](double candidate) {
            copy.setFontSize(candidate);
            return copy.height() > limit * height;
        });
        copy.setFontSize(size);
        // Both texts get the result, or the shadow copy would no longer lie under the name.
        nameText.setFontSize(size);
    };
    // First aims for 0.3 of the card height, about 25 with s at 1, in fine steps.
    fit(0.5, 15, 0.3);
    // Starts from the size the first pass left and matters only for names still above 0.45 of the
    // height, about 37.5; these shrink in coarser steps.
    fit(1, 10, 0.45);

    if (hasSubtitle) {
        engine::TextOptions sub;
        sub.text = *bank.subtitle;
        sub.x = kNameLeft;
        sub.y = y + 0.035 * height;
        sub.width = kSubtitleWrap;
        sub.fontSize = state.rowLabelSize * 0.6;
        engine::Text subtitle = display.newText(content, sub);
        subtitle.setAnchorX(0);
        subtitle.setFillColor(textGrey(0.5));
        // Keeps a subtitle of several lines within 0.3 of the card height, so it stays clear of
        // the bar below.
        subtitle.setFontSize(shrinkFontSize(sub.fontSize, 0.5, 15, [&](double size) {
            subtitle.setFontSize(size);
            return subtitle.height() > 0.3 * height;
        }));
    }

    drawBankMark(bank, nameY);
    drawProgress(bank, y + 0.3 * height);
}

// The numbered edition takes precedence over the desktop code. Outside both cases, or on desktop
// for a bank without P, the card gets no mark.
void Level0::drawBankMark(const BankEntry& bank, double nameY) {
    const bool numbered = isEdition(context_.state.editionRecord, Edition::Grelvish);
    engine::TextOptions mark;
    if (numbered) {
        mark.text = bank.Number.value_or("");
        // Number 12 with version 3 reads "12(3)"; without a version the brackets are left out too.
        if (bank.version && !bank.version->empty())
            mark.text += "(" + *bank.version + ")";
        mark.x = kNumberRight;
    } else if (context_.isDesktop() && bank.P) {
        mark.text = *bank.P;
        mark.x = kCodeRight;
    } else {
        return;
    }
    mark.y = nameY;
    mark.fontSize = context_.state.rowLabelSize * 0.7;
    engine::Text text = context_.runtime.display().newText(list_.content(), mark);
    // Anchored on the right, so marks of different lengths line up at the card's right side.
    text.setAnchorX(1);
    text.setFillColor(textGrey(0.3));
}

void Level0::drawProgress(const BankEntry& bank, double y) {
    auto& state = context_.state;
    auto& display = context_.runtime.display();
    const engine::Group content = list_.content();
    // A bank without P has no star file to look up and shows 0 %.
    const int percent = bank.P ? starPercent(context_.tables.readTableFile(keys::starCountFile(*bank.P))) : 0;

    const double barHeight = 7 * s();
    auto track =
        display.newRoundedRect(content, kTrackLeft + kTrackWidth / 2, y, kTrackWidth, barHeight, 3.5 * s());
    track.setFillColor(Color::grey(dark() ? 0.96 : 0.89));

    // The bar uses the adjusted value, the label further down the true one. At 1 % the bar covers
    // 3 % of the track, about 7.2 units, beside the text "1%"; at 120 % it is full beside "120%".
    if (int covered = barPercent(percent); covered > 0) {
        auto bar =
            display.newRoundedRect(content, kTrackLeft, y, kTrackWidth * covered / 100, barHeight, 3.5 * s());
        bar.setId("progress");
        bar.setAnchorX(0);
        bar.setX(kTrackLeft);
        // Lightens the theme colour with 42 % white: 0 becomes 0.42 and 1 stays 1. The dark theme
        // and the red one replace it below.
        Color colour{state.rgb1 * 0.58 + 0.42, state.rgb2 * 0.58 + 0.42, state.rgb3 * 0.58 + 0.42, 1};
        if (dark())
            colour = Color::bytes(75, 162, 222);
        else if (state.rgb1 > 0.99215 && state.rgb1 < 0.99216) // the red theme: a light bar would vanish
            colour = Color::bytes(89, 215, 222);
        bar.setFillColor(colour);
    }

    engine::TextOptions label;
    label.text = std::to_string(percent) + "%";
    label.x = kPercentRight;
    label.y = y;
    label.fontSize = state.rowLabelSize * 0.62;
    engine::Text text = display.newText(content, label);
    // The right edge stays at 298, so the label grows to the left as digits are added.
    text.setAnchorX(1);
    text.setAlpha(0.8);
    text.setFillColor(dark() ? Color::grey(0.95) : themeColor(state));
}

} // namespace

std::unique_ptr<engine::Scene> makeLevel0(AppContext& context) {
    // The scene keeps a reference to the context, which must therefore outlive it.
    return std::make_unique<Level0>(context);
}

} // namespace app
