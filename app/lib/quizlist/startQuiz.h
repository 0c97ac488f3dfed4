#pragma once

#include "app/AppState.h"
#include "app/lib/quizlist/QuizFilter.h"
#include "app/records/PaperEntry.h"
#include "app/records/QuestionRecord.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/Random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What the paper list hands over when a row tap or a filtered-quiz popup starts a quiz.
struct QuizChoice {
    int row = 0;                                 // select2 on entry: 0 the all-papers row, k listed paper k
    QuizFilter filter = QuizFilter::none;        // none unless a popup set it for this start
    const PaperList& visiblePapers;              // the listed papers, in row order
    const std::vector<QuestionList>& paperLists; // each listed paper's questions, parallel to them
};

struct QuizServices {
    const engine::DocumentsFolder& documents;
    engine::Random& random;
    const engine::Console& console;
};

// The hand-over to the quiz scene. An empty list means there is nothing to play: the paper list
// removes "level1", shows the alert below and goes to "level1" again.
struct QuizStart {
    QuestionList quizArray;
    std::string select2;                        // the quiz label
    std::optional<double> gameoverStarCount;    // the chosen row's stars; nothing when never drawn
    std::optional<double> gameoverStarCountAll; // and their maximum
    bool continueQuizMode = false;              // a fresh quiz, not a resumed one

    bool empty() const { return quizArray.empty(); }
};

inline constexpr std::string_view kEmptyQuizTitle = "提示";
inline constexpr std::string_view kEmptyQuizMessage = "沒有題目可以測驗";
inline constexpr std::string_view kEmptyQuizButton = "YES";

inline constexpr std::string_view kRandomQuizLabel = "隨機試題"; // the all-papers row
inline constexpr std::string_view kMockTestLabel = "模擬測驗";   // its name in the Fandoral edition
inline constexpr std::string_view kCustomSubject = "自訂題庫";

// The label of the quiz of a row (0 the all-papers row, k listed paper k).
std::string quizLabel(int row, const PaperList& visiblePapers, const AppState& state);

// The questions of a row: every listed paper's in order for the all-papers row (0), else the
// chosen paper's; nothing for a row past the list.
QuestionList questionsOfRow(const std::vector<QuestionList>& paperLists, int row);

// Builds the question list of the chosen row: gathers, filters, shuffles by passage, corrects,
// orders and cleans it. Reads the stored settings and tables; of the state it changes only
// `downloadedQuestions`, which the first build of a run fills from its file.
QuizStart startQuiz(const QuizChoice& choice, AppState& state, const QuizServices& services);

// Sets the state the quiz scene reads from a start that has questions. Figures of a row that was
// never drawn become the results scene's defaults, 0 of 100.
void handOverQuiz(const QuizStart& start, AppState& state);

} // namespace app
