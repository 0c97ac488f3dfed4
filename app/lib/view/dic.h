#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"

#include <optional>
#include <string>
#include <string_view>

namespace app::dic {

// The offline word search laid over a scene's view: a search bar and a list of the recent searches
// or, while the field holds text, of the words that begin with it, searched as the user types.
// `folder` limits the search to the book of that `book_path`; nothing searches every book of
// `allWords`. Returns the overlay's group, also kept in `dicGroup` until its back button.
engine::Group addDic(AppContext& context, const engine::Group& parent, std::optional<std::string> folder);

// Shows the indicator (alpha 1) when the book's note file holds a note for the key, else hides
// it (alpha 0).
void checkNotebook(AppContext& context, std::string_view folder, std::string_view key,
                   engine::DisplayObject indicator);

// Pronounces a headword of the built-in book from its sound file `data/sound/<headword>.mp3`.
void wordsSound1(AppContext& context, std::string_view headword);

} // namespace app::dic
