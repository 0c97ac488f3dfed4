/*
 * Turns question records into JSON and back without losing what the members cannot express. On
 * reading, readField fills the member the field table names and marks in otherKind a value that
 * came in the other kind; whatever it refuses goes to extra. On writing, toJson starts from extra
 * and lays the set members over it, using the marks to restore each kind. The list functions apply
 * this to each element.
 */
#include "app/records/QuestionRecord.h"

#include "app/records/QuestionFields.h"
#include "engine/KeyStore.h"

#include <limits>

namespace app {

namespace {

// Reads one named field from its JSON value; false when the member cannot hold that value.
bool readField(QuestionRecord& record, const questionFields::Field& field, const engine::Json& value) {
    using engine::Json;
    if (field.text) {
        auto& member = record.*field.text;
        switch (value.type()) {
        case Json::value_t::string:
            member = value.get<std::string>();
            return true;
        case Json::value_t::number_integer:
            member.set(questionFields::textOfInteger(value.get<long long>()));
            break;
        case Json::value_t::number_unsigned:
            member.set(questionFields::textOfUnsigned(value.get<unsigned long long>()));
            break;
        case Json::value_t::number_float:
            member.set(questionFields::textOfDouble(value.get<double>()));
            break;
        // Null, booleans, arrays and objects are refused, so fromJson keeps them in extra and a
        // null field is still written back as null.
        default:
            return false;
        }
        // Only numbers get here, since a string has already returned. For example, 12 is kept as
        // "12" with the bit set, and toJson writes 12 again, not "12".
        record.otherKind |= field.bit;
        return true;
    }
    auto& member = record.*field.integer;
    if (value.is_number_integer()) {
        auto whole = value.get<long long>();
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return false;
        member = static_cast<int>(whole);
        return true;
    }
    if (value.is_string()) {
        if (auto whole = questionFields::integerOfText(value.get_ref<const std::string&>())) {
            member = *whole;
            record.otherKind |= field.bit;
            return true;
        }
    }
    // Reached by a float such as 2020.0 and by a text that spells no int; both end up in extra
    // unchanged.
    return false;
}

} // namespace

QuestionRecord::Text* QuestionRecord::option(char letter) {
    // The cast is sound because this overload runs only on a non-const record.
    return const_cast<Text*>(static_cast<const QuestionRecord*>(this)->option(letter));
}

const QuestionRecord::Text* QuestionRecord::option(char letter) const {
    // N, Q and R are in the field table, so without this test find would hand out the id, question
    // or answer as an option. The upper bound also keeps out Z, whose entry has no text member to
    // dereference below.
    if (letter < kFirstOption || letter > kLastOption || letter == 'N' || letter == 'Q' || letter == 'R')
        return nullptr;
    const auto* field = questionFields::find(std::string_view(&letter, 1));
    return field ? &(this->*field->text) : nullptr;
}

std::optional<double> QuestionRecord::rank() const {
    if (!SE)
        return std::nullopt;
    return engine::KeyStore::numberFromText(*SE);
}

void QuestionRecord::setRank(double value) {
    SE = engine::KeyStore::textFromNumber(value);
    // Marks the rank as a number, so toJson writes it without quotes even if SE was absent or a
    // text before.
    otherKind |= questionFields::find("SE")->bit;
}

engine::Json QuestionRecord::toJson() const {
    // Members are written after extra and win over it: a field refused on reading but set since
    // then is written with its new value.
    engine::Json json = extra.is_object() ? extra : engine::Json::object();
    for (const auto& field : questionFields::all()) {
        std::string key(field.name);
        bool other = (otherKind & field.bit) != 0;
        if (field.text) {
            const auto& member = this->*field.text;
            if (!member)
                continue;
            // A marked text that no longer spells a number is written as a string. Code that puts
            // real text into a marked member must clear the bit, as setText in
            // borrowExplanations.cpp does, or a text "12" would be written as the number 12.
            auto number = other ? questionFields::numberOfText(*member) : std::nullopt;
            json[key] = number ? *number : engine::Json(*member);
        } else if (const auto& member = this->*field.integer) {
            json[key] = other ? engine::Json(std::to_string(*member)) : engine::Json(*member);
        }
    }
    return json;
}

std::optional<QuestionRecord> QuestionRecord::fromJson(const engine::Json& json) {
    if (!json.is_object())
        return std::nullopt;
    QuestionRecord record;
    for (const auto& [key, value] : json.items()) {
        const auto* field = questionFields::find(key);
        if (!field || !readField(record, *field, value)) {
            // extra stays null until a first field needs it, so a record made only of known fields
            // carries no empty object.
            if (!record.extra.is_object())
                record.extra = engine::Json::object();
            record.extra[key] = value;
        }
    }
    return record;
}

engine::Json toJson(const QuestionList& list) {
    engine::Json json = engine::Json::array();
    for (const auto& record : list)
        if (record)
            json.push_back(record->toJson());
    return json;
}

QuestionList questionListFromJson(const engine::Json& json) {
    QuestionList list;
    if (!json.is_array())
        return list;
    list.reserve(json.size());
    // Elements that are not objects are dropped, so positions in the list can differ from those in
    // the array.
    for (const auto& element : json)
        if (auto record = QuestionRecord::fromJson(element))
            list.push_back(std::make_shared<QuestionRecord>(std::move(*record)));
    return list;
}

} // namespace app
