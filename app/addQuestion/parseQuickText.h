#pragma once

#include "app/records/QuestionRecord.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// The quick edit's text may hold this many bytes of UTF-8.
inline constexpr std::size_t kQuickTextLimit = 600;

// The six fields that one quick-entry text gives.
struct QuickFields {
    std::string Q, A, B, C, D, R;
    bool operator==(const QuickFields&) const = default;
};

// The shown record as the dialog opens it: Q, then each of "(A)" to "(D)" and "(R)" on a line of
// its own followed by its field.
std::string quickText(const QuestionRecord& record);

// The fields of a quick-entry text cut at the first "(A)", "(B)", "(C)", "(D)" and "(R)"; a field
// needs at least two bytes before its end marker (one, the answer), so a byte written straight
// against a marker is dropped. Nothing when the text is over the limit.
std::optional<QuickFields> parseQuickText(std::string_view text);

// The alert's message for a text of that many bytes: "超過字元上限601/600".
std::string quickTextTooLongMessage(std::size_t bytes);

// Puts the fields into the record; its id, title and position stay.
void storeQuickFields(QuestionRecord& record, const QuickFields& fields);

} // namespace app
