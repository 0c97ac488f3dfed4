/*
 * Overwrites fields of question records in place from two tables keyed by question id:
 * corrections, which may replace many fields, and added explanations, which replace just Link. The
 * tables are first merged into one look-up by id, the listed records are matched against it, and
 * then each layer is applied in turn. Values of an unsuitable kind are passed over, so the record
 * keeps what it had.
 */
#include "app/lib/quizlist/QuestionCorrections.h"

#include "app/records/QuestionFields.h"
#include "engine/KeyStore.h"

#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace app {

namespace {

// SE is not in this list because it may come as a number or a text and goes through setRank
// instead.
constexpr std::array<std::string_view, 11> kTextFields = {"QQ", "Q", "A", "B",  "C",   "D",
                                                          "E",  "F", "R", "RR", "Link"};

// The look-up result is used without a check, so `name` must be a field that questionFields knows.
// The field's bit in otherKind is cleared together with the write.
void setText(QuestionRecord& question, std::string_view name, const std::string& value) {
    const auto* field = questionFields::find(name);
    question.*field->text = value;
    question.otherKind &= ~field->bit;
}

void setRank(QuestionRecord& question, const engine::Json& value) {
    if (value.is_number()) {
        // A number goes to the record's own setRank. A text is kept as written, but just when it
        // reads as a number; any other value leaves the rank alone.
        question.setRank(value.get<double>());
    } else if (value.is_string() && engine::KeyStore::numberFromText(value.get_ref<const std::string&>())) {
        setText(question, "SE", value.get<std::string>());
    }
}

// A question's entries in the correction table and in the explanations, by its id.
struct Layers {
    const engine::Json* correction = nullptr;
    const engine::Json* explanation = nullptr;
};

// Object entries only, so that a question found here has something to apply.
void addEntries(std::unordered_map<std::string_view, Layers>& byId, const engine::Json& table,
                const engine::Json* Layers::*layer) {
    if (!table.is_object())
        return;
    // An id present in both tables gets one Layers with both pointers set. Keys and pointers refer
    // into the tables, which must stay unchanged while the map is in use.
    for (const auto& [id, entry] : table.items())
        if (entry.is_object())
            byId[id].*layer = &entry;
}

} // namespace

void applyCorrection(QuestionRecord& question, const engine::Json& entry) {
    if (!entry.is_object())
        return;
    for (auto name : kTextFields) {
        auto value = entry.find(name);
        // An empty text still counts as a value and overwrites the field; a missing or non-text
        // one leaves it as it was.
        if (value != entry.end() && value->is_string())
            setText(question, name, value->get<std::string>());
    }
    if (auto rank = entry.find("SE"); rank != entry.end())
        setRank(question, *rank);
}

void applyAddedExplanation(QuestionRecord& question, const engine::Json& entry) {
    if (!entry.is_object())
        return;
    if (auto link = entry.find("Link"); link != entry.end() && link->is_string())
        setText(question, "Link", link->get<std::string>());
}

void applyCorrectionsAndExplanations(const engine::Json& corrections, const engine::Json& explanations,
                                     std::span<const QuestionList* const> lists) {
    std::unordered_map<std::string_view, Layers> byId;
    addEntries(byId, corrections, &Layers::correction);
    addEntries(byId, explanations, &Layers::explanation);
    // With nothing to apply, the lists are not walked at all.
    if (byId.empty())
        return;
    // One look-up per question finds it for both layers; then the whole correction layer goes
    // before the explanations, as a record listed twice must end with the explanation's Link.
    std::vector<std::pair<QuestionRecord*, Layers>> found;
    for (const auto* list : lists)
        for (const auto& question : *list)
            if (question->N)
                if (auto entry = byId.find(*question->N); entry != byId.end())
                    found.emplace_back(question.get(), entry->second);
    // If a correction sets Link to "a" and the explanation holds "b", this pass writes "a" and the
    // next one leaves "b".
    for (const auto& [question, layers] : found)
        if (layers.correction)
            applyCorrection(*question, *layers.correction);
    for (const auto& [question, layers] : found)
        if (layers.explanation)
            applyAddedExplanation(*question, *layers.explanation);
}

void applyCorrectionTable(const engine::Json& table, std::span<const QuestionList* const> lists) {
    // The empty object fills the explanation layer and adds no ids, so just corrections are
    // applied.
    applyCorrectionsAndExplanations(table, engine::Json::object(), lists);
}

void applyAddedExplanations(const engine::Json& table, std::span<const QuestionList* const> lists) {
    applyCorrectionsAndExplanations(engine::Json::object(), table, lists);
}

} // namespace app
