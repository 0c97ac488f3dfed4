#pragma once

#include "app/calorie/TdeeRecord.h"
#include "app/view/AppContext.h"

#include <array>
#include <functional>

namespace app {

// The BMR and TDEE calculator: sex, age, height, weight and activity of the stored body data,
// the two results and how to use them. Every refresh shows the record and writes it whole.
class TdeePage {
  public:
    // Built into `group` at x offset `left`; `onLeave` runs when a touch ends on its backdrop.
    TdeePage(AppContext& context, const engine::Group& group, double left, std::function<void()> onLeave);
    TdeePage(const TdeePage&) = delete;
    TdeePage& operator=(const TdeePage&) = delete;

    // Loads the record from tdeeData.json and refreshes the page.
    void load();
    // Shows the record and writes it to tdeeData.json.
    void refreshTdee();
    // The release of tap area `id`: sex (1, 2), a body value's dialog (4, 6, 8) or an activity (9 to 13).
    void tdeeBtnRelease(int id);

    const TdeeRecord& record() const { return record_; }

  private:
    engine::Text addText(std::string_view text, double x, double y, double size, bool gold);
    void addTapArea(int id, double x, double y, double width, double height);
    void openBodyDialog(int id);

    AppContext& context_;
    engine::Group group_;
    double left_;
    TdeeRecord record_;
    engine::Text male_;
    engine::Text female_;
    engine::Text age_;
    engine::Text height_;
    engine::Text weight_;
    std::array<engine::Text, 5> activities_;
    engine::Text bmr_;
    engine::Text tdee_;
};

} // namespace app
