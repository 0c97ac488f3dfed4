/*
 * Shows a scrolling grid of theme colours or star icons, lets the user pick an unlocked one and
 * marks the current choice. build() fixes the mode and palette first, gets positions and locks
 * from layOutGrid(), then draws panels, caption, items and title bar in that order. A tap on an
 * open item reaches pick(), which stores the choice and reloads the scene, so marks and colours
 * are refreshed by a new build and not by changing what is already drawn.
 */
#include "app/UI_setting1/view/UI_setting1.h"

#include "app/StoredKeys.h"
#include "app/UI_setting1/ChooserGrid.h"
#include "app/lib/starTotal.h"
#include "app/lib/view/PageScene.h"
#include "app/lib/view/btn.h"
#include "app/startup/ThemeColour.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <string>

namespace app {

namespace {

using UI_setting1::ChooserGrid;
using UI_setting1::ChooserMode;
using UI_setting1::GridItem;

constexpr std::string_view kName = "UI_setting1";
constexpr std::string_view kSideTools = "cardGame0";
constexpr std::string_view kFirstStar = "images/star1.png";

constexpr double kItemSize = 35;   // the button, height times s
constexpr double kDiscRadius = 13; // 26 across
constexpr double kIconWidth = 27.5;
// Larger than both the 26 disc and the 27.5 icon, so the mark reaches past the item it is laid
// over.
constexpr double kMarkSize = 32.5;
constexpr double kPriceStarSize = 10.4;
constexpr double kPriceGap = 2;
constexpr double kPriceBelow = 24; // item centre to price, times s
constexpr double kTotalRight = 310;
constexpr double kTotalSize = 14;
constexpr double kTitleStarSize = 16;
// The title bar's star turns by 5000 degrees over 200 s.
constexpr double kStarTurn = 5000;
constexpr double kStarTurnTime = 200000;

class ChooserScene : public PageScene {
  public:
    explicit ChooserScene(AppContext& context) : PageScene(context, std::string(kName)) {}

  private:
    void build() override;
    void addPanels(const ChooserGrid& grid);
    void addItem(const GridItem& item, bool marked);
    void addPrice(const GridItem& item);
    void addTitleBar(const engine::Group& group);
    void pick(int index);

