#pragma once

#include "app/view/AppContext.h"
#include "engine/native/TextInput.h"

#include <functional>
#include <string>

namespace app {

struct EntryDialogOptions {
    std::string title = "提示";
    std::string prompt;
    engine::InputType inputType = engine::InputType::text;
    // The dialog's rule for "送出": true takes the text and closes the dialog; false leaves it
    // open with nothing changed.
    std::function<bool(const std::string& text)> onSubmit;
};

// The diary's one-line entry dialog over a dim, put on top of `parent`: the title, the prompt, a
// field that takes the keyboard and starts empty, and "送出". The panel slides up as it opens;
// a touch ending on the dim closes it without a change. The keyboard's return key submits nothing.
void entryDialog(AppContext& context, const engine::Group& parent, EntryDialogOptions options);

} // namespace app
