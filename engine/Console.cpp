/*
 * Supplies the default sink, which writes each line to stdout and flushes it immediately.
 */
#include "engine/Console.h"

#include <cstdio>

namespace engine {

Console::Console()
    : sink_([](std::string_view line) {
          std::fwrite(line.data(), 1, line.size(), stdout);
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }) {}

} // namespace engine
