#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"
#include "engine/widgets/ScrollView.h"

namespace app {

// The home layout of editions without financialMode, drawn into the scene's view: at most two
// exams a subject under a taller header, each with its picture and a progress bar, and for the
// subject "Quillomar" the promotion pop-up when the corrections switch it on. The bank list.
engine::ScrollView drawExamHome(AppContext& context, const engine::Group& view);

} // namespace app
