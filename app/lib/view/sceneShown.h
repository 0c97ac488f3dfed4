#pragma once

#include "app/AppContext.h"

namespace app {

// What the side tools' scenes do once shown: print "Scene : " and the scene's name, then remove
// the scene they came from.
void printSceneAndRemovePrevious(AppContext& context);

} // namespace app
