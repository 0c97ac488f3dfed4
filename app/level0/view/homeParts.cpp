/*
 * Holds the drawing steps shared by both home layouts, along with what happens when a card is
 * tapped and when a visit is counted. A layout draws the background, creates the list, fills its
 * content card by card and closes it with addListEnd. The touch areas keep only a position; a tap
 * looks it up in the shared book list, stores the choice in the state and on file, and opens the
 * level1 scene. Callbacks hold the context by reference, so it must outlive the drawn objects.
 */
#include "app/level0/view/homeParts.h"

#include "app/StoredKeys.h"
#include "app/level0/LastBank.h"
#include "app/level0/RatingPrompt.h"
#include "app/lib/view/alert.h"
#include "app/view/Theme.h"

#include <cmath>

namespace app::home {

namespace {

using engine::Color;

constexpr std::string_view kBankNotSaved = "題庫選擇無法儲存";

void tapCard(AppContext& context, int index) {
    auto& state = context.state;
    // The index dates from when the card was drawn, but the book list is the current one, so the
    // bounds are checked before the access.
    if (index < 1 || index > static_cast<int>(state.bookList.size()))
        return;
    state.select11 = index;
    state.select1 = state.bookList[static_cast<std::size_t>(index - 1)].C.value_or("");
    // The bank opens all the same; only its mark on the home scene is not kept.
    const auto lastBanks = context.tables.readTableFile(keys::kSelect1File);
    // A failed write is reported only if it loses something. When the old table already names this
    // bank, the mark stays right and no alert appears.
    if (!context.tables.writeTableFile(withLastBank(lastBanks, state.select0, state.select1),
                                       keys::kSelect1File) &&
        lastBankOf(lastBanks, state.select0) != state.select1)
        alert2(context, kBankNotSaved);
    emptyResumeRecord(context);
    context.runtime.scenes().gotoScene("level1");
}

} // namespace

Color textGrey(const AppState& state, double alpha) {
    // Keeps text and background apart: a background of 1 gives grey 0.05, one of 0.1 gives 0.85.
    return Color::grey(std::abs(0.95 - state.mainBgColor), alpha);
}

void drawBackground(AppContext& context, const engine::Group& view, double veilAlpha, double headerHeight) {
    auto& state = context.state;
    auto& display = context.runtime.display();
    auto veil = display.newRect(view, 160, 240, 320, 480);
    veil.setFillColor(0, 0, 0, veilAlpha);

    const bool dark = isDark(state);
    // Half the height below the top edge, because images are placed by their centre. A header of
    // 156 with s at 1 has its centre at 68 and spans -10 to 146.
    const double y = -10 * context.s() + headerHeight / 2;
    auto band = display.newImage(view, "images/level0Top.png", 320, headerHeight);
    band.setPosition(160, y);
    band.setFillColor(dark ? Color::bytes(29, 39, 52) : themeColor(state));
    auto fade = display.newImage(view, "images/level0Fade.png", 320, headerHeight);
    fade.setPosition(160, y);
    fade.setAlpha(dark ? 0.105 : 0.5);
}

engine::Button drawHeaderButton(AppContext& context, const engine::Group& view, double x, double y,
                                double width, double pressedAlpha, std::function<void()> onRelease) {
    engine::ButtonOptions options;
    options.x = x;
    options.y = y;
    options.width = width;
    options.height = context.state.topBgY - 1;
    options.shape = engine::ButtonShape::rect;
    // Alpha is 0.01 and not 0, since an object at alpha 0 takes no touch.
    options.fillColor = themeColor(context.state, 0.01);
    options.fillColorOver = Color::grey(0.5, pressedAlpha);
    // Adapts a callback without arguments to the button's handler, which is given an event.
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    return engine::newButton(context.runtime, view, options);
}

engine::Button drawHeaderButton(AppContext& context, const engine::Group& view, double x, double y,
                                double width, double pressedAlpha, const std::string& scene) {
    // The scene name is captured by copy, as the caller's string may be gone by the time the
    // button is released.
    return drawHeaderButton(context, view, x, y, width, pressedAlpha,
                            [&context, scene] { context.runtime.scenes().gotoScene(scene); });
}

void drawSubjectIcon(AppContext& context, const engine::Group& view, double x, double y) {
    auto icon = context.runtime.display().newImage(view, "images/customIcon.png", 24, 24 * context.s());
    icon.setPosition(x, y);
    icon.setAlpha(isDark(context.state) ? 0.6 : 0.8);
}

void drawSettingsButton(AppContext& context, const engine::Group& view, engine::DisplayObject icon, double x,
                        double y) {
    icon.setPosition(x, y);
    drawHeaderButton(context, view, x, y, 44, 0.3, "setting");
    // The button was created after the icon and would cover it, pressed tint included.
    icon.toFront();
}

engine::ScrollView newBankList(AppContext& context, const engine::Group& view, double top) {
    engine::ScrollViewOptions options;
    options.top = top;
    // The content area is 480 high, so the list ends at its bottom edge whatever the top.
    options.height = 480 - top;
    return engine::newScrollView(context.runtime, view, options);
}

void addListEnd(AppContext& context, const engine::ScrollView& list, int count) {
    engine::TextOptions end;
    end.x = 160;
    // A text without a string, placed only to make the content taller. For two cards with s at 1
    // it sits at 385, well below the second exam card, which ends at 228.5.
    end.y = 85 * context.s() + 100 * (count + 1) * context.s();
    context.runtime.display().newText(list.content(), end);
}

void drawCardShadow(AppContext& context, const engine::Group& content, double y, double alpha) {
    const double s = context.s();
    // Larger than the cards of either layout (298 × 85 and 292.04 × 83.3 with s at 1), so a rim
    // shows around them.
    auto shadow = context.runtime.display().newImage(content, "images/settingRect2.png", 305.76, 95.06 * s);
    shadow.setPosition(160, y + s);
    shadow.setAlpha(alpha);
}

CardName drawCardName(AppContext& context, const engine::Group& content, const std::string& text, double y,
                      double wrapWidth, double fontSize) {
    auto& display = context.runtime.display();
    engine::TextOptions name;
    name.text = text;
    name.width = wrapWidth;
    name.fontSize = fontSize;
    name.x = kNameLeft + 0.5;
    name.y = y + 0.5;
    CardName drawn;
    // The copy goes first and half a unit off, so it lies beneath the name. Both are returned
    // because a caller that resizes one has to resize the other.
    drawn.copy = display.newText(content, name);
    drawn.copy.setAnchorX(0);
    drawn.copy.setFillColor(Color::grey(0.5, 0.3));
    name.x = kNameLeft;
    name.y = y;
    drawn.name = display.newText(content, name);
    drawn.name.setAnchorX(0);
    drawn.name.setFillColor(textGrey(context.state));
    return drawn;
}

void drawCardTouch(AppContext& context, const engine::ScrollView& list, int index, double y, double width,
                   double height) {
    const auto& state = context.state;
    engine::ButtonOptions touch;
    touch.id = std::to_string(index);
    touch.x = 160;
    touch.y = y;
    touch.width = width;
    touch.height = height;
    touch.shape = engine::ButtonShape::roundedRect;
    touch.cornerRadius = 13;
    touch.fillColor = Color::grey(1, 0.01);
    touch.fillColorOver = isDark(state) ? Color::grey(0.6) : themeColor(state);
    // Lets a drag that starts on a card scroll the list.
    touch.handOverTo = list;
    touch.onEvent = [&context, index](const engine::ButtonEvent& event) {
        // Other phases are ignored, so a bank does not open on the first contact.
        if (event.phase == engine::TouchPhase::ended)
            tapCard(context, index);
    };
    auto button = engine::newButton(context.runtime, list.content(), touch);
    // Fades the whole button, so the pressed colour only tints the card beneath.
    button.setAlpha(0.2);
}

void emptyResumeRecord(AppContext& context) {
    if (!context.isDesktop())
        return;
    // The copy in memory is emptied together with the file, because the home scene decides on
    // resuming from the state and not from the file.
    context.state.LLLLL = engine::Json::object();
    context.tables.writeTableFile(*context.state.LLLLL, keys::kLLLLLFile);
}

void countVisit(AppContext& context, const engine::Group& view) {
    // The local variable does not hide the namespace: before "::" the compiler looks only for
    // namespaces and types, so keys::kOpenTimes still resolves.
    auto& keys = context.keys;
    const double openTimes = keys.readNumber(keys::kOpenTimes).value_or(0) + 1;
    // Stored before the prompt is considered, so the visit counts whatever the user answers. A
    // missing counter starts at 1.
    keys.writeKey(keys::kOpenTimes, openTimes);
    if (!asksForRating(openTimes, context.state.editionRecord))
        return;
    roundedAlert(context, "給予評分", "喜歡這個APP嗎?\n希望您可以給我們評分唷!", view, [&context] {
        const auto& record = context.state.editionRecord;
        engine::StoreRequest request;
        request.popup = engine::StorePopup::rating;
        request.androidPackageName = record.input_androidAppPackageName;
        request.iOSAppId = record.input_iOSAppId;
        context.runtime.system().showStorePopup(request);
        auto& keys = context.keys;
        // Reads the counter afresh instead of using the value from when the alert was built.
        // Agreeing at 100 makes it 600, past 300 and 500 but short of 2500.
        keys.writeKey(keys::kOpenTimes, keys.readNumber(keys::kOpenTimes).value_or(0) + kRatedVisitBonus);
    });
}

} // namespace app::home
