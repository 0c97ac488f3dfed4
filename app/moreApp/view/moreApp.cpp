/*
 * Fills a scrolling page with one tappable row per app, under a top bar with a back button. In the
 * will phase show() throws the old content away and has build() lay the page out again from the
 * shared state; in another phase it drops the scene that was shown before. For each row the button
 * goes in first, then the icon and the texts, so that the button's fill stays behind them. A tap
 * runs through askToOpenStore(), whose alert holds the store request as its callback.
 */
#include "app/moreApp/view/moreApp.h"

#include "app/StoredKeys.h"
#include "app/lib/view/alert.h"
#include "app/lib/view/btn.h"
#include "app/moreApp/OtherApps.h"
#include "app/moreApp/otherAppsList.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <cmath>
#include <string>

namespace app {

namespace {

constexpr std::string_view kTitle = "更多工具";
constexpr std::string_view kAskTitle = "提示";
constexpr std::string_view kAskMessage = "是否開啟App Store呢?";

constexpr double kRowHeight = 65; // times s
constexpr double kIconX = 36;
constexpr double kIconSize = 45;     // height times s
// Half of kIconSize, so the four corner pictures together cover the icon exactly.
constexpr double kCornerSize = 22.5; // height times s
constexpr double kTextX = 76;
constexpr double kNameSize = 16;
constexpr double kDescriptionSize = 12;
// Starting at kTextX the description ends at 76 + 235 = 311, inside the row's width of 320.
constexpr double kDescriptionWidth = 235;
constexpr double kDescriptionAlpha = 0.6;
constexpr double kDescriptionGap = 5; // times s
constexpr double kRoomBelowRows = 100;

class MoreAppScene : public engine::Scene {
  public:
    explicit MoreAppScene(AppContext& context) : context_(context) {
        // Set when the scene is constructed, not on each show; the back button reads it later.
        context_.state.previousPage = "setting";
    }

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::will) {
            build();
            return;
        }
        auto& scenes = context_.runtime.scenes();
        context_.runtime.print("Scene : moreApp");
        // There may be no previous scene, in which case nothing is removed.
        if (auto previous = scenes.previousName())
            scenes.removeScene(*previous);
    }

  private:
    void build();
    void addRow(const OtherApp& app, double top);
    void addIcon(const OtherApp& app, double y);
    void addTexts(const OtherApp& app, double y);
    void askToOpenStore(const OtherApp& app);

    AppContext& context_;
    engine::ScrollView list_;
};

void MoreAppScene::build() {
    const engine::Group group = view();
    // A scene can be shown again; without this the new page would be stacked on the old one.
    group.removeChildren();
    const AppState& state = context_.state;
    const double rowHeight = kRowHeight * context_.s();

    engine::ScrollViewOptions listOptions;
    // The list starts 2 below the top bar's extent and always ends at 480: with a top of 60 it is
    // 420 high.
    listOptions.top = state.topBgY0 + state.topBgY + 2;
    listOptions.height = 480 - listOptions.top;
    // list_ has to be assigned before the first addRow(), which draws into its content and hands
    // drags over to it.
    list_ = engine::newScrollView(context_.runtime, group, listOptions);
    const auto apps = otherApps(kOtherAppsList, state.editionRecord.input_androidAppPackageName);
    for (std::size_t i = 0; i < apps.size(); ++i)
        addRow(apps[i], static_cast<double>(i) * rowHeight);
    // Three rows of height 65 give 3 * 65 + 100 = 295; the extra room lets the last row be
    // scrolled up from the bottom edge.
    list_.setScrollHeight(static_cast<double>(apps.size()) * rowHeight + kRoomBelowRows);

    addTopBar(context_, kTitle, 160, group);
    // previousPage is read at the tap, so a value changed after build() is the one that counts.
    backBtn(
        context_,
        [this](const engine::ButtonEvent&) {
            if (const auto& previousPage = context_.state.previousPage)
                context_.runtime.scenes().gotoScene(*previousPage);
        },
        group);
}

