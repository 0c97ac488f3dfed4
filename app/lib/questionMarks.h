#pragma once

#include "engine/TableStore.h"

#include <string>
#include <string_view>

// The rules of the three per-question tables, on tables already read: stars in
// saveProgress.json, hearts in pastExam.json, notes in notebook.json. No file or screen here.
namespace app::marks {

inline constexpr int kMaxStars = 5;
// Inside a note, marks its question hidden from quizzes.
inline constexpr std::string_view kHiddenMarker = "（此題已隱藏）";

// Stars held, 0 to 5; a missing, non-numeric or out-of-range entry is read into that range.
int starsOf(const engine::Json& table, std::string_view id);
// Marks an answer: positive result a right one (one more star, up to 5), negative a wrong one
// (the entry goes). Returns the change in stars; 0 changes nothing.
int applyAnswer(engine::Json& table, std::string_view id, double result);

bool isHearted(const engine::Json& table, std::string_view id);
void setHeart(engine::Json& table, std::string_view id);
// Returns whether the question is hearted afterwards.
bool toggleHeart(engine::Json& table, std::string_view id);

// The stored note, empty when there is none (or the entry is not a text).
std::string noteOf(const engine::Json& table, std::string_view id);
// An empty note deletes the entry.
void storeNote(engine::Json& table, std::string_view id, std::string_view note);
bool isHiddenNote(std::string_view note);
// Removes every marker when there is one, else appends it at the end.
std::string toggleHiddenMarker(std::string_view note);

} // namespace app::marks
