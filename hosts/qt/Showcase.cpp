/*
 * Builds a demo screen in 320 by 480 content units and wires its button, text field and list to
 * listeners. defineShowcase() registers a factory, and the scene it makes fills its view when it
 * is first about to show. The listeners outlive build(), so they keep their own copies of the
 * display objects and share changing values, such as the tap count and the scroll start, through
 * shared pointers.
 */
#include "hosts/qt/Showcase.h"

#include "engine/display/Color.h"

#include <algorithm>
#include <memory>
#include <string>

namespace qthost {

namespace {

using engine::Color;
using engine::Group;
using engine::TouchEvent;
using engine::TouchPhase;

const Color kTheme = Color::bytes(89, 157, 222);
const Color kInk = Color::bytes(40, 40, 40);
constexpr double kRowHeight = 36;
constexpr int kRowCount = 24;

// Places one label and colours it. Only the intro passes a width, the 288 units within which it
// wraps.
engine::Text addText(engine::Display& display, const Group& parent, std::string text, double x, double y,
                     double size, Color color, double width = 0, std::string font = "system") {
    engine::TextOptions options;
    options.text = std::move(text);
    options.x = x;
    options.y = y;
    options.width = width;
    options.fontSize = size;
    options.font = std::move(font);
    auto label = display.newText(parent, options);
    label.setFillColor(color);
    return label;
}

class ShowcaseScene final : public engine::Scene {
  public:
    explicit ShowcaseScene(engine::Runtime& runtime) : runtime_(runtime) {}

    void show(engine::ScenePhase phase) override {
        // The scene can be about to show more than once; the test for an empty view keeps a second
        // showing from adding everything again.
        if (phase == engine::ScenePhase::will && view().numChildren() == 0) {
            build();
        }
    }

  private:
    void build() {
        auto& display = runtime_.display();
        display.setDefaultBackground(Color{1, 1, 1, 1});
        const Group root = view();

        auto bar = display.newRect(root, 160, 22, 320, 44);
        bar.setFillColor(kTheme);
        addText(display, root, "題庫練習", 160, 22, 20, Color{1, 1, 1, 1}, 0, "systemBold");
        // The image may not be available, in which case the bar simply has no gear.
        if (auto gear = display.newImage(root, "image/btnSetting.png", 21.2, 19.08)) {
            gear.setPosition(296, 22);
        }

        auto intro = addText(display, root,
                             "歷屆試題一題一題作答，答完立刻核對答案並看詳解。"
                             "English words stay whole when a line wraps，中文則可在任何字之間換行。",
                             160, 0, 15, kInk, 288);
        // Anchored at its top edge, the text starts at y 56 and grows downwards however many lines
        // it wraps into.
        intro.setAnchorY(0);
        intro.setY(56);

        auto button = display.newRoundedRect(root, 160, 178, 200, 44, 12);
        button.setFillColor(kTheme);
        button.setStrokeColor(Color::bytes(60, 120, 190));
        button.setStrokeWidth(1.5);
        addText(display, root, "開始測驗", 160, 178, 18, Color{1, 1, 1, 1}, 0, "systemBold");
        // Shared by the tap listener and each alert's callback, so the count carries on from one
        // alert to the next.
        auto taps = std::make_shared<int>(0);
        auto status = addText(display, root, "尚未開始", 160, 214, 13, Color::bytes(120, 120, 120));
        auto& alerts = runtime_.alerts();
        button.addTapListener([&alerts, status, taps](const engine::TapEvent&) {
            alerts.show("提示", "要開始測驗嗎?", {"取消", "確定"},
                        [status, taps](const engine::AlertEvent& event) {
                            // Button indexes count from 1, so 2 is "確定"; "取消" leaves the status as
                            // it was.
                            if (event.index == 2) {
                                status.setText("已開始 " + std::to_string(++*taps) + " 次");
                            }
                        });
            return true;
        });

        buildField(display, root);
        buildList(display, root);
    }

