#pragma once

#include "app/records/QuestionRecord.h"

#include <cstddef>
#include <string_view>

namespace app {

// The bulk text gives at most this many questions; the text after the last one's answer is ignored.
inline constexpr std::size_t kBulkQuestionLimit = 200;

// The questions of a numbered text ("1." and the question, "(A)" to "(D)" each followed by an
// option, "(R)" followed by the answer), in order up to the first incomplete one. Each record holds
// exactly N ("<bankId>_<i>"), Q, A, B, C, D and R. Without "(R)" the fourth option runs to the next
// question's number line and the answer stays empty.
QuestionList parseBulkText(std::string_view text, std::string_view bankId);

} // namespace app
