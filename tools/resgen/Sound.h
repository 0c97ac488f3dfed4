#pragma once

#include <QString>

namespace resgen {

// Writes the short button tick as an MPEG-1 Layer III file; false when the file cannot be written.
bool writeButtonSound(const QString& file);

} // namespace resgen
