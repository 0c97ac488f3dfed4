#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// "搜尋科目": finds banks of every subject by number or name as the user types; a result opens
// its paper list. The last query is kept in `searchSubjectText` and searched again on return.
std::unique_ptr<engine::Scene> makeSearchSubject(AppContext& context);

} // namespace app
