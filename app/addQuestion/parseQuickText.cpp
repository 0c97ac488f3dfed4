/*
 * Converts between a question record and the single text of the quick edit. Parsing finds the five
 * markers, cuts the text between them and only then drops the line breaks, since these count
 * towards the minimum length of a field.
 */
#include "app/addQuestion/parseQuickText.h"

#include "app/lib/ReplaceText.h"
#include "app/lib/normaliseAnswer.h"

#include <array>

namespace app {

namespace {

constexpr std::array<std::string_view, 5> kMarkers = {"(A)", "(B)", "(C)", "(D)", "(R)"};
constexpr std::size_t kMarkerLength = 3;
constexpr std::size_t npos = std::string::npos;

// The option between the marker at `from` and the next marker at `to`; empty unless at least
// two bytes stand between them.
std::string between(const std::string& text, std::size_t from, std::size_t to) {
    // In "(A)x(B)" the markers are 4 bytes apart, under the 5 needed, so A is empty. The test also
    // catches markers in the wrong order, which would make the length below wrap around.
    if (from == npos || to == npos || to < from + kMarkerLength + 2)
        return {};
    return text.substr(from + kMarkerLength, to - from - kMarkerLength);
}

} // namespace

std::string quickText(const QuestionRecord& record) {
    std::string text = record.Q.value_or("");
    const std::array<const QuestionRecord::Text*, 5> fields = {&record.A, &record.B, &record.C, &record.D,
                                                               &record.R};
    for (std::size_t i = 0; i < fields.size(); ++i)
        text += "\n" + std::string(kMarkers[i]) + fields[i]->value_or("");
    return text;
}

std::optional<QuickFields> parseQuickText(std::string_view typed) {
    if (typed.size() > kQuickTextLimit)
        return std::nullopt;
    std::string text(typed);
    // Done before the search, so that the positions found stay valid and a Windows line break
    // counts as one byte.
    replaceEvery(text, "\r", "");
    std::array<std::size_t, 5> at{};
    for (std::size_t i = 0; i < kMarkers.size(); ++i)
        at[i] = text.find(kMarkers[i]);

    QuickFields fields;
    if (at[0] != npos && at[0] >= 2)
        fields.Q = text.substr(0, at[0]);
    fields.A = between(text, at[0], at[1]);
    fields.B = between(text, at[1], at[2]);
    fields.C = between(text, at[2], at[3]);
    fields.D = between(text, at[3], at[4]);
    if (at[4] != npos && at[4] + kMarkerLength < text.size())
        fields.R = text.substr(at[4] + kMarkerLength);
    // Lines within a field are joined without a blank.
    for (std::string* field : {&fields.Q, &fields.A, &fields.B, &fields.C, &fields.D, &fields.R})
        replaceEvery(*field, "\n", "");
    fields.R = normaliseAnswer(std::move(fields.R));
    return fields;
}

std::string quickTextTooLongMessage(std::size_t bytes) {
    return "超過字元上限" + std::to_string(bytes) + "/" + std::to_string(kQuickTextLimit);
}

// Fields missing from the text are stored as empty strings and so wipe what the record held.
void storeQuickFields(QuestionRecord& record, const QuickFields& fields) {
    record.Q = fields.Q;
    record.A = fields.A;
    record.B = fields.B;
    record.C = fields.C;
    record.D = fields.D;
    record.R = fields.R;
}

} // namespace app
