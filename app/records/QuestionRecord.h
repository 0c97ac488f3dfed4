#pragma once

#include "app/records/Text.h"
#include "engine/TableStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One question. Every field is optional. Fields this type does not name, and named fields whose
// JSON value has a shape the member cannot hold, are kept in `extra`, so that a record read and
// written back gives the same JSON.
struct QuestionRecord {
    using Text = app::Text;

    static constexpr char kFirstOption = 'A';
    static constexpr char kLastOption = 'S';

    Text N{};  // question id: key of stars, hearts, notes, corrections; base name of pictures
    Text QQ{}; // shared passage shown above the question
    Text Q{};  // question text
    // Options. The quiz shows the letters from A up to the first absent one (at most M); option
    // banks reach S. N, Q and R are not options: those letters are the id, question and answer.
    Text A{}, B{}, C{}, D{}, E{}, F{}, G{}, H{}, I{}, J{}, K{}, L{}, M{}, O{}, P{}, S{};
    Text R{};                  // answer letters; "" a written answer; "#" never played
    Text RR{};                 // model answer of a written question
    Text Link{};               // explanation text or address
    Text SE{};                 // order rank, a number kept as its text (see rank())
    Text EN{};                 // "1" shows the question in English mode
    Text Y{};                  // user bank id or share code
    Text From{};               // id of the question whose explanation was copied here
    Text fileName{};           // title of a user bank, on its first record
    Text subject{};            // JSON key "科目": subject label of other editions
    std::optional<int> Z{};    // exam year
    std::optional<int> Type{}; // kind of question inside a subject's text

    engine::Json extra; // null, or an object of the fields kept as they came

    // The option of a letter from A to S; nothing for N, Q, R and any other letter.
    Text* option(char letter);
    const Text* option(char letter) const;

    // SE as a number, when it holds one.
    std::optional<double> rank() const;
    void setRank(double value);

    engine::Json toJson() const;
    // Nothing when the value is not a JSON object.
    static std::optional<QuestionRecord> fromJson(const engine::Json& json);

    // Which fields came in the other JSON kind (a text field as a number, Z or Type as a text),
    // so that they are written back the same way. One bit per field, see QuestionFields.h.
    std::uint32_t otherKind = 0;
};

using QuestionList = std::vector<std::shared_ptr<QuestionRecord>>;

engine::Json toJson(const QuestionList& list);
// The objects of a JSON array as records; other elements and other values give nothing.
QuestionList questionListFromJson(const engine::Json& json);

} // namespace app
