#pragma once

#include "app/AppState.h"
#include "app/lib/inputData.h"
#include "app/lib/quizlist/ExplanationIndex.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

// The papers the list shows and, parallel to them, each paper's playable questions.
struct ListedPapers {
    PaperList visiblePapers;
    std::vector<QuestionList> paperLists;
};

// Marks a question that only continues the one before it ("承上題"): it is never listed,
// counted or played.
inline constexpr std::string_view kContinuedMarker = "承上題";

// The entries of `ccc` of the chosen subject and bank that have questions, with their cleaned
// lists. A record that changes (a continued question gets R "#", an id or passage is completed)
// is replaced in `paperQuestions` by a changed copy, so every list sharing them sees the same
// questions and a bank kept for the run stays as it was.
// `inspect` sees each listed paper's key and its full list as the bank gives it, before any change.
using PaperInspector = std::function<void(const std::string& paperKey, const QuestionList& questions)>;
ListedPapers listPapers(const PaperList& ccc, PaperQuestions& paperQuestions, const AppState& state,
                        const PaperInspector& inspect = {});

// The lenders of explanations among the listed papers, as the built-in corrections leave them;
// those kept when the same questions were listed before.
std::shared_ptr<const ExplanationIndex> lendersOf(const ListedPapers& listed, KeptLenders& kept);

// The row text of a listed paper.
std::string paperRowLabel(const PaperEntry& paper, const AppState& state);

// The text of the all-papers row.
std::string_view allPapersLabel(const AppState& state);

} // namespace app
