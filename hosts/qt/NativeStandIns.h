#pragma once

#include "engine/Runtime.h"

#include <QPainter>
#include <QSize>

namespace qthost {

// Offscreen there are no real native controls, so frames show stand-ins drawn from the models:
// text fields and boxes with their text, web views with their address, the open alerts and the
// activity indicator, each where the phone would show it.
void paintNativeStandIns(QPainter& painter, engine::Runtime& runtime, QSize pixels);

} // namespace qthost
