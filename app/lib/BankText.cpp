#include "app/lib/BankText.h"

#include "app/records/QuestionFields.h"
#include "data/EmbeddedFiles.h"

#include <simdjson.h>

namespace app {

namespace {

namespace od = simdjson::ondemand;

// The value's own JSON text, for fields kept in `extra`.
bool rawJson(od::value& value, std::string_view& raw) {
    od::json_type type;
    if (value.type().get(type))
        return false;
    if (type == od::json_type::object) {
        od::object object;
        return !value.get_object().get(object) && !object.raw_json().get(raw);
    }
    if (type == od::json_type::array) {
        od::array array;
        return !value.get_array().get(array) && !array.raw_json().get(raw);
    }
    raw = value.raw_json_token();
    return true;
}

// A number as the text a text field keeps it as; false for numbers kept raw. Read by its type
// rather than through get_number(), which gives 0 for a float of more than 19 digits.
bool numberText(od::value& value, std::string& text) {
    od::number_type type;
    if (value.get_number_type().get(type))
        return false;
    switch (type) {
    case od::number_type::signed_integer: {
        std::int64_t number;
        if (value.get_int64().get(number))
            return false;
        text = questionFields::textOfInteger(number);
        return true;
    }
    case od::number_type::unsigned_integer: {
        std::uint64_t number;
        if (value.get_uint64().get(number))
            return false;
        text = questionFields::textOfUnsigned(number);
        return true;
    }
    case od::number_type::floating_point_number: {
        double number;
        if (value.get_double().get(number))
            return false;
        text = questionFields::textOfDouble(number);
        return true;
    }
    default:
        return false;
    }
}

// One field read from the text: views into the parser's buffers, made into a record only when the
// record is kept, so that skipped records cost no allocation.
struct PendingField {
    const questionFields::Field* field = nullptr;
    std::string_view text{};
    std::optional<int> integer{};
    bool otherKind = false;
    // A number kept as text lives in the record's number buffer, from here for text.size() bytes.
    std::size_t numberOffset = std::string::npos;
};

// Reads one named field; false when the value has a shape the member cannot hold.
bool readField(const questionFields::Field& field, od::value& value, PendingField& pending,
               std::string& numberBuffer) {
    pending = PendingField{&field};
    od::json_type type;
    if (value.type().get(type))
        return false;
    if (field.text) {
        if (type == od::json_type::string)
            return !value.get_string().get(pending.text);
        if (type != od::json_type::number)
            return false;
        std::string text;
        if (!numberText(value, text))
            return false;
        pending.numberOffset = numberBuffer.size();
        pending.text = std::string_view(text.data(), text.size()); // only its size is used
        numberBuffer += text;
        pending.otherKind = true;
        return true;
    }
    if (type == od::json_type::number) {
        od::number number;
        if (value.get_number().get(number) || number.get_number_type() != od::number_type::signed_integer)
            return false;
        auto whole = number.get_int64();
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return false;
        pending.integer = static_cast<int>(whole);
        return true;
    }
    if (type == od::json_type::string) {
        std::string_view text{};
        if (value.get_string().get(text))
            return false;
        pending.integer = questionFields::integerOfText(text);
        pending.otherKind = true;
        return pending.integer.has_value();
    }
    return false;
}

struct PendingRecord {
    std::vector<PendingField> fields;
    std::string numberBuffer;
    engine::Json extra;
    std::optional<int> type;
    std::uint32_t seen = 0; // the bits of the named fields met so far

    void clear() {
        fields.clear();
        numberBuffer.clear();
        extra = nullptr;
        type.reset();
        seen = 0;
    }

    // A name given twice counts with its last value, as in every other reader of JSON here;
    // the earlier value goes, whether it was read into its field or kept in `extra`.
    void forget(const questionFields::Field& field) {
        std::erase_if(fields, [&](const PendingField& pending) { return pending.field == &field; });
        if (extra.is_object())
            extra.erase(std::string(field.name));
        if (field.integer == &QuestionRecord::Type)
            type.reset();
    }

