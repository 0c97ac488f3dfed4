/*
 * Overwrites fields of loaded questions with values from JSON tables keyed by question id. Both
 * table functions go through forEachEntry, which looks up each question's entry and hands the pair
 * to a callback; they differ in which fields that callback may touch. Questions are changed in
 * place.
 */
#include "app/quizlist/QuestionCorrections.h"

#include "app/quizlist/EntriesById.h"
#include "app/records/QuestionFields.h"
#include "engine/KeyStore.h"

#include <array>

namespace app {

namespace {

constexpr std::array<std::string_view, 11> kTextFields = {"QQ", "Q", "A", "B",  "C",   "D",
                                                          "E",  "F", "R", "RR", "Link"};

// The name must be a known field, as the lookup result is used unchecked. Clearing the field's bit
// in otherKind goes with the new text; the bits of other fields stay.
void setText(QuestionRecord& question, std::string_view name, const std::string& value) {
    const auto* field = questionFields::find(name);
    question.*field->text = value;
    question.otherKind &= ~field->bit;
}

// A number is set as a rank, while numeric text such as "12" is kept as text. Anything else leaves
// the old rank.
void setRank(QuestionRecord& question, const engine::Json& value) {
    if (value.is_number()) {
        question.setRank(value.get<double>());
    } else if (value.is_string() && engine::KeyStore::numberFromText(value.get_ref<const std::string&>())) {
        setText(question, "SE", value.get<std::string>());
    }
}

template <typename Apply>
void forEachEntry(const engine::Json& table, std::span<const QuestionList* const> lists, Apply apply) {
    // Indexed once and shared by all lists, so the table is not searched afresh for each question.
    const EntriesById entries(table);
    if (entries.empty())
        return;
    for (const auto* list : lists)
        for (const auto& question : *list)
            if (const auto* entry = entries.find(question->N); entry && entry->is_object())
                apply(*question, *entry);
}

} // namespace

void applyCorrection(QuestionRecord& question, const engine::Json& entry) {
    if (!entry.is_object())
        return;
    for (auto name : kTextFields) {
        auto value = entry.find(name);
        // A missing or non-string value keeps the current text, but an empty string does replace
        // it.
        if (value != entry.end() && value->is_string())
            setText(question, name, value->get<std::string>());
    }
    if (auto rank = entry.find("SE"); rank != entry.end())
        setRank(question, *rank);
}

void applyCorrectionTable(const engine::Json& table, std::span<const QuestionList* const> lists) {
    forEachEntry(table, lists, [](QuestionRecord& question, const engine::Json& entry) {
        applyCorrection(question, entry);
    });
}

void applyAddedExplanations(const engine::Json& table, std::span<const QuestionList* const> lists) {
    forEachEntry(table, lists, [](QuestionRecord& question, const engine::Json& entry) {
        // Other fields of the entry are ignored, even if present.
        if (auto link = entry.find("Link"); link != entry.end() && link->is_string())
            setText(question, "Link", link->get<std::string>());
    });
}

} // namespace app