    // A real text field; what is typed shows under it once submitted.
    void buildField(engine::Display& display, const Group& root) {
        auto field = runtime_.native().newTextField(root, 160, 256, 280, 34);
        field.setPlaceholder("請輸入筆記");
        field.setFontSize(15);
        field.setTextColor(kInk);
        auto echo = addText(display, root, "", 160, 282, 12, Color::bytes(120, 120, 120));
        field.setListener([echo](const engine::UserInputEvent& event) {
            const std::string& text = event.target.text();
            // Submitting an empty field clears the line instead of leaving a bare "筆記：".
            echo.setText(text.empty() ? "" : "筆記：" + text);
        });
    }

    // Rows in a clipped group that follows the finger.
    void buildList(engine::Display& display, const Group& root) {
        const double top = 296;
        // 480 - 296 - 8 gives 176, which leaves 8 units free below the list.
        const double height = 480 - top - 8;
        auto frame = display.newGroup(root);
        frame.setPosition(20, top);
        engine::MaskState clip;
        clip.width = 280;
        clip.height = height;
        // The mask is placed by its centre: (140, 88) with a size of 280 by 176 covers the same
        // box as `area` below.
        clip.x = 140;
        clip.y = height / 2;
        frame.setMask(clip);

        // Made before the rows so that it lies behind them. It takes the touches because it stays
        // put while the rows move.
        auto area = display.newRect(frame, 140, height / 2, 280, height);
        area.setFillColor(Color::bytes(246, 247, 250));
        auto rows = display.newGroup(frame);
        for (int i = 0; i < kRowCount; ++i) {
            // Centre of the row: 18 for the first, 54 for the second.
            const double y = kRowHeight * i + kRowHeight / 2;
            auto title = addText(display, rows, "第 " + std::to_string(i + 1) + " 題", 14, y, 15, kInk);
            title.setAnchorX(0);
            std::string marks;
            // Gives 0 to 5 stars in turn; rows 1, 7, 13 and 19 have none and get no label.
            for (int star = 0; star < i % 6; ++star) {
                marks += "★";
            }
            if (!marks.empty()) {
                addText(display, rows, marks, 266, y, 13, kTheme).setAnchorX(1);
            }
            auto rule = display.newLine(rows, 8, kRowHeight * (i + 1), 272, kRowHeight * (i + 1));
            rule.setStrokeColor(Color::bytes(220, 220, 225));
        }

        // 176 - 36 * 24 gives -688, the offset at which the last row meets the bottom edge. The
        // cap at 0 keeps the range valid for std::clamp if the rows ever fit.
        const double lowest = std::min(0.0, height - kRowHeight * kRowCount);
        auto grabbed = std::make_shared<double>(0);
        auto& touch = runtime_.touch();
        area.addTouchListener([&touch, area, rows, grabbed, lowest](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) {
                // With the focus on `area`, the drag goes on when the finger leaves the list.
                touch.setFocus(event.id, area);
                *grabbed = rows.y();
            } else if (event.phase == TouchPhase::moved) {
                // The offset is worked out from where the drag began, not from the last move: rows
                // grabbed at -100 and dragged from y 400 to 350 go to -150.
                rows.setY(std::clamp(*grabbed + event.y - event.yStart, lowest, 0.0));
            } else {
                // Any phase but began and moved ends up here, and the focus has to be given back
                // so that other objects get this touch id again.
                touch.setFocus(event.id, {});
            }
            return true;
        });
    }

    engine::Runtime& runtime_;
};

} // namespace

void defineShowcase(engine::Runtime& runtime) {
    // The factory holds a reference, so the runtime must outlive its use; each call makes a new
    // scene with an empty view.
    runtime.scenes().define(kShowcaseScene, [&runtime] { return std::make_unique<ShowcaseScene>(runtime); });
}

} // namespace qthost
