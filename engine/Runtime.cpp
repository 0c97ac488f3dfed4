/*
 * Passes the shared loop, display and transitions to the services that need them; initialisation
 * follows the member order in the header.
 */
#include "engine/Runtime.h"

namespace engine {

Runtime::Runtime(const Host& host, Clock& clock, Console& console)
    : host_(host), clock_(clock), console_(console), loop_(clock), timers_(loop_), transitions_(loop_),
      display_(host), touch_(loop_, display_), scenes_(loop_, display_, transitions_),
      native_(loop_, display_), alerts_(loop_), clipboard_(loop_), audio_(loop_) {}

} // namespace engine
