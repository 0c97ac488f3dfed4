#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"

#include <string_view>

// The upload of an own bank under its share code and the download of a shared bank, with their
// messages; both reload the paper list after a success. `owner` is the group of the scene that
// asks: the confirm lies in it, and a reply that comes once it is gone shows nothing.
namespace app::uploadQuiz {

void upload(AppContext& context, const engine::Group& owner, std::string_view bankId, std::string_view code);

void downloadQuiz(AppContext& context, const engine::Group& owner, std::string_view code);

} // namespace app::uploadQuiz
