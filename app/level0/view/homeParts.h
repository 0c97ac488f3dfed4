#pragma once

#include "app/view/AppContext.h"
#include "engine/display/Color.h"
#include "engine/display/DisplayObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <functional>
#include <string>

namespace app::home {

// The parts both layouts of the home scene share.

inline const engine::Color kDarkCardColor{0.21741176470588233, 0.25882352941176473, 0.3140392156862745, 1};
inline const engine::Color kDarkMarkColor{0.39529411764705885, 0.47058823529411764, 0.5709803921568627, 1};

inline constexpr double kTitleSize = 17.5; // the subject's name in the header
inline constexpr double kNameLeft = 30;    // left edge of the card texts

// The grey of the card texts, readable on either theme.
engine::Color textGrey(const AppState& state, double alpha = 1);

// The black veil over the whole content area, then the header band: the tinted band and its sheen,
// `height` high, the top edge 10 × s above the content area.
void drawBackground(AppContext& context, const engine::Group& view, double veilAlpha, double headerHeight);

// A nearly transparent button over a header icon.
engine::Button drawHeaderButton(AppContext& context, const engine::Group& view, double x, double y,
                                double width, double pressedAlpha, std::function<void()> onRelease);
// One that goes to a scene.
engine::Button drawHeaderButton(AppContext& context, const engine::Group& view, double x, double y,
                                double width, double pressedAlpha, const std::string& scene);
// The subject icon at (x, y).
void drawSubjectIcon(AppContext& context, const engine::Group& view, double x, double y);
// The settings button under its icon, which is brought in front of it.
void drawSettingsButton(AppContext& context, const engine::Group& view, engine::DisplayObject icon, double x,
                        double y);

// The bank list from `top` to the bottom of the content area.
engine::ScrollView newBankList(AppContext& context, const engine::Group& view, double top);
// Room below the last of `count` cards.
void addListEnd(AppContext& context, const engine::ScrollView& list, int count);

// A card's shadow, centred 1 × s below the card's centre at y.
void drawCardShadow(AppContext& context, const engine::Group& content, double y, double alpha);

// The bank's name with a shadow copy under it, left edge at x 30, centred on y.
struct CardName {
    engine::Text copy;
    engine::Text name;
};
CardName drawCardName(AppContext& context, const engine::Group& content, const std::string& text, double y,
                      double wrapWidth, double fontSize);

// The touch area over card `index`: tinted while pressed, a drag handed to the list, a touch that
// ends on it opens the bank.
void drawCardTouch(AppContext& context, const engine::ScrollView& list, int index, double y, double width,
                   double height);

// Desktop build: the resume record emptied, so a later launch does not resume.
void emptyResumeRecord(AppContext& context);

// Builds the visit counter and, at its fixed counts, the rating prompt in `view`.
void countVisit(AppContext& context, const engine::Group& view);

} // namespace app::home
