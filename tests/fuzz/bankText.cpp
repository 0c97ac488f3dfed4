// Bank texts as the app decodes them: in place from a padded buffer (the compiled-in texts, whose
// texts become views into it) and from an unpadded one (a user's bank), every kind of question or
// one kind.

#include "app/lib/BankText.h"

#include "Property.h"

#include <cstdint>
#include <simdjson.h>
#include <string_view>

namespace {

std::string dumpOf(const app::QuestionList& list) {
    return app::toJson(list).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const simdjson::padded_string padded(text);
    const app::BankText inPlace{std::string_view(padded.data(), padded.size()), true};

    const auto all = app::decodeBankText({text, false});
    const auto allInPlace = app::decodeBankText(inPlace);
    const auto allAsViews = app::decodeBankText({inPlace.text, true, true});
    fuzz::mustHold(all.has_value() == allInPlace.has_value() && all.has_value() == allAsViews.has_value(),
                   "padding or views change whether a text decodes");
    if (!all)
        return 0;
    fuzz::mustHold(dumpOf(*all) == dumpOf(*allInPlace), "padding changes the records");
    fuzz::mustHold(dumpOf(*all) == dumpOf(*allAsViews), "views change the records");

    // One kind: exactly the records of that kind that the whole decoding gives.
    for (int type : {1, 4}) {
        const auto ofType = app::decodeBankText(inPlace, app::recordsOfType(type));
        fuzz::mustHold(ofType.has_value(), "a text that decodes fails for one kind");
        app::QuestionList expected;
        for (const auto& record : *all)
            if (record->Type == type)
                expected.push_back(record);
        fuzz::mustHold(dumpOf(*ofType) == dumpOf(expected), "one kind differs from the whole decoding");
    }

    // The general JSON reader, where it reads the text too, gives the same records.
    const auto json = engine::Json::parse(text, nullptr, false);
    if (!json.is_discarded() && json.is_array())
        fuzz::mustHold(dumpOf(*all) == dumpOf(app::questionListFromJson(json)),
                       "the JSON reader gives other records");
    return 0;
}
