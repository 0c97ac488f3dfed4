/*
 * Reads, changes and writes the tables of stars, hearts and notes. A table is loaded whole, its
 * entries are changed in memory by question id, and nothing reaches the file until it is saved.
 * The readers take an entry pointer that may be null, so the result of a look-up can be passed
 * straight to them. Stars and the heart count share one reading of numbers, while the presence of
 * a heart or a note depends on the entry alone.
 */
#include "app/lib/questionMarks.h"

#include "app/StoredKeys.h"
#include "engine/KeyStore.h"

#include <algorithm>
#include <cmath>

namespace app::marks {

namespace {

std::string_view nameOf(MarkFile file) {
    switch (file) {
    case MarkFile::stars:
        return keys::kSaveProgressFile;
    case MarkFile::hearts:
        return keys::kPastExamFile;
    case MarkFile::notes:
        return keys::kNotebookFile;
    }
    // Reached just for a value outside the enumerators, which is then treated as the stars file.
    return keys::kSaveProgressFile;
}

// The shape the three files hold; an empty array is how an empty table may have been written.
bool isTable(const engine::Json& value) {
    return value.is_object() || (value.is_array() && value.empty());
}

// What a file holding only the JSON null looks like: a table cleared by writing nil.
bool isCleared(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text == "null";
}

} // namespace

// Anything but an object leaves json_ at its default empty object, which the look-ups and writes
// by id below rely on.
MarkTable::MarkTable(engine::Json json) {
    if (json.is_object())
        json_ = std::move(json);
}

// The pointer leads into the table itself, so it must not be used after the entry is erased or the
// table is gone.
const engine::Json* MarkTable::entry(std::string_view id) const {
    auto found = json_.find(id);
    return found == json_.end() || found->is_null() ? nullptr : &*found;
}

void MarkTable::set(std::string_view id, engine::Json value) {
    json_[std::string(id)] = std::move(value);
}

void MarkTable::erase(std::string_view id) {
    if (auto found = json_.find(id); found != json_.end())
        json_.erase(found);
}

MarkTable loadMarks(const engine::DocumentsFolder& documents, MarkFile file) {
    auto value = engine::TableStore(documents).readTableFile(nameOf(file));
    return value ? MarkTable(std::move(*value)) : MarkTable();
}

bool saveMarks(const engine::DocumentsFolder& documents, const MarkTable& table, MarkFile file) {
    return engine::TableStore(documents).writeTableFile(table.json(), nameOf(file), isTable);
}

// Tests presence alone: a file that exists is left untouched here, whatever it holds.
void createWhenMissing(const engine::DocumentsFolder& documents, MarkFile file) {
    if (!documents.exists(nameOf(file)))
        saveMarks(documents, MarkTable(), file);
}

void writeBackStars(const engine::DocumentsFolder& documents) {
    const auto name = nameOf(MarkFile::stars);
    const auto text = documents.read(name);
    engine::Json table = engine::Json::object();
    // A cleared file is recognised before decoding, because null fails isTable and would otherwise
    // end in the early return instead of being replaced by an empty table.
    if (text && !isCleared(*text)) {
        auto value = engine::TableStore::decode(*text);
        if (!value || !isTable(*value))
            return;
        table = std::move(*value);
    }
    engine::TableStore(documents).writeTableFile(table, name, isTable);
}

std::optional<double> storedNumber(const engine::Json* entry) {
    std::optional<double> number;
    if (entry && entry->is_number())
        number = entry->get<double>();
    else if (entry && entry->is_string())
        number = engine::KeyStore::numberFromText(entry->get_ref<const std::string&>());
    // Infinity and NaN are dropped here, so starCount can convert what is left to an int.
    if (number && !std::isfinite(*number))
        return std::nullopt;
    return number;
}

int starCount(const engine::Json* entry) {
    auto number = storedNumber(entry);
    if (!number)
        return 0;
    // The clamp works on doubles before the cast, so a huge stored number cannot overflow the int.
    // For example 3.7 gives 3, -2 gives 0 and 9 gives 5.
    return static_cast<int>(std::clamp(std::floor(*number), 0.0, static_cast<double>(kMaxStars)));
}

bool countsAsHearted(const engine::Json* entry) {
    // An empty optional never equals 1.0, so a missing or unreadable entry gives false. An entry
    // of 2 is not counted here although hasHeart accepts it.
    return storedNumber(entry) == 1.0;
}

bool hasHeart(const engine::Json* entry) {
    return entry != nullptr;
}

bool hasNote(const engine::Json* entry) {
    return entry != nullptr;
}

std::string noteText(const engine::Json* entry) {
    return entry && entry->is_string() ? entry->get<std::string>() : std::string();
}

bool isHiddenNote(std::string_view note) {
    return note.find(kHiddenMarker) != std::string_view::npos;
}

bool hidesQuestion(const engine::Json* entry) {
    return entry && entry->is_string() && isHiddenNote(entry->get_ref<const std::string&>());
}

int applyAnswer(MarkTable& stars, std::string_view id, double result) {
    // NaN has to be caught here: it is not below zero, so it would otherwise pass on as a right
    // answer and add a star.
    if (result == 0 || std::isnan(result))
        return 0;
    const int held = starCount(stars.entry(id));
    if (result < 0) {
        // The entry goes even when it reads as 0 stars, for example a text that is no number; the
        // change returned is then 0 although the table differs.
        stars.erase(id);
        return -held;
    }
    // At the limit the entry is not rewritten, so a stored 9 stays 9. Below it the new value is a
    // whole number: 3.7 is held as 3 and becomes 4.
    if (held >= kMaxStars)
        return 0;
    stars.set(id, held + 1);
    return 1;
}

void setHeart(MarkTable& hearts, std::string_view id) {
    // The value must be 1, the one number countsAsHearted accepts.
    hearts.set(id, 1);
}

bool toggleHeart(MarkTable& hearts, std::string_view id) {
    // Presence decides, not the value: an entry of 2 is removed here, not turned into 1.
    if (hasHeart(hearts.entry(id))) {
        hearts.erase(id);
        return false;
    }
    setHeart(hearts, id);
    return true;
}

void storeNote(MarkTable& notes, std::string_view id, std::string_view note) {
    if (note.empty())
        notes.erase(id);
    else
        notes.set(id, std::string(note));
}

std::string toggleHiddenMarker(std::string_view note) {
    std::string text(note);
    if (!isHiddenNote(text))
        return text + std::string(kHiddenMarker);
    // After an erase the following text has moved to `at`, so searching from the same place also
    // finds a marker that stood directly behind the removed one.
    for (auto at = text.find(kHiddenMarker); at != std::string::npos; at = text.find(kHiddenMarker, at))
        text.erase(at, kHiddenMarker.size());
    return text;
}

} // namespace app::marks
