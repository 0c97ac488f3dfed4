#include "app/lib/BankText.h"

#include "app/records/QuestionFields.h"
#include "data/EmbeddedFiles.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <simdjson.h>

namespace app {

namespace {

namespace od = simdjson::ondemand;

// A number as the text a text field keeps it as; false for numbers kept raw. Read by its type
// rather than through get_number(), which gives 0 for a float of more than 19 digits.
bool numberText(od::value& value, Text& text) {
    od::number_type type;
    if (value.get_number_type().get(type))
        return false;
    switch (type) {
    case od::number_type::signed_integer: {
        std::int64_t number;
        if (value.get_int64().get(number))
            return false;
        text.set(questionFields::textOfInteger(number));
        return true;
    }
    case od::number_type::unsigned_integer: {
        std::uint64_t number;
        if (value.get_uint64().get(number))
            return false;
        text.set(questionFields::textOfUnsigned(number));
        return true;
    }
    case od::number_type::floating_point_number: {
        // From the token: the parser's own reading of a float of many digits can be far off.
        const std::string_view token = value.raw_json_token();
        const auto number =
            questionFields::doubleOfText(token.substr(0, token.find_last_not_of(" \t\r\n") + 1));
        if (!number)
            return false;
        text.set(questionFields::textOfDouble(*number));
        return true;
    }
    default:
        return false;
    }
}

bool integerField(od::value& value, od::json_type type, std::optional<int>& integer, bool& otherKind) {
    if (type == od::json_type::number) {
        od::number number;
        if (value.get_number().get(number) || number.get_number_type() != od::number_type::signed_integer)
            return false;
        auto whole = number.get_int64();
        if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
            return false;
        integer = static_cast<int>(whole);
        return true;
    }
    if (type == od::json_type::string) {
        std::string_view text{};
        if (value.get_string().get(text))
            return false;
        auto parsed = questionFields::integerOfText(text);
        if (!parsed)
            return false;
        integer = parsed;
        otherKind = true;
        return true;
    }
    return false;
}

// Reads strings into texts. A string with nothing to unescape, of a lasting text, is kept as a
// view into that text, at the offset it has in the buffer parsed (which may be a padded copy).
class StringReader {
  public:
    StringReader(std::string_view parsed, const char* lasting) : parsed_(parsed), lasting_(lasting) {}

    bool read(od::value& value, Text& text) {
        if (lasting_) {
            // A string token runs from its quote to its closing quote, then any spaces.
            std::string_view token = value.raw_json_token();
            auto closing = token.find_last_of('"');
            if (closing != std::string_view::npos && closing > 0) {
                auto inner = token.substr(1, closing - 1);
                if (!hasBackslash(inner)) {
                    if (!endsValue(token))
                        return false;
                    text.setLasting({lasting_ + (inner.data() - parsed_.data()), inner.size()});
                    return true;
                }
            }
        }
        std::string_view unescaped;
        if (value.get_string().get(unescaped))
            return false;
        text.set(unescaped);
        return true;
    }

    // Whether a string read from its token stands where a value may. One followed by a colon is a
    // key out of place, which the parser, stepping over the string unread, would take for the next
    // key. The token runs up to the next structural character.
    static bool endsValue(std::string_view token) { return token.data()[token.size()] != ':'; }

    // A key as it stands when it has nothing to unescape, else unescaped. The parser has checked
    // that every key ends in a closing quote.
    static bool key(od::field& field, std::string_view& key) {
        const char* first = field.key().raw();
        const char* last = first;
        while (*last != '"' && *last != '\\')
            ++last;
        if (*last == '"') {
            key = {first, static_cast<std::size_t>(last - first)};
            return true;
        }
        return !field.unescaped_key().get(key);
    }

  private:
    // Strings are read in text order, so the text is searched for backslashes once, not once per
    // string: the next backslash found answers for every string before it.
    bool hasBackslash(std::string_view inner) {
        const char* first = inner.data();
        if (first < searchedFrom_ || first > nextBackslash_) {
            const auto* end = parsed_.data() + parsed_.size();
            const auto* found =
                static_cast<const char*>(std::memchr(first, '\\', static_cast<std::size_t>(end - first)));
            searchedFrom_ = first;
            nextBackslash_ = found ? found : end;
        }
        return nextBackslash_ < first + inner.size();
    }

    std::string_view parsed_;
    const char* lasting_;
    const char* searchedFrom_ = nullptr;
    const char* nextBackslash_ = nullptr; // the first backslash from searchedFrom_ on, or the end
};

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
    return type != od::json_type::string || StringReader::endsValue(raw);
}

// Reads the fields of one object into a record: named fields into their members, the rest, and
// named fields of a shape their member cannot hold, into `extra`.
class RecordReader {
  public:
    explicit RecordReader(StringReader strings) : strings_(strings) {}

