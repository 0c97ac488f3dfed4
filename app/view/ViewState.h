#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/native/WebView.h"
#include "engine/widgets/PickerWheel.h"

namespace app {

// The heart toggle drawn last: its group and, in it, the two pictures the toggle switches.
struct HeartDrawing {
    engine::Group group;
    engine::DisplayObject outline; // images/heart.png
    engine::DisplayObject filled;  // images/heart1.png, in the theme colour
};

// What the views keep across scenes: the objects last drawn by a module and the overlays open
// above every scene. Empty handles where nothing is drawn or open.
struct ViewState {
    engine::Group formGroup; // the quiz's one overlay (picture viewer, report, search)

    // Module state of lib/alert: the last hint bubble drawn, kept across scenes.
    engine::Group lastHintBubble;
    // Module state of progressRing: raised by 1 for each ring made, whose timers' tag ends in it.
    int ringProgressCount = 1;
    // The one open picker wheel of the year-range picker or the settings.
    engine::PickerWheel pickerWheel;

    // Marks of the question shown; each module keeps only its last drawing, wherever it was drawn.
    engine::Group lastStarRow;            // lib/saveProgress: the star row
    HeartDrawing lastHeart;               // lib/savePastExam: the heart toggle
    engine::DisplayObject forbiddenImage; // lib/notebook: the hidden sign
    engine::Group notebookGroup;          // the open note editor above every scene
    engine::Group webGroup;               // the open in-app web view above every scene
    engine::WebView webView;              // the page view inside webGroup
    engine::Group dicGroup;               // the open word search
    // Module state of lib/libWebView: true for a moment after a press, while the chooser's rows ignore taps.
    bool isHeartPress = false;
};

} // namespace app