    // Set with palette_ at the start of build(); the drawing helpers and pick() read both, so
    // neither may be used before that.
    ChooserMode mode_ = ChooserMode::colour;
    std::vector<UI_setting1::ThemeColour> palette_;
    engine::ScrollView list_;
};

void ChooserScene::build() {
    AppState& state = context_.state;
    // Set on every entry, so the back always leads to the settings and the card game asks anew.
    state.previousPage = "setting";
    state.cardLv.reset();

    const engine::Group group = view();
    const double s = context_.s();
    mode_ = UI_setting1::chooserMode(state.UI_settingSelect);
    const UI_setting1::ChooserList& list = UI_setting1::chooserList(mode_);
    palette_ = UI_setting1::themePalette(state.editionRecord.input_appTitle);

    engine::ScrollViewOptions listOptions;
    listOptions.top = state.topBgY0 + state.topBgY;
    // The list fills the space from the title bar down to bottomHeight above 480: with a top of 53
    // and a bottomHeight of 50 it is 377 high.
    listOptions.height = 480 - state.bottomHeight - listOptions.top;
    list_ = engine::newScrollView(context_.runtime, group, listOptions);

    const double total = starTotal(state.editionRecord, context_.tables, context_.keys);
    // The locks go by comparedTotal(), which also depends on whether this is the desktop build,
    // while the title bar prints the plain total. The two figures need not agree.
    const ChooserGrid grid =
        UI_setting1::layOutGrid(list, state.editionRecord, comparedTotal(total, context_.isDesktop()), s);
    list_.setScrollHeight(grid.height);
    // Panels go in before the caption and the items, so that they lie behind them.
    addPanels(grid);

    if (grid.captionY) {
        engine::TextOptions caption;
        caption.text = std::string(list.lockedCaption);
        caption.font = std::string(engine::kSystemFontBold);
        caption.fontSize = 12;
        caption.align = engine::TextAlign::center;
        engine::Text text = context_.runtime.display().newText(list_.content(), caption);
        text.setPosition(160, *grid.captionY);
        text.setFillColor(engine::Color::grey(0.5, 0.75));
    }

    // Colours are matched against the theme colour in the shared state, icons against the stored
    // key, read afresh on each build.
    const std::optional<int> chosen =
        mode_ == ChooserMode::colour
            ? UI_setting1::chosenColour(palette_, {state.rgb1, state.rgb2, state.rgb3})
            : UI_setting1::chosenIcon(context_.keys.readNumber(keys::kStarType));
    // Items come open ones first, then locked, so the place in the vector is not the item's
    // number; `index` has to be used. An empty `chosen` equals no index, and then nothing is
    // marked.
    for (const GridItem& item : grid.items)
        addItem(item, chosen == item.index);

    addTitleBar(group);
    engine::TextOptions totalOptions;
    totalOptions.text = engine::KeyStore::textFromNumber(total);
    totalOptions.fontSize = kTotalSize;
    engine::Text totalText = context_.runtime.display().newText(group, totalOptions);
    totalText.setId("starTotal");
    totalText.setAnchor(1, 0.5);
    totalText.setPosition(kTotalRight, state.topBgY0 + state.topBgY / 2);
    totalText.setFillColor(1, 1, 1);

    engine::DisplayObject star =
        context_.runtime.display().newImage(group, kFirstStar, kTitleStarSize, kTitleStarSize * s);
    star.setId("totalStar");
    // The total is anchored at its right edge, so it grows to the left and the star has to follow
    // its measured width. A text 30 wide puts the star's centre at 310 - 30 - 8 - 4 = 268, leaving
    // a gap of 4.
    star.setPosition(kTotalRight - totalText.width() - kTitleStarSize / 2 - 4, totalText.y());
    engine::TransitionOptions turn;
    turn.time = kStarTurnTime;
    // 5000 degrees in 200000 ms is 25 degrees a second on average, nearly 14 full turns.
    context_.runtime.transitions().to(star, {{"rotation", kStarTurn}}, turn);
}

// Reads mode_ for the title, so it can run only once build() has set the mode.
void ChooserScene::addTitleBar(const engine::Group& group) {
    AppState& state = context_.state;
    addTopBar(context_, UI_setting1::chooserList(mode_).title, 160, group);
    addBackToPreviousPage(group);

    // Over the star total: the way to the side tools.
    engine::ButtonOptions hidden;
    hidden.id = "sideTools";
    // 80 wide about 280, the button spans 240 to 320 and takes in the right end of the total at
    // 310.
    hidden.x = 280;
    hidden.y = state.topBgY0 + state.topBgY / 2;
    hidden.width = 80;
    hidden.height = state.topBgY;
    hidden.shape = engine::ButtonShape::rect;
    hidden.fillColor = themeColor(state, 0.01);
    hidden.fillColorOver = themeColor(state, 0.3);
    hidden.onRelease = [this](const engine::ButtonEvent&) {
        context_.runtime.scenes().gotoScene(std::string(kSideTools));
    };
    engine::newButton(context_.runtime, group, hidden);
}

void ChooserScene::addPanels(const ChooserGrid& grid) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    // The panel images are tinted with the background's own grey, 1 in the light theme and 0.05 in
    // the dark one.
    const engine::Color tint = engine::Color::grey(context_.state.mainBgColor);
    const double cap = UI_setting1::kCapHeight * s;
    for (const UI_setting1::GridPanel& panel : grid.panels) {
        const double width = UI_setting1::kPanelWidth;
        // Each panel is three images placed by their centres, so only the middle one stretches
        // with the number of rows and the caps keep their shape. For a panel 154 high at s = 1,
        // the caps are centred 15 and 139 below the top, and the middle is 94 high, centred at 77.
        for (auto [file, y, height] :
             {std::tuple{"images/框1.png", panel.top + cap / 2, cap},
              std::tuple{"images/框2.png", panel.top + panel.height / 2, panel.height - 2 * cap},
              std::tuple{"images/框3.png", panel.top + panel.height - cap / 2, cap}}) {
            engine::DisplayObject piece = display.newImage(list_.content(), file, width, height);
            piece.setPosition(160, y);
            piece.setFillColor(tint);
        }
    }
}

void ChooserScene::addItem(const GridItem& item, bool marked) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    const engine::Group content = list_.content();
    const std::string id = "item" + std::to_string(item.index);
    if (mode_ == ChooserMode::colour) {
        // Item numbers start at 1, palette positions at 0.
        const auto& colour = palette_[static_cast<std::size_t>(item.index - 1)];
        engine::DisplayObject disc = display.newCircle(content, item.x, item.y, kDiscRadius);
        disc.setId(id);
        disc.setFillColor(colour.r, colour.g, colour.b, 1);
        disc.setAlpha(item.locked ? 0.3 : 1);
    } else {
        engine::DisplayObject icon =
            display.newImage(content, UI_setting1::iconFile(item.index), kIconWidth, kIconWidth * s);
        icon.setId(id);
        icon.setPosition(item.x, item.y);
        if (item.locked) {
            icon.setEffect(engine::FillEffect::grayscale);
            icon.setAlpha(0.6);
        }
    }

