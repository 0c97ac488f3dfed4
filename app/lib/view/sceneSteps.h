#pragma once

#include "app/view/AppContext.h"

#include <string_view>

namespace app {

// What the side tools' scenes do once shown: print "Scene : " and the scene's name, then remove
// the scene they came from.
void printSceneAndRemovePrevious(AppContext& context);

// Removes the scene shown before this one, if any.
void removePreviousScene(AppContext& context);

// Draws the scene afresh: removes it and goes to it again.
void reloadScene(AppContext& context, std::string_view name);

} // namespace app
