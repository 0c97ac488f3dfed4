/*
 * Builds one group of a backdrop, two images and two invisible buttons over the given view, then
 * fades it in. Heights and the close mark's offset are multiplied by context.s(), while widths and
 * the card's centre stay fixed. Both buttons end the popup by removing the group; the one over the
 * card first requests the store page and writes the stored count.
 */
#include "app/level0/view/promotionPopup.h"

#include "app/StoredKeys.h"
#include "app/level0/Promotion.h"
#include "app/lib/view/touchAreas.h"
#include "engine/widgets/Button.h"

namespace app {

namespace {

constexpr double kCardWidth = 249.5;
constexpr double kCardHeight = 256; // × s
constexpr double kCardY = 200;
constexpr double kCloseSize = 30;  // × s vertically
constexpr double kCloseBelow = 35; // × s, from the card's bottom edge to the mark's centre
constexpr double kFadeInMs = 250;

// A button that shows nothing yet takes touches.
engine::Button addClearButton(AppContext& context, const engine::Group& group, std::string id, double y,
                              double width, double height, double cornerRadius,
                              std::function<void()> onRelease) {
    engine::ButtonOptions options;
    options.id = std::move(id);
    options.x = 160;
    options.y = y;
    options.width = width;
    options.height = height;
    options.shape = engine::ButtonShape::roundedRect;
    options.cornerRadius = cornerRadius;
    // Both fills have zero opacity, so pressing the button does not flash a shape over the image
    // it covers.
    options.fillColor = engine::Color::grey(1, 0);
    options.fillColorOver = engine::Color::grey(1, 0);
    options.onRelease = [onRelease = std::move(onRelease)](const engine::ButtonEvent&) { onRelease(); };
    return engine::newButton(context.runtime, group, options);
}

void openPromotedApp(AppContext& context) {
    const EditionRecord& record = context.state.editionRecord;
    engine::StoreRequest request;
    request.popup = engine::StorePopup::storePage;
    request.androidPackageName = record.promotedAndroidPackageName;
    request.iOSAppId = record.promotedIOSAppId;
    context.runtime.system().showStorePopup(request);
}

} // namespace

// The release handlers keep a reference to `context`, so it must outlive the popup. `count` is
// captured by value, so the bonus is added to the figure given at opening.
void showPromotionPopup(AppContext& context, const engine::Group& view, double count) {
    auto& display = context.runtime.display();
    const double s = context.s();
    engine::Group popup = display.newGroup(view);
    popup.setAlpha(0);
    // It takes touches from the start of its fade, so no tap reaches the cards beneath.
    popup.setHitTestable(true);
    addBackdrop(context, popup, engine::Color{0, 0, 0, 0.6});

    const double cardHeight = kCardHeight * s;
    // A failed image load only skips the positioning; the buttons are added separately and do not
    // depend on the pictures.
    if (auto card = display.newImage(popup, "coop/popup.png", kCardWidth, cardHeight))
        card.setPosition(160, kCardY);
    // With s = 1 the card's bottom edge is at 200 + 128 = 328 and the mark's centre at 363.
    const double closeY = kCardY + cardHeight / 2 + kCloseBelow * s;
    const double closeHeight = kCloseSize * s;
    if (auto close = display.newImage(popup, "coop/X.png", kCloseSize, closeHeight))
        close.setPosition(160, closeY);

    addClearButton(context, popup, "promotionOpen", kCardY, kCardWidth, cardHeight, 10,
                   [&context, popup, count] {
                       openPromotedApp(context);
                       context.keys.writeKey(keys::kOpenTimes1, count + kPromotionFollowedBonus);
                       popup.removeSelf();
                   });
    // The touch area is larger than the mark: at s = 1 it is 48 by 45 around a 30 by 30 image. It
    // begins at 340.5, below the card's edge at 328, so the two buttons do not overlap.
    addClearButton(context, popup, "promotionClose", closeY, 1.6 * kCloseSize, 1.5 * closeHeight, 0,
                   [popup] { popup.removeSelf(); });

    engine::TransitionOptions fade;
    fade.time = kFadeInMs;
    context.runtime.transitions().to(popup, {{"alpha", 1}}, fade);
}

} // namespace app