    std::shared_ptr<QuestionRecord> make() const {
        auto record = std::make_shared<QuestionRecord>();
        for (const auto& pending : fields) {
            const auto& field = *pending.field;
            if (field.text) {
                auto text =
                    pending.numberOffset == std::string::npos
                        ? pending.text
                        : std::string_view(numberBuffer).substr(pending.numberOffset, pending.text.size());
                (*record).*field.text = std::string(text);
            } else {
                (*record).*field.integer = pending.integer;
            }
            if (pending.otherKind)
                record->otherKind |= field.bit;
            else
                record->otherKind &= ~field.bit;
        }
        record->extra = extra;
        return record;
    }
};

bool keepExtra(PendingRecord& record, std::string_view key, od::value& value) {
    std::string_view raw;
    if (!rawJson(value, raw))
        return false;
    auto json = engine::Json::parse(raw, nullptr, false);
    if (json.is_discarded())
        return false;
    if (!record.extra.is_object())
        record.extra = engine::Json::object();
    record.extra[std::string(key)] = std::move(json);
    return true;
}

bool readRecord(od::object& object, PendingRecord& record) {
    record.clear();
    for (auto entry : object) {
        od::field field;
        if (std::move(entry).get(field))
            return false;
        std::string_view key;
        if (field.unescaped_key().get(key))
            return false;
        od::value value = field.value();
        if (const auto* known = questionFields::find(key)) {
            if (record.seen & known->bit)
                record.forget(*known);
            record.seen |= known->bit;
            PendingField pending;
            if (readField(*known, value, pending, record.numberBuffer)) {
                if (known->integer == &QuestionRecord::Type)
                    record.type = pending.integer;
                record.fields.push_back(pending);
                continue;
            }
        }
        // Kept as it came, like any field of no known name.
        if (!keepExtra(record, key, value))
            return false;
    }
    return true;
}

bool isType(od::value& value, int type) {
    std::int64_t number;
    if (!value.get_int64().get(number))
        return number == type;
    std::string_view text{};
    return !value.get_string().get(text) && questionFields::integerOfText(text) == type;
}

// By the record's last "Type", as readRecord reads it. find_field looks only further on, so the
// rest of the record is walked once, which the array's iterator would do anyway.
bool hasType(od::object& object, int type) {
    od::value value;
    if (object.find_field_unordered("Type").get(value))
        return false;
    bool matches = isType(value, type);
    while (!object.find_field("Type").get(value))
        matches = isType(value, type);
    return matches;
}

std::optional<QuestionList> decode(od::parser& parser, simdjson::padded_string_view text,
                                   std::optional<int> onlyType) {
    od::document document;
    if (parser.iterate(text).get(document))
        return std::nullopt;
    od::array array;
    if (document.get_array().get(array))
        return std::nullopt;
    QuestionList list;
    PendingRecord pending;
    for (auto element : array) {
        od::value value;
        if (std::move(element).get(value))
            return std::nullopt;
        od::json_type type;
        if (value.type().get(type))
            return std::nullopt;
        if (type != od::json_type::object)
            continue; // the iterator steps over it
        od::object object;
        if (value.get_object().get(object))
            return std::nullopt;
        // Records of other kinds are stepped over unread, their texts not even unescaped.
        if (onlyType && !hasType(object, *onlyType))
            continue;
        if (onlyType && object.reset().error())
            return std::nullopt;
        if (!readRecord(object, pending))
            return std::nullopt;
        if (!onlyType || pending.type == onlyType)
            list.push_back(pending.make());
    }
    return list;
}

} // namespace

std::optional<QuestionList> decodeBankText(const BankText& text, std::optional<int> onlyType) {
    od::parser parser;
    if (text.padded)
        return decode(parser,
                      simdjson::padded_string_view(text.text.data(), text.text.size(),
                                                   text.text.size() + simdjson::SIMDJSON_PADDING),
                      onlyType);
    simdjson::padded_string copy(text.text);
    return decode(parser, copy, onlyType);
}

BankTextSource embeddedBankTexts() {
    return [](std::string_view name) -> std::optional<BankText> {
        if (auto text = data::embeddedFile(name))
            return BankText{*text, true, true};
        return std::nullopt;
    };
}

} // namespace app