    // Into a record fresh from its constructor. Kept out of decode(): inlined there, the iterators
    // are kept in memory and the whole decoding takes half as long again.
    [[gnu::noinline]] bool read(od::object& object, QuestionRecord& record) {
        std::uint32_t seen = 0;      // the bits of the named fields met so far
        std::uint32_t otherKind = 0; // and of those that came in the other JSON kind
        for (auto entry : object) {
            od::field field;
            if (std::move(entry).get(field))
                return false;
            std::string_view key;
            const auto* known = questionFields::findQuoted(field.key().raw());
            if (known) {
                key = known->name;
            } else {
                if (!StringReader::key(field, key))
                    return false;
                known = questionFields::find(key);
            }
            od::value value = field.value();
            if (known) {
                if (seen & known->bit) {
                    forget(record, *known);
                    otherKind &= ~known->bit;
                }
                seen |= known->bit;
                bool other = false;
                if (readField(*known, value, record, other)) {
                    otherKind |= other ? known->bit : 0;
                    continue;
                }
            }
            // Kept as it came, like any field of no known name.
            if (!keepExtra(record, key, value))
                return false;
        }
        record.otherKind = otherKind;
        return true;
    }

  private:
    // Sets the member, and whether its value came in the other kind; false, leaving the member,
    // when the value does not fit.
    bool readField(const questionFields::Field& field, od::value& value, QuestionRecord& record,
                   bool& otherKind) {
        od::json_type type;
        if (value.type().get(type))
            return false;
        if (field.text) {
            auto& text = record.*field.text;
            if (type == od::json_type::string) {
                if (!strings_.read(value, text))
                    return false;
            } else if (type != od::json_type::number || !numberText(value, text)) {
                return false;
            } else {
                otherKind = true;
            }
        } else if (!integerField(value, type, record.*field.integer, otherKind)) {
            return false;
        }
        return true;
    }

    // A name given twice counts with its last value, as in every other reader of JSON here;
    // the earlier value goes, whether it was read into its member or kept in `extra`.
    static void forget(QuestionRecord& record, const questionFields::Field& field) {
        if (field.text)
            (record.*field.text).reset();
        else
            (record.*field.integer).reset();
        if (record.extra.is_object())
            record.extra.erase(std::string(field.name));
    }

    static bool keepExtra(QuestionRecord& record, std::string_view key, od::value& value) {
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

    StringReader strings_;
};

// Records held in blocks of fixed capacity, so that adding one never moves the others, and shared
// as one allocation that lives while any of its records does.
class RecordBlocks {
  public:
    QuestionRecord& add() {
        if (blocks_.empty() || blocks_.back().size() == kBlockSize)
            blocks_.emplace_back().reserve(kBlockSize);
        return blocks_.back().emplace_back();
    }
    void dropLast() { blocks_.back().pop_back(); }

    static QuestionList share(RecordBlocks blocks) {
        auto shared = std::make_shared<RecordBlocks>(std::move(blocks));
        QuestionList list;
        std::size_t size = 0;
        for (const auto& block : shared->blocks_)
            size += block.size();
        list.reserve(size);
        for (auto& block : shared->blocks_)
            for (auto& record : block)
                list.emplace_back(shared, &record);
        return list;
    }

  private:
    // Under the size the allocator serves from its own pages, so they are reused.
    static constexpr std::size_t kBlockSize = 64;
    std::vector<std::vector<QuestionRecord>> blocks_;
};

std::optional<QuestionList> decode(od::parser& parser, simdjson::padded_string_view text, const char* lasting,
                                   const RecordFilter& keep) {
    od::document document;
    if (parser.iterate(text).get(document))
        return std::nullopt;
    od::array array;
    if (document.get_array().get(array))
        return std::nullopt;
    RecordReader reader{StringReader{{text.data(), text.size()}, lasting}};
    RecordBlocks records;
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
        auto& record = records.add();
        if (!reader.read(object, record))
            return std::nullopt;
        if (keep && !keep(record))
            records.dropLast();
    }
    return RecordBlocks::share(std::move(records));
}

} // namespace

RecordFilter recordsOfType(int type) {
    return [type](const QuestionRecord& record) { return record.Type == type; };
}

std::optional<QuestionList> decodeBankText(const BankText& text, const RecordFilter& keep) {
    od::parser parser;
    const char* lasting = text.lasting ? text.text.data() : nullptr;
    if (text.padded)
        return decode(parser,
                      simdjson::padded_string_view(text.text.data(), text.text.size(),
                                                   text.text.size() + simdjson::SIMDJSON_PADDING),
                      lasting, keep);
    simdjson::padded_string copy(text.text);
    return decode(parser, copy, lasting, keep);
}

BankTextSource embeddedBankTexts() {
    return [](std::string_view name) -> std::optional<BankText> {
        if (auto text = data::embeddedFile(name))
            return BankText{*text, true, true};
        return std::nullopt;
    };
}

} // namespace app
