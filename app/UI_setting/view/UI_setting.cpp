/*
 * Builds a menu with one row for each label in kRowLabels: a text, a preview of the present choice
 * and a button over both. A tap stores the row number in `UI_settingSelect` and opens the scene
 * "UI_setting1", which reads that number to decide between colours and icons. The order of the
 * rows and chooserMode() must therefore agree.
 */
#include "app/UI_setting/view/UI_setting.h"

#include "app/lib/view/PageScene.h"
#include "app/lib/view/btn.h"
#include "app/lib/view/saveProgress.h"
#include "app/view/Theme.h"
#include "engine/widgets/Button.h"

#include <array>
#include <cmath>
#include <string>

namespace app {

namespace {

constexpr std::string_view kName = "UI_setting";
constexpr std::string_view kTitle = "外觀設定";
// Row i opens the chooser with `UI_settingSelect` i.
constexpr std::array<std::string_view, 2> kRowLabels{"背景顏色", "星星圖示"};
constexpr double kRowPitch = 100; // times s
constexpr double kPreviewX = 280;

class AppearanceScene : public PageScene {
  public:
    explicit AppearanceScene(AppContext& context) : PageScene(context, std::string(kName)) {}

  private:
    void build() override;
    void addRow(int row);
    void addPreview(int row, double y);
};

void AppearanceScene::build() {
    context_.state.previousPage = "setting";
    const engine::Group group = view();
    addTopBar(context_, kTitle, 160, group);
    for (int row = 1; row <= static_cast<int>(kRowLabels.size()); ++row)
        addRow(row);
    addBackToPreviousPage(group);
}

void AppearanceScene::addRow(int row) {
    const AppState& state = context_.state;
    const double s = context_.s();
    // The first row stands one pitch below the title bar: with topBgY0 20, topBgY 33 and s 1, the
    // rows are centred at 153 and 253.
    const double y = state.topBgY0 + state.topBgY + kRowPitch * row * s;
    engine::TextOptions label;
    label.text = std::string(kRowLabels[static_cast<std::size_t>(row - 1)]);
    label.fontSize = 18;
    engine::Text text = context_.runtime.display().newText(view(), label);
    text.setAnchor(0, 0.5);
    text.setPosition(30, y);
    // The text takes the opposite grey of the background: 1 gives 0, and the dark 0.05 gives 0.95.
    text.setFillColor(engine::Color::grey(std::abs(1 - state.mainBgColor), 0.7));
    addPreview(row, y);

    engine::ButtonOptions button;
    button.id = "appearanceRow" + std::to_string(row);
    // Centred at 160 and 300 wide, the button runs from 10 to 310 and so covers the label at 30
    // and the preview at 280.
    button.x = 160;
    button.y = y;
    button.width = 300;
    button.height = 50 * s;
    button.shape = engine::ButtonShape::roundedRect;
    button.cornerRadius = 8;
    button.fillColor = themeColor(state, 0.01);
    button.fillColorOver = themeColor(state, 0.38);
    button.onRelease = [this, row](const engine::ButtonEvent&) {
        // Must be set before the scene change, since the chooser picks its list from it while
        // building.
        context_.state.UI_settingSelect = row;
        context_.runtime.scenes().gotoScene("UI_setting1");
    };
    engine::newButton(context_.runtime, view(), button);
}

void AppearanceScene::addPreview(int row, double y) {
    auto& display = context_.runtime.display();
    if (row == 1) {
        engine::DisplayObject disc = display.newCircle(view(), kPreviewX, y, 11.5);
        disc.setId("colourPreview");
        disc.setFillColor(themeColor(context_.state));
        return;
    }
    engine::DisplayObject star = display.newImage(view(), starIconFile(context_.keys), 26, 26 * context_.s());
    star.setId("starPreview");
    star.setPosition(kPreviewX, y);
}

} // namespace

std::unique_ptr<engine::Scene> makeUI_setting(AppContext& context) {
    return std::make_unique<AppearanceScene>(context);
}

} // namespace app