void MoreAppScene::addRow(const OtherApp& app, double top) {
    context_.runtime.print(app.A);
    const double height = kRowHeight * context_.s();
    const double y = top + height / 2;
    // The opposite grey of the background: a mainBgColor of 1 gives ink 0, and 0 gives ink 1.
    const engine::Color ink = engine::Color::grey(std::abs(1 - context_.state.mainBgColor));

    // The whole row is the button; a drag from it scrolls the list.
    engine::ButtonOptions row;
    row.id = "otherApp:" + app.Android;
    row.x = 160;
    row.y = y;
    row.width = 320;
    row.height = height;
    row.shape = engine::ButtonShape::rect;
    // Both states get the same fill, so a press does not change the row's colour.
    row.fillColor = themeColor(context_.state, 0.01);
    row.fillColorOver = themeColor(context_.state, 0.01);
    row.handOverTo = list_;
    // The app is captured by value, because the list it comes from is local to build() and gone by
    // the time of a tap.
    row.onRelease = [this, app](const engine::ButtonEvent&) { askToOpenStore(app); };
    engine::newButton(context_.runtime, list_.content(), row);

    addIcon(app, y);
    addTexts(app, y);

    // Lies on the row's lower edge, which is also the top of the next row.
    engine::Line line =
        context_.runtime.display().newLine(list_.content(), 0, top + height, 320, top + height);
    line.setStrokeColor(engine::Color{ink.r, ink.g, ink.b, 0.2});
    line.setStrokeWidth(1);
}

// The icon with its corners covered in the page's background, so that it shows rounded.
void MoreAppScene::addIcon(const OtherApp& app, double y) {
    auto& display = context_.runtime.display();
    const double s = context_.s();
    engine::DisplayObject icon =
        display.newImage(list_.content(), otherAppIcon(app), kIconSize, kIconSize * s);
    icon.setPosition(kIconX, y);

    // Has to match the colour behind the list, or the corner covers would show up as patches.
    const engine::Color page = themeBackground(mainBgColorOf(context_.keys.readNumber(keys::kDarkMode)));
    // (45 - 22.5) / 2 = 11.25, which puts the corner centres at x 24.75 and 47.25; vertically the
    // same offset is scaled by s, as the icon's height is.
    const double offset = (kIconSize - kCornerSize) / 2;
    for (double xSide : {-1.0, 1.0})
        for (double ySide : {-1.0, 1.0}) {
            engine::DisplayObject corner =
                display.newImage(list_.content(), "images/roundEdge.png", kCornerSize, kCornerSize * s);
            corner.setPosition(kIconX + xSide * offset, y + ySide * offset * s);
            // The picture covers the top-left corner; mirrored for the others.
            corner.setScale(-xSide, -ySide);
            corner.setFillColor(page);
        }
}

// The name and, under it, the description, the two centred together in the row.
void MoreAppScene::addTexts(const OtherApp& app, double y) {
    auto& display = context_.runtime.display();
    const engine::Color ink = engine::Color::grey(std::abs(1 - context_.state.mainBgColor));

    engine::TextOptions nameOptions;
    nameOptions.text = app.A;
    nameOptions.fontSize = kNameSize;
    engine::Text name = display.newText(list_.content(), nameOptions);
    // With this anchor setPosition() places the top-left corner, which the arithmetic below relies
    // on.
    name.setAnchor(0, 0);
    name.setFillColor(ink);

    engine::TextOptions descriptionOptions;
    descriptionOptions.text = app.D;
    descriptionOptions.fontSize = kDescriptionSize;
    descriptionOptions.width = kDescriptionWidth;
    engine::Text description = display.newText(list_.content(), descriptionOptions);
    description.setAnchor(0, 0);
    description.setFillColor(ink);
    description.setAlpha(kDescriptionAlpha);

    const double gap = kDescriptionGap * context_.s();
    // Both texts must exist by now, since their measured heights are needed. With y 100, a name 18
    // high, a gap of 5 and a description 28 high, the block of 51 starts at 74.5 and the
    // description at 97.5.
    const double top = y - (name.height() + gap + description.height()) / 2;
    name.setPosition(kTextX, top);
    description.setPosition(kTextX, top + name.height() + gap);
}

void MoreAppScene::askToOpenStore(const OtherApp& app) {
    roundedAlert(context_, kAskTitle, kAskMessage, view(), [this, app] {
        context_.runtime.print(context_.platformName());
        engine::StoreRequest request;
        request.popup = engine::StorePopup::storePage;
        // Both stores' ids are filled in, so no branch on the platform is needed here.
        request.androidPackageName = app.Android;
        request.iOSAppId = app.iOS;
        context_.runtime.system().showStorePopup(request);
    });
}

} // namespace

// The class is local to this source file, so other code gets the scene through this function. The
// scene keeps a reference to the context, which must outlive it.
std::unique_ptr<engine::Scene> makeMoreApp(AppContext& context) {
    return std::make_unique<MoreAppScene>(context);
}

} // namespace app
