#pragma once

#include "app/level1/RowMarks.h"
#include "app/lib/quizlist/QuizFilter.h"
#include "app/view/AppContext.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The popups behind a paper row's count figures: the hearts and notes popups, which offer a quiz
// of the row's hearted or noted questions, and the star popup with its three star limits. Each
// also offers the reset of its marks. The popups draw and report; the paper list acts.
namespace app::markPopups {

enum class CountKind { hearts, notes };

struct Actions {
    std::function<void()> closed;          // the backdrop or NO: closed without a quiz
    std::function<void(QuizFilter)> start; // YES, or a star choice
    std::function<void()> reset;           // the reset button (the caller asks first)
};

// A further button of the star popup, under the place of its reset button.
struct ExtraButton {
    std::string label;
    std::function<void()> onRelease;
};

// The hearts or notes popup on top of `parent`, for a row of `count` such questions.
engine::Group openCountPopup(AppContext& context, const engine::Group& parent, CountKind kind, int count,
                             Actions actions);

// The star popup on top of `parent`. The reset shows only when the row has stars.
engine::Group openStarPopup(AppContext& context, const engine::Group& parent,
                            const std::array<StarChoice, 3>& choices, bool hasStars, Actions actions,
                            std::optional<ExtraButton> extra = std::nullopt);

// The height of the star popup's reset button.
double starResetY(const AppContext& context);

// The small rounded button under a popup in the bar colour: its reset, the desktop's answer key,
// the delete of a downloaded bank.
void addRoundButton(AppContext& context, const engine::Group& popup, std::string_view label, double y,
                    std::function<void()> onRelease);

} // namespace app::markPopups