    // A locked item gets a price in place of a button. pick() does not check the lock itself, so
    // leaving the button out is what keeps a locked item from being chosen.
    if (item.locked) {
        addPrice(item);
    } else {
        engine::ButtonOptions button;
        button.id = id + "Button";
        button.x = item.x;
        button.y = item.y;
        button.width = kItemSize;
        button.height = kItemSize * s;
        button.shape = engine::ButtonShape::roundedRect;
        button.cornerRadius = 6;
        button.fillColor = engine::Color::grey(0.5, 0.01);
        button.fillColorOver = engine::Color::grey(0.5, 0.3);
        // Ties the button to the list it lies in, so that a drag which begins on an item can still
        // scroll.
        button.handOverTo = list_;
        // Copied because `item` refers to the grid inside build(), which is gone by the time the
        // button is released.
        const int index = item.index;
        button.onRelease = [this, index](const engine::ButtonEvent&) { pick(index); };
        engine::newButton(context_.runtime, content, button);
    }

    // Independent of the lock: a current choice that is locked still carries the mark, along with
    // its price.
    if (marked) {
        engine::DisplayObject mark =
            display.newImage(content, "images/ui_select.png", kMarkSize, kMarkSize * s);
        mark.setId("choiceMark");
        mark.setPosition(item.x, item.y);
    }
}

void ChooserScene::addPrice(const GridItem& item) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    engine::TextOptions options;
    options.text = engine::KeyStore::textFromNumber(item.price);
    options.font = std::string(engine::kSystemFontBold);
    options.fontSize = UI_setting1::chooserList(mode_).priceSize;
    // The text has to exist before the star is placed, since its width decides where the pair
    // begins.
    engine::Text price = display.newText(list_.content(), options);
    price.setId("price" + std::to_string(item.index));
    price.setFillColor(engine::Color::grey(isDark(context_.state) ? 0.85 : 0.35));

    // The star and the number centred together under the item.
    const double y = item.y + kPriceBelow * s;
    // With a number 20 wide the pair measures 10.4 + 2 + 20 = 32.4, so it starts 16.2 left of the
    // item's centre and ends 16.2 right of it.
    const double left = item.x - (kPriceStarSize + kPriceGap + price.width()) / 2;
    engine::DisplayObject star =
        display.newImage(list_.content(), kFirstStar, kPriceStarSize, kPriceStarSize * s);
    star.setPosition(left + kPriceStarSize / 2, y);
    price.setAnchor(0, 0.5);
    price.setPosition(left + kPriceStarSize + kPriceGap, y);
}

// Saves first and reloads afterwards, because the new build() reads the saved choice to place the
// mark.
void ChooserScene::pick(int index) {
    if (mode_ == ChooserMode::colour) {
        const auto& colour = palette_[static_cast<std::size_t>(index - 1)];
        saveThemeColour(context_, {colour.r, colour.g, colour.b});
    } else {
        // The inverse of chosenIcon(): icon 1 is written as 0, icon 31 as 30.
        context_.keys.writeKey(keys::kStarType, index - 1);
    }
    auto& scenes = context_.runtime.scenes();
    // Removing the scene before going to it again makes it build anew. From here on only the local
    // `scenes` and a constant are used, no member of this object, which may go away with its
    // scene.
    scenes.removeScene(kName);
    scenes.gotoScene(std::string(kName));
}

} // namespace

std::unique_ptr<engine::Scene> makeUI_setting1(AppContext& context) {
    return std::make_unique<ChooserScene>(context);
}

} // namespace app
