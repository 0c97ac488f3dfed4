#pragma once

#include "support/AppRig.h"

namespace stars {

// A runtime with the app's pictures, a fresh documents folder and a header group on the scene
// layer, in the light theme with a blue theme colour.
struct MarksRig : AppRig {
    engine::Group header;

    MarksRig() : AppRig(Pictures::app) {
        useStartColour();
        header = display().newGroup(display().sceneLayer());
    }
};

} // namespace stars
