/*
 * Opens a colour picker over a blurred capture of the screen, lets touches change the colour, and
 * hands the result to a callback when the backdrop is tapped. The colour and hue live in the app
 * state, while an OpenPicker holds the display objects and the touch flags. Its listeners share
 * ownership of it, which keeps it alive after show() returns. On opening, the controls are placed
 * from the colour; from then on the colour is worked out from the cursor and the hue.
 */
#include "app/colorPicker/view/colorPicker.h"

#include "engine/touch/TouchEvent.h"

#include <algorithm>
#include <memory>

namespace app::colorPicker {

namespace {

using engine::Color;
using engine::TouchPhase;

constexpr double kOpenTime = 400;
constexpr double kCloseTime = 300;
constexpr double kBlur = 8;
constexpr double kMarkerThickness = 0.03; // of d
constexpr double kControlOffset = 0.65;   // of d, from the square's centre to the bar and slider
constexpr double kPanelShift = 0.075;     // of d, left of and above the screen centre

Color colourOf(Rgb rgb, double alpha = 1) {
    return {rgb.r, rgb.g, rgb.b, alpha};
}

// The open picker: its objects, in the panel's own units (d across the square, not stretched).
struct OpenPicker {
    OpenPicker(AppContext& owner, OnClose closed) : context(owner), onClose(std::move(closed)) {}

    AppContext& context;
    OnClose onClose;
    // Set by show() before anything is built: sizes derive from it, and colourFromSquare() divides
    // by it.
    double d = 0;
    double s = 1;
    engine::Group root;
    engine::DisplayObject backdrop;
    engine::Group panel;
    engine::DisplayObject square;
    engine::DisplayObject cursor;
    engine::Group bar;
    engine::DisplayObject barMarker;
    engine::DisplayObject slider;
    engine::DisplayObject sliderMarker;
    engine::DisplayObject preview;
    // True from a touch's start on the square to its end, so a drag that began elsewhere does not
    // move the cursor.
    bool onSquare = false;
    bool onBar = false;
    // Set by the first close(), so further taps during the closing slide do not report the colour
    // again.
    bool closing = false;

    // Kept in the app state, so the last colour and hue outlive this picker.
    PickerState& state() { return context.state.colorPicker; }
    double half() const { return d / 2; }
    // A marker's centre kept on its track of length d.
    double withinTrack(double at) const {
        // Half the marker's thickness is held back at both ends: its centre stays within 0.485 of
        // d from the middle, and its edge stops level with the track.
        const double room = half() - kMarkerThickness * d / 2;
        return std::clamp(at, -room, room);
    }

    void paintHue() {
        // White to the full hue gives the saturation from left to right; the value comes from the
        // black gradient laid over the square.
        square.setFillGradient({{1, 1, 1, 1}, colourOf(state().hue), engine::GradientDirection::right});
    }
    void paintColour() {
        const Rgba& current = state().current;
        slider.setFillGradient(
            {colourOf(current.rgb(), 0), colourOf(current.rgb(), 1), engine::GradientDirection::right});
        preview.setFillColor(colourOf(current.rgb(), current.a));
    }

    // The controls where the current colour stands; the colour itself is kept as given.
    void place() {
        const Rgba& current = state().current;
        const HuePlace at = huePlaceOf(current.rgb());
        // The hue must be renewed before paintHue() reads it. A grey gives p = 0, so the square
        // turns red and the marker goes to the top.
        state().hue = hueColour(at.p);
        paintHue();
        barMarker.setY(withinTrack(-half() + at.p * d));
        // Value 1 is at the top, where y is smallest. For S = 0.667 and V = 0.6 the cursor stands
        // at x = 0.167 * d and y = -0.1 * d.
        cursor.setPosition(-half() + at.S * d, -half() + (1 - at.V) * d);
        sliderMarker.setX(withinTrack(-half() + current.a * d));
        paintColour();
    }

    // The colour under the cursor, its alpha kept.
    void colourFromSquare() {
        // The inverse of the placing in place(): x = 0.167 * d gives back S = 0.667, and y = -0.1
        // * d gives V = 0.6.
        const double S = (cursor.x() + half()) / d;
        const double V = 1 - (cursor.y() + half()) / d;
        const Rgb picked = colourAt(S, V, state().hue);
        Rgba& current = state().current;
        current = {picked.r, picked.g, picked.b, current.a};
        paintColour();
    }

    void moveCursor(const engine::TouchEvent& event) {
        const engine::Point local = square.contentToLocal({event.x, event.y});
        // A drag beyond the square slides along its edge, which keeps S and V within 0 to 1.
        cursor.setPosition(std::clamp(local.x, -half(), half()), std::clamp(local.y, -half(), half()));
        colourFromSquare();
    }

