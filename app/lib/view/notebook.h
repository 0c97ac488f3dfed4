#pragma once

#include "app/view/AppContext.h"

#include <string_view>

namespace app {

// Draws the note state of question N into group on the indicator's line: the indicator shows
// while the question has a note, a note icon at x 268, and the hidden sign while the note holds
// the hide marker. Creates an empty notebook.json when there is none.
void checkNotebook(AppContext& context, std::string_view N, engine::DisplayObject indicator,
                   const engine::Group& group);

// Opens the note editor of question N above every scene and returns it (also kept as
// context.viewState.notebookGroup). While it is open, the indicator and the icons in group follow the note.
engine::Group addNotebook(AppContext& context, std::string_view N, engine::DisplayObject indicator,
                          const engine::Group& group);

// Closes an open editor without saving: the keyboard closes and context.viewState.notebookGroup empties.
// False when none was open.
bool closeNotebook(AppContext& context);

} // namespace app
