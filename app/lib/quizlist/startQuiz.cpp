/*
 * Turns a chosen row into the list of questions to play. startQuiz gathers the questions, filters,
 * shuffles, corrects, lends explanations, cuts to length, orders, cleans and finally drops
 * unplayable ones; handOverQuiz then copies the result into the shared state. The lists hold
 * pointers to question records, so copying a list lets it shrink or reorder on its own, while
 * edits to a question show in every list that holds it. Later steps rely on earlier ones, so the
 * order is part of the behaviour.
 */
#include "app/lib/quizlist/startQuiz.h"

#include "app/StoredKeys.h"
#include "app/lib/modifiedFile.h"
#include "app/lib/questionMarks.h"
#include "app/lib/quizlist/CorrectionFiles.h"
#include "app/lib/quizlist/PassageBlocks.h"
#include "app/lib/quizlist/QuestionCorrections.h"
#include "app/lib/quizlist/borrowExplanations.h"
#include "app/lib/quizlist/cleanText.h"
#include "app/lib/quizlist/orderByRank.h"
#include "app/records/QuestionFields.h"
#include "app/setting/SettingOptions.h"
#include "engine/KeyStore.h"

#include <algorithm>

namespace app {

namespace {

constexpr std::size_t kMockTestPerPaper = 10;
constexpr std::string_view kTestSubject = "測試";

// Figures sit one place further on than the row: row 0 reads byRow[1], row 3 reads byRow[4]. An
// index past the end gives nothing.
std::optional<double> figureOfRow(const RowFigures& figures, int row) {
    auto index = static_cast<std::size_t>(row) + 1;
    if (index >= figures.byRow.size())
        return std::nullopt;
    return figures.byRow[index];
}

// Draws up to ten random questions from each paper, then mixes them. Papers of 50, 4 and 80
// questions give 10 + 4 + 10 = 24. Each paper is shuffled as a copy, so the caller's order stays.
QuestionList mockTest(const std::vector<QuestionList>& paperLists, engine::Random& random) {
    QuestionList list;
    for (const auto& paper : paperLists) {
        auto drawn = paper;
        engine::shuffleTable(drawn, random);
        auto take = std::min(drawn.size(), kMockTestPerPaper);
        list.insert(list.end(), drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(take));
    }
    engine::shuffleTable(list, random);
    return list;
}

// Only the tables this quiz needs; the notes always, for the hidden questions.
marks::QuestionMarks readMarks(const engine::DocumentsFolder& documents, QuizFilter filter) {
    marks::QuestionMarks stored;
    stored.notebook = marks::loadMarks(documents, marks::MarkFile::notes);
    if (filter == QuizFilter::hearts)
        stored.pastExam = marks::loadMarks(documents, marks::MarkFile::hearts);
    if (filter == QuizFilter::starsUpTo0 || filter == QuizFilter::starsUpTo2 ||
        filter == QuizFilter::starsUpTo4)
        stored.saveProgress = marks::loadMarks(documents, marks::MarkFile::stars);
    return stored;
}

// An R longer than one byte counts as several answers. Both groups keep their order, and a
// question without R stays in front.
void moveMultipleAnswersLast(QuestionList& list) {
    std::stable_partition(list.begin(), list.end(),
                          [](const auto& question) { return !question->R || question->R->size() <= 1; });
}

// Writes the cleaned text back into the record. The name must be a known field, as the lookup
// isn't checked; absent and empty texts are left alone.
void cleanField(QuestionRecord& question, std::string_view name, bool keepSpacing, bool keepTrailingNewline) {
    const auto* field = questionFields::find(name);
    auto& text = question.*field->text;
    if (!text || text->empty())
        return;
    text = cleanText(*text, keepSpacing, keepTrailingNewline);
    // A number in the bank is shown, and kept from now on, as its text.
    question.otherKind &= ~field->bit;
}

// QQ keeps its spacing entirely, Q keeps a closing newline, and the options lose both.
void cleanQuestion(QuestionRecord& question) {
    cleanField(question, "QQ", true, false);
    cleanField(question, "Q", false, true);
    for (auto option : {"A", "B", "C", "D", "E", "F"})
        cleanField(question, option, false, false);
}

// Only a field that is present but empty counts. An absent one doesn't, and E and F aren't looked
// at.
bool isIncomplete(const QuestionRecord& question) {
    for (const auto* field : {&question.A, &question.B, &question.C, &question.D, &question.R})
        if (*field && (*field)->empty())
            return true;
    return false;
}

} // namespace

// A negative row gives an empty list, like a row past the end.
QuestionList questionsOfRow(const std::vector<QuestionList>& paperLists, int row) {
    if (row > 0)
        return static_cast<std::size_t>(row) <= paperLists.size()
                   ? paperLists[static_cast<std::size_t>(row) - 1]
                   : QuestionList();
    QuestionList list;
    if (row == 0)
        for (const auto& paper : paperLists)
            list.insert(list.end(), paper.begin(), paper.end());
    return list;
}

// For a listed paper, row must be within visiblePapers, or at() throws; startQuiz checks this
// first. An A of "110" with a B of "1" gives "110年(一)", any other non-empty B gives "(二)", and no
// B gives just the year.
std::string quizLabel(int row, const PaperList& visiblePapers, const AppState& state) {
    if (row == 0)
        return std::string(isEdition(state, Edition::Fandoral) ? kMockTestLabel : kRandomQuizLabel);
    const auto& paper = visiblePapers.at(static_cast<std::size_t>(row) - 1);
    if (state.editionRecord.financialMode || state.select0 == kCustomSubject)
        return paper.Title.value_or("");
    std::string label = paper.A.value_or("") + "年";
    if (paper.B && !paper.B->empty())
        label += *paper.B == "1" ? "(一)" : "(二)";
    return label;
}

QuizStart startQuiz(const QuizChoice& choice, AppState& state, const QuizServices& services) {
    const engine::KeyStore keyStore(services.documents);
    const auto& paperLists = choice.paperLists;

    QuizStart start;
    start.gameoverStarCount = figureOfRow(state.gameoverStarCount, choice.row);
    start.gameoverStarCountAll = figureOfRow(state.gameoverStarCountAll, choice.row);

    // A row that names no listed paper has nothing to play.
    if (choice.row < 0 || static_cast<std::size_t>(choice.row) > paperLists.size() ||
        paperLists.size() != choice.visiblePapers.size())
        return start;

    // The chosen paper's own list narrows with the filters below, and so do the lenders of
    // borrowed explanations; the caller's lists stay as they are.
    QuestionList chosenPaper;
    QuestionList quiz;
    if (choice.row > 0) {
        chosenPaper = questionsOfRow(paperLists, choice.row);
    } else if (isEdition(state, Edition::Fandoral)) {
        quiz = mockTest(paperLists, services.random);
    } else {
        quiz = questionsOfRow(paperLists, 0);
    }
    start.select2 = quizLabel(choice.row, choice.visiblePapers, state);
    const bool randomQuiz = start.select2 == kRandomQuizLabel;

    const auto stored = readMarks(services.documents, choice.filter);
    // A listed paper is filtered in chosenPaper, because that list also serves as a lender below.
    // For row 0 only the quiz narrows, and the lenders stay complete.
    auto& filtered = choice.row > 0 ? chosenPaper : quiz;
    applyQuizFilter(filtered, choice.filter, stored);
    applyHiddenQuestions(filtered, choice.filter, stored.notebook);
    if (choice.row > 0)
        quiz = chosenPaper;

    const auto count = setting::quizCount(keyStore);
    // Passage blocks are shuffled rather than single questions, so questions of one passage stay
    // together. The all-papers quiz is shuffled whatever the setting says.
    if (setting::isOn(keyStore, setting::kQuestionOrder) || randomQuiz) {
        auto blocks = passageBlocks(quiz);
        engine::shuffleTable(blocks, services.random);
        quiz = joinBlocks(quiz, blocks, randomQuiz ? std::optional(count) : std::nullopt);
    }

    std::vector<const QuestionList*> lenders;
    // Row k is the paper at index k - 1. Row 0 matches none, so every full list lends.
    for (std::size_t i = 0; i < paperLists.size(); ++i)
        lenders.push_back(static_cast<int>(i) + 1 == choice.row ? &chosenPaper : &paperLists[i]);
    // The quiz shares its records with these lists, so it is corrected too. This comes before
    // borrowing, which compares questions and passes on Links as corrected.
    applyCorrectionsAndExplanations(modifiedFile::mainInfo(), readAddedExplanations(services.documents),
                                    lenders);
    borrowExplanations(quiz, lenders, services.console);

    // The cut comes before ordering, so questions that orderByRank leaves out aren't replaced and
    // the quiz may end up shorter than count.
    if (randomQuiz && quiz.size() > count)
        quiz.resize(count);
    if (choice.filter == QuizFilter::none && !isEdition(state, Edition::Veltrano) &&
        state.select0 != kTestSubject)
        moveMultipleAnswersLast(quiz);
    // Rank outweighs the earlier steps: shuffled order and the place of multiple answers survive
    // only within a rank.
    quiz = orderByRank(quiz);
    for (const auto& question : quiz)
        cleanQuestion(*question);

    const QuestionList* quizLists[] = {&quiz};
    // Applied after cleaning and ordering, so these texts appear as written and a new SE doesn't
    // move a question. It must precede the check below, since a correction can set R to "#" and so
    // remove the question.
    applyCorrectionTable(downloadedCorrections(state.downloadedQuestions, services.documents), quizLists);
    std::erase_if(quiz, [](const auto& question) { return question->R == "#"; });
    if (state.select0 == kCustomSubject)
        std::erase_if(quiz, [](const auto& question) { return isIncomplete(*question); });

    start.quizArray = std::move(quiz);
    start.continueQuizMode = false;
    return start;
}

// Copies the list, so start stays usable. The fallback maximum is 100 rather than 0, which leaves
// a whole that a percentage can be taken of.
void handOverQuiz(const QuizStart& start, AppState& state) {
    state.quizArray = start.quizArray;
    state.select2 = start.select2;
    state.gameoverStarCount.chosen = start.gameoverStarCount.value_or(0);
    state.gameoverStarCountAll.chosen = start.gameoverStarCountAll.value_or(100);
    state.continueQuizMode = start.continueQuizMode;
}

} // namespace app