    void touchSquare(const engine::TouchEvent& event) {
        auto& touch = context.runtime.touch();
        if (event.phase == TouchPhase::began) {
            // The focus ties this touch to the square while the finger may wander outside; it is
            // given up again when the touch ends.
            touch.setFocus(event.id, square);
            onSquare = true;
            moveCursor(event);
        } else if (event.phase == TouchPhase::moved) {
            if (onSquare)
                moveCursor(event);
        } else if (onSquare) {
            touch.setFocus(event.id, {});
            onSquare = false;
            // The end of a touch does not move the cursor, so the colour is that of the last
            // position taken.
            colourFromSquare();
        }
    }

    // The hue at the touch's height on the bar; returns where the marker goes.
    double barPlace(const engine::TouchEvent& event) const {
        // Only the height matters, so a finger may stray sideways off the bar without changing the
        // hue.
        return std::clamp(bar.contentToLocal({event.x, event.y}).y, -half(), half());
    }

    void touchBar(const engine::TouchEvent& event) {
        auto& touch = context.runtime.touch();
        const bool ends = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
        if (event.phase == TouchPhase::began)
            onBar = true;
        if (!onBar)
            return;
        const double at = barPlace(event);
        // The marker stops short of the ends but the hue uses the unshortened height, so both ends
        // of the bar can be reached.
        barMarker.setY(withinTrack(at));
        if (ends) {
            touch.setFocus(event.id, {});
            onBar = false;
            return;
        }
        if (event.phase == TouchPhase::began)
            touch.setFocus(event.id, bar);
        // The touch runs from -d / 2 to d / 2, which this turns into 0 to 1: a touch at the middle
        // gives 0.5, cyan.
        state().hue = hueColour((at + half()) / d);
        paintHue();
        // The cursor stays where it is and its colour is taken again in the new hue. At S = 0 the
        // result is the same grey, whatever the hue.
        colourFromSquare();
    }

