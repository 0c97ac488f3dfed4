#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `veltrano convert CONVERTER question|answer ...`: runs an exam-paper converter on text files,
// since no screen of the app leads to them. `arguments` are the words after "convert"; console
// lines and alerts go to `out`, problems and the usage to `errors`. Gives the exit status.
int convertCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

std::string convertUsage();

} // namespace app
