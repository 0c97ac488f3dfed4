/*
 * Counts the marks of each listed paper once and derives the other figures from those counts.
 * countFigures fills four parallel vectors, rowCounts picks or sums them for a row, and
 * starCountRecord turns them into the JSON to be stored. starCountFileName chooses the file name
 * separately, from the application state.
 */
#include "app/level1/PaperFigures.h"

#include "app/AppState.h"
#include "app/StoredKeys.h"
#include "engine/TableStore.h"

#include <cmath>

namespace app {

namespace {

int sum(const std::vector<int>& values) {
    int total = 0;
    for (int value : values)
        total += value;
    return total;
}

} // namespace

// Pushes one value to each vector per paper, even for an empty list, so index k means the same
// paper in all four. rowCounts relies on this equal length.
PaperFigures countFigures(const std::vector<QuestionList>& paperLists, const marks::QuestionMarks& stored) {
    PaperFigures figures;
    for (const auto& list : paperLists) {
        int hearts = 0, notes = 0, stars = 0;
        for (const auto& record : list) {
            // A record without an id is looked up under an empty one. The view points into the
            // record's own string, so no copy is made.
            const std::string_view id = record->N ? std::string_view(*record->N) : std::string_view();
            hearts += marks::countsAsHearted(stored.pastExam.entry(id)) ? 1 : 0;
            notes += marks::hasNote(stored.notebook.entry(id)) ? 1 : 0;
            stars += marks::starCount(stored.saveProgress.entry(id));
        }
        figures.heartCounts.push_back(hearts);
        figures.noteCounts.push_back(notes);
        figures.starCounts.push_back(stars);
        // The maximum counts every record in the list, whether or not it has marks stored.
        figures.starMaxima.push_back(marks::kMaxStars * static_cast<int>(list.size()));
    }
    return figures;
}

std::optional<RowCounts> rowCounts(const PaperFigures& figures, int row) {
    const int papers = static_cast<int>(figures.starCounts.size());
    // With 3 papers, rows 1 to 4 are valid: row 1 gives the sums and row 4 reads index 2.
    if (row < 1 || row > papers + 1)
        return std::nullopt;
    if (row == 1)
        return RowCounts{sum(figures.heartCounts), sum(figures.noteCounts), sum(figures.starCounts),
                         sum(figures.starMaxima)};
    const auto k = static_cast<std::size_t>(row - 2);
    return RowCounts{figures.heartCounts[k], figures.noteCounts[k], figures.starCounts[k],
                     figures.starMaxima[k]};
}

int starPercent(int stars, int maximum) {
    // An empty paper has a maximum of 0; this return prevents the division by zero.
    if (maximum <= 0)
        return 0;
    // Rounding down keeps 100 for a full score: 199 of 200 gives 99. The factor 100.0 makes the
    // division floating-point, where integers would lose the fraction.
    return static_cast<int>(std::floor(100.0 * stars / maximum));
}

engine::Json starCountRecord(const PaperList& visiblePapers, const PaperFigures& figures) {
    engine::Json record = engine::Json::object();
    record["starCount"] = sum(figures.starCounts);
    record["allStarCount"] = sum(figures.starMaxima);
    // Pairs papers with figures by index, so `visiblePapers` must be in the order of the lists
    // that were counted. The second bound stops the loop if there are fewer figures than papers.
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
    // select11 counts from 1. A negative value becomes a huge unsigned number in the cast, so the
    // upper bound rejects it.
    const auto index = static_cast<std::size_t>(state.select11);
    if (index < 1 || index > state.bookList.size() || !state.bookList[index - 1].P)
        return std::nullopt;
    return keys::starCountFile(*state.bookList[index - 1].P);
}

} // namespace app