    void close() {
        if (closing)
            return;
        closing = true;
        auto& transitions = context.runtime.transitions();
        engine::TransitionOptions fade;
        fade.time = kCloseTime;
        transitions.to(backdrop, {{"alpha", 0}}, fade);
        engine::TransitionOptions slide = fade;
        // The callback holds the root alone. Removing it after the slide takes backdrop and panel
        // away together, both being its children.
        engine::Group whole = root;
        slide.onComplete = [whole] { whole.removeSelf(); };
        transitions.to(panel, {{"y", engine::kContentHeight / 2 + engine::kContentHeight}, {"alpha", 0}},
                       slide);
        if (onClose) {
            // The colour is copied before the callback runs, so the values passed do not depend on
            // what the callback does to the shared state. It is told as the closing starts,
            // without waiting for the slide.
            const Rgba chosen = state().current;
            onClose(chosen.r, chosen.g, chosen.b, chosen.a);
        }
    }
};

engine::TouchListener swallowing() {
    // Returning true marks the event as handled, so it goes no further to what lies beneath.
    return [](const engine::TouchEvent&) { return true; };
}
engine::TapListener swallowingTaps() {
    return [](const engine::TapEvent&) { return true; };
}

void buildBackdrop(OpenPicker& picker, const std::shared_ptr<OpenPicker>& shared) {
    auto& display = picker.context.runtime.display();
    // The capture is taken before the panel exists, so the picker itself is not in the picture.
    picker.backdrop = display.newScreenCapture(picker.root);
    picker.backdrop.setId("colorPickerBackdrop");
    picker.backdrop.setPosition(engine::kContentWidth / 2, engine::kContentHeight / 2);
    picker.backdrop.setFillColor(Color::grey(0.4));
    picker.backdrop.setEffect(engine::FillEffect::blur, kBlur);
    picker.backdrop.setAlpha(0);
    // The backdrop starts at alpha 0, so hit testing is asked for explicitly; it has to hold
    // touches back from the first moment of the fade.
    picker.backdrop.setHitTestable(true);
    picker.backdrop.addTouchListener(swallowing());
    picker.backdrop.addTapListener([shared](const engine::TapEvent&) {
        shared->close();
        return true;
    });
}

// The saturation-value square, its darkening gradient and the round cursor over it.
void addSquare(OpenPicker& picker, const std::shared_ptr<OpenPicker>& shared) {
    auto& display = picker.context.runtime.display();
    const double d = picker.d;
    // The overlay added after this rectangle has alpha 1 - V at the height of value V, which
    // multiplies the colour beneath by V just as colourAt() does. It has no listeners; the square
    // handles the touches.
    picker.square = display.newRect(picker.panel, 0, 0, d, d);
    picker.square.setId("colorPickerSquare");
    picker.square.addTouchListener([shared](const engine::TouchEvent& event) {
        shared->touchSquare(event);
        return true;
    });
    picker.square.addTapListener(swallowingTaps());
    // Darker towards the bottom: the square's colours times the value.
    display.newRect(picker.panel, 0, 0, d, d)
        .setFillGradient({Color::grey(0, 0), Color::grey(0, 1), engine::GradientDirection::down});

    picker.cursor = display.newCircle(picker.panel, 0, 0, d / 30);
    picker.cursor.setId("colorPickerCursor");
    picker.cursor.setFillColor(Color::grey(0, 0));
    picker.cursor.setStrokeColor(Color::grey(0.85));
    picker.cursor.setStrokeWidth(d / 80);
}

// The hue bar right of the square, in six gradient steps, with its marker.
void addHueBar(OpenPicker& picker, const std::shared_ptr<OpenPicker>& shared) {
    auto& display = picker.context.runtime.display();
    const double d = picker.d;
    picker.bar = display.newGroup(picker.panel);
    picker.bar.setId("colorPickerHueBar");
    picker.bar.setX(kControlOffset * d);
    // Seven stops make six steps, so k + 1 stays inside the array. The first step is centred at -d
    // / 2 + d / 12, and the stops fall at the positions hueColour() expects.
    for (std::size_t k = 0; k + 1 < kHueStops.size(); ++k) {
        display
            .newRect(picker.bar, 0, -picker.half() + (static_cast<double>(k) + 0.5) * d / 6, 0.15 * d, d / 6)
            .setFillGradient(
                {colourOf(kHueStops[k]), colourOf(kHueStops[k + 1]), engine::GradientDirection::down});
    }
    picker.bar.addTouchListener([shared](const engine::TouchEvent& event) {
        shared->touchBar(event);
        return true;
    });
    picker.bar.addTapListener(swallowingTaps());
    // The marker is a child of the panel, not of the bar. Since the bar is moved only in x, a
    // height measured in the bar also holds for the marker.
    picker.barMarker = display.newRect(picker.panel, kControlOffset * d, 0, 0.16 * d, kMarkerThickness * d);
    picker.barMarker.setId("colorPickerHueMarker");
    picker.barMarker.setFillColor(Color::grey(1, 0.5));
    picker.barMarker.setStrokeColor(Color::grey(1));
    picker.barMarker.setStrokeWidth(d / 80);
}

void buildPanel(OpenPicker& picker, const std::shared_ptr<OpenPicker>& shared) {
    auto& display = picker.context.runtime.display();
    const double d = picker.d;
    picker.panel = display.newGroup(picker.root);
    picker.panel.setId("colorPickerPanel");
    // The stretch is applied once, to the whole panel, so its children are laid out in unstretched
    // units and contentToLocal() gives touches in those same units.
    picker.panel.setYScale(picker.s);
    // The panel starts one content height below the centre, out of sight, and show() slides it up
    // from there.
    picker.panel.setPosition(engine::kContentWidth / 2 - kPanelShift * d,
                             engine::kContentHeight / 2 + engine::kContentHeight);
    picker.panel.setAlpha(0);

    // This offset undoes the panel's own shift, so the background is centred on the screen. The
    // vertical part is divided by s because the panel's scale multiplies it again.
    engine::DisplayObject background = display.newRoundedRect(
        picker.panel, kPanelShift * d, kPanelShift * d / picker.s, 1.75 * d, 1.65 * d, d / 5);
    background.setFillColor(Color::grey(0.85));
    background.setStrokeColor(Color::grey(0, 0.6));
    background.setStrokeWidth(0.04 * d);
    background.addTouchListener(swallowing());
    background.addTapListener(swallowingTaps());

    addSquare(picker, shared);
    addHueBar(picker, shared);

    // The alpha slider stays hidden, so the alpha given is kept.
    picker.slider = display.newRect(picker.panel, 0, kControlOffset * d, d, 0.15 * d);
    picker.slider.setAlpha(0);
    // Although hidden, the slider and its marker must exist, because place() and paintColour()
    // update them.
    picker.sliderMarker =
        display.newRect(picker.panel, 0, kControlOffset * d, kMarkerThickness * d, 0.16 * d);
    picker.sliderMarker.setAlpha(0);

    picker.preview = display.newCircle(picker.panel, kControlOffset * d, kControlOffset * d, d / 12);
    picker.preview.setId("colorPickerPreview");
}

} // namespace

void show(AppContext& context, OnClose onClose, Rgba colour) {
    auto& display = context.runtime.display();
    auto picker = std::make_shared<OpenPicker>(context, std::move(onClose));
    picker->d = 0.4 * std::min(engine::kContentWidth, engine::kContentHeight);
    picker->s = context.s();
    // Stored before place() reads it. If nothing is touched, this same colour goes to onClose.
    context.state.colorPicker.current = colour;

    picker->root = display.newGroup({});
    picker->root.setId("colorPicker");
    // The builders get the picker twice: by reference to fill it in, and as a shared pointer for
    // the listeners to hold.
    buildBackdrop(*picker, picker);
    buildPanel(*picker, picker);
    // Comes after both builders, since it positions and paints the objects they make.
    picker->place();

    auto& transitions = context.runtime.transitions();
    engine::TransitionOptions open;
    open.time = kOpenTime;
    open.easing = engine::Easing::outQuad;
    transitions.to(picker->backdrop, {{"alpha", 1}}, open);
    // The end position carries the shift of 0.075 * d that the background's offset balances.
    transitions.to(picker->panel, {{"y", engine::kContentHeight / 2 - kPanelShift * picker->d}, {"alpha", 1}},
                   open);
}

} // namespace app::colorPicker
