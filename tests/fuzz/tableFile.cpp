// The text of a table file as the table store decodes it, and the value handed to every reader
// of a table that the app has.

#include "Property.h"
#include "app/AppState.h"
#include "app/level0/AutoResume.h"
#include "app/level0/LastBank.h"
#include "app/level0/StarProgress.h"
#include "app/level1/PaperChoices.h"
#include "app/level1/PaperFigures.h"
#include "app/lib/questionMarks.h"
#include "app/lib/quizlist/QuestionCorrections.h"
#include "app/lib/scoreHistory.h"
#include "app/quiz/ResumeFiles.h"
#include "app/records/QuestionRecord.h"
#include "engine/TableStore.h"

#include <cstdint>
#include <string>

namespace {

using engine::Json;

// The readers take what they need and must cope with anything else.
void readAsEveryTable(const std::optional<Json>& value) {
    app::AppState state;
    state.select0 = "國文";
    state.select1 = "單選題";
    app::starPercent(value);
    app::lastBankOf(value, state.select0);
    app::autoResumeTarget(value, false);
    const int row = app::rememberedRow(value, app::rememberedRowKey(state));
    app::scrollTopRow(row, 5);
    app::showsContinueButton(value, state);
    app::hasHistory(value, state);
    app::desktopResume(value, row, 4);
    if (!value)
        return;
    if (value->is_object())
        for (const auto& entry : *value) {
            app::marks::starCount(&entry);
            app::marks::countsAsHearted(&entry);
            app::marks::hasHeart(&entry);
            app::marks::noteText(&entry);
            app::marks::hidesQuestion(&entry);
        }
    app::ResumeRecord::fromJson(*value);
    app::repliedOptionsFromJson(*value);
    app::sequencesFromJson(*value);
    app::HistoryEntry::fromJson(*value);
    if (value->is_object())
        for (const auto& [key, list] : value->items())
            if (list.is_array())
                for (const auto& entry : list)
                    app::HistoryEntry::fromJson(entry);
    app::QuestionList questions = app::questionListFromJson(*value);
    const app::QuestionList* lists[] = {&questions};
    app::applyCorrectionsAndExplanations(*value, *value, lists);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = engine::TableStore::decodeValue(text);
    if (value) {
        // What is written reads back as the same value.
        fuzz::mustHold(engine::TableStore::decodeValue(engine::TableStore::encode(*value)) == value,
                       "a table does not read back as written");
        // nlohmann's reader, where it reads the text too, reads it alike.
        const auto other = Json::parse(text, nullptr, false);
        fuzz::mustHold(other.is_discarded() || other == *value, "nlohmann reads the table otherwise");
    }
    readAsEveryTable(engine::TableStore::decode(text));
    return 0;
}
