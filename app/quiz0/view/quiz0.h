#pragma once

#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace app {

// The vocabulary quiz launcher "QUIZ": the range of `showWords` narrowed to bookmarked words and
// to one familiarity colour, the count of its words, the four quiz modes and the start, which hands
// `showWords` and `quizMode` to the quiz scene of the mode.
std::unique_ptr<engine::Scene> makeQuiz0(AppContext& context);

} // namespace app
