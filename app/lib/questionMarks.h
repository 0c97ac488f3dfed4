#pragma once

#include "engine/Files.h"
#include "engine/TableStore.h"

#include <optional>
#include <string>
#include <string_view>

// The marks of each question and the one door to their tables: the stars in saveProgress.json,
// the hearts in pastExam.json and the notes in notebook.json, each an object keyed by question
// id. Every module that counts, filters or draws marks reads a stored value through the readers
// named here, so that a value reads the same on the paper list, in the quiz list and in the quiz.
namespace app::marks {

inline constexpr int kMaxStars = 5;
// Inside a note, marks its question hidden from quizzes.
inline constexpr std::string_view kHiddenMarker = "（此題已隱藏）";

enum class MarkFile {
    stars,  // saveProgress.json
    hearts, // pastExam.json
    notes,  // notebook.json
};

// One table of marks: always an object from question id to that question's entry.
class MarkTable {
  public:
    MarkTable() = default;
    // What a file held; anything but an object makes an empty table.
    explicit MarkTable(engine::Json json);

    // A question's entry; nothing when it has none (a null entry counts as none).
    const engine::Json* entry(std::string_view id) const;
    void set(std::string_view id, engine::Json value);
    void erase(std::string_view id);
    const engine::Json& json() const { return json_; }

    bool operator==(const MarkTable&) const = default;

  private:
    engine::Json json_ = engine::Json::object();
};

// The three tables, as the paper list and the quiz list read them.
struct QuestionMarks {
    MarkTable pastExam;
    MarkTable notebook;
    MarkTable saveProgress;
};

// A missing, cleared (null) or damaged file reads as an empty table; a file that does not hold an
// object is kept aside by the table store before the next write of that name.
MarkTable loadMarks(const engine::DocumentsFolder& documents, MarkFile file);
// Writes the whole table; false when nothing was written, because a damaged file in its place
// could not be kept aside.
bool saveMarks(const engine::DocumentsFolder& documents, const MarkTable& table, MarkFile file);
// Writes an empty table when the file is missing.
void createWhenMissing(const engine::DocumentsFolder& documents, MarkFile file);
// After the paper list counted: the stars written back as read, an empty table when the file was
// missing or cleared. A file that does not hold a table is left exactly as it is, since it still
// holds what the user had.
void writeBackStars(const engine::DocumentsFolder& documents);

// How every reader below takes a stored value as a number: a JSON number, or a text that is a
// number; nothing for any other value, and for a number too large to hold.
std::optional<double> storedNumber(const engine::Json* entry);
// The stars held: the stored number as a whole number (rounded down) kept within 0 to 5; 0 for
// no entry and for anything that is not a number.
int starCount(const engine::Json* entry);
// The paper figures and the hearts quiz count a heart whose entry is the number 1.
bool countsAsHearted(const engine::Json* entry);
// The quiz views show a heart for any entry, and a tap takes any entry away.
bool hasHeart(const engine::Json* entry);
// The paper figures and the notes quiz count any entry as a note.
bool hasNote(const engine::Json* entry);
// The note as the editor shows it: the entry's text, empty when there is none or it is no text.
std::string noteText(const engine::Json* entry);
bool isHiddenNote(std::string_view note);
// A note that carries the hide marker keeps its question out of most quizzes.
bool hidesQuestion(const engine::Json* entry);

// Marks an answer: a positive result is a right one (one more star, up to 5), a negative one a
// wrong one (the entry goes). Returns the change in stars; 0 changes nothing.
int applyAnswer(MarkTable& stars, std::string_view id, double result);
void setHeart(MarkTable& hearts, std::string_view id);
// Returns whether the question has a heart afterwards.
bool toggleHeart(MarkTable& hearts, std::string_view id);
// An empty note deletes the entry.
void storeNote(MarkTable& notes, std::string_view id, std::string_view note);
// Removes every marker when there is one, else appends it at the end.
std::string toggleHiddenMarker(std::string_view note);

} // namespace app::marks
