/*
 * Counts hearts, notes and stars per paper and turns the counts into table rows, percentages and
 * the record of star counts. countFigures() fills four parallel vectors, one entry per paper in
 * the order of the lists, and the later functions index them by that order. The last two functions
 * choose the star count file's name and decide which saved progress may be written back.
 */
#include "app/papers/PaperFigures.h"

#include "app/AppState.h"
#include "app/StoredKeys.h"
#include "engine/TableStore.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Only the number 1 counts as a heart; true or the text "1" does not.
bool isHearted(const engine::Json& pastExam, const std::string& id) {
    auto found = pastExam.find(id);
    return found != pastExam.end() && found->is_number() && found->get<double>() == 1;
}

// The entry's presence is enough, whatever its value.
bool hasNote(const engine::Json& notebook, const std::string& id) {
    return notebook.contains(id);
}

// Stars are 0 to 5; anything else in the table is read into that range.
int starsOf(const engine::Json& saveProgress, const std::string& id) {
    auto found = saveProgress.find(id);
    if (found == saveProgress.end() || !found->is_number())
        return 0;
    // Rounds down and then clamps: 3.7 gives 3, -2 gives 0 and 9 gives 5. Clamping before the cast
    // keeps huge numbers within the range of int.
    return static_cast<int>(std::clamp(std::floor(found->get<double>()), 0.0, double(kStarsPerQuestion)));
}

int sum(const std::vector<int>& values) {
    int total = 0;
    for (int value : values)
        total += value;
    return total;
}

} // namespace

PaperFigures countFigures(const std::vector<QuestionList>& paperLists, const QuestionMarks& marks) {
    PaperFigures figures;
    for (const auto& list : paperLists) {
        int hearts = 0, notes = 0, stars = 0;
        for (const auto& record : list) {
            // A record without N is looked up under the empty id and still adds to the paper's
            // maximum.
            const std::string id = record->N.value_or("");
            hearts += isHearted(marks.pastExam, id) ? 1 : 0;
            notes += hasNote(marks.notebook, id) ? 1 : 0;
            stars += starsOf(marks.saveProgress, id);
        }
        figures.heartCounts.push_back(hearts);
        figures.noteCounts.push_back(notes);
        figures.starCounts.push_back(stars);
        figures.starMaxima.push_back(kStarsPerQuestion * static_cast<int>(list.size()));
    }
    return figures;
}

// Row 1 is the total and row 2 the first paper, so three papers give rows 1 to 4; rows 0 and 5
// have no counts.
std::optional<RowCounts> rowCounts(const PaperFigures& figures, int row) {
    const int papers = static_cast<int>(figures.starCounts.size());
    if (row < 1 || row > papers + 1)
        return std::nullopt;
    if (row == 1)
        return RowCounts{sum(figures.heartCounts), sum(figures.noteCounts), sum(figures.starCounts),
                         sum(figures.starMaxima)};
    // Only the length of starCounts was checked, so the four vectors must stay equally long.
    const auto k = static_cast<std::size_t>(row - 2);
    return RowCounts{figures.heartCounts[k], figures.noteCounts[k], figures.starCounts[k],
                     figures.starMaxima[k]};
}

int starPercent(int stars, int maximum) {
    if (maximum <= 0)
        return 0;
    // Rounded down, so 299 of 300 stars is 99 and 100 appears only once every star is won.
    return static_cast<int>(std::floor(100.0 * stars / maximum));
}

// visiblePapers must be in the order of the lists that were counted, as the two are paired by
// index. The totals take in every counted paper, even one past the end of visiblePapers.
engine::Json starCountRecord(const PaperList& visiblePapers, const PaperFigures& figures) {
    engine::Json record = engine::Json::object();
    record["starCount"] = sum(figures.starCounts);
    record["allStarCount"] = sum(figures.starMaxima);
    for (std::size_t k = 0; k < visiblePapers.size() && k < figures.starCounts.size(); ++k) {
        const std::string key = visiblePapers[k].P.value_or("");
        record["starCount" + key] = figures.starCounts[k];
        record["allStarCount" + key] = figures.starMaxima[k];
    }
    return record;
}

std::optional<std::string> starCountFileName(const AppState& state) {
    if (!state.editionRecord.financialMode)
        return keys::starCountFile(std::to_string(state.select11));
    const auto index = static_cast<std::size_t>(state.select11);
    // select11 counts from 1, so 2 picks bookList[1]. A negative value becomes huge in the cast
    // and is refused by the size check.
    if (index < 1 || index > state.bookList.size() || !state.bookList[index - 1].P)
        return std::nullopt;
    return keys::starCountFile(*state.bookList[index - 1].P);
}

// No file, or a stored null, starts an empty table. Text that does not decode, a filled array or a
// plain value gives nullopt, so the caller can tell it from an empty table.
std::optional<engine::Json> saveProgressWriteBack(const std::optional<std::string>& fileText) {
    if (!fileText)
        return engine::Json::object();
    auto table = engine::TableStore::decodeValue(*fileText);
    if (!table)
        return std::nullopt;
    if (table->is_null())
        return engine::Json::object();
    if (table->is_object() || (table->is_array() && table->empty()))
        return table;
    return std::nullopt;
}

} // namespace app
