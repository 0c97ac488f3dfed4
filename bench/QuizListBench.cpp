/*
 * Times startQuiz() putting together a random quiz from 15 papers of 200 questions, with stars,
 * notes and corrections stored on disk. writeStores() fills the documents folder once, before the
 * loop. Each pass then makes a new bank, indexes its lenders and only then starts the clock for
 * startQuiz(). The stores and the bank meet through the question ids, which bank() and
 * writeStores() build by the same formula.
 */
#include "app/StoredKeys.h"
#include "app/lib/modifiedFile.h"
#include "app/lib/quizlist/startQuiz.h"
#include "engine/KeyStore.h"
#include "engine/TableStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

// These two bound the ids on both sides: papers 100 to 114, questions 1 to 200.
constexpr int kPapers = 15;
constexpr int kPerPaper = 200; // 3,000 questions in all

// A bank of papers whose questions carry every kind of content the rules work on: passages in
// runs, markers and private numerals, spacing, ranks, explanations and repeated questions.
std::vector<app::QuestionList> bank() {
    std::vector<app::QuestionList> papers;
    for (int p = 0; p < kPapers; ++p) {
        app::QuestionList paper;
        for (int i = 0; i < kPerPaper; ++i) {
            auto q = std::make_shared<app::QuestionRecord>();
            auto id = "society_" + std::to_string(100 + p) + "_" + std::to_string(i + 1);
            q->N = id;
            // Of every seven questions the first four share a passage and the other three have
            // none: i = 7 to 10 carry passage 1, i = 11 to 13 nothing.
            if (i % 7 < 4)
                q->QQ = "閱讀下文，回答問題。第" + std::to_string(i / 7) +
                        "篇：\t某地的人口密度為 10^3 人/km^2，河川含 CO&2 與 H&2O。";
            // Every tenth question repeats one of another paper, so explanations are borrowed.
            auto body = i % 10 == 0 ? std::to_string(i) : id;
            // For i = 10 the body is "10" in every paper, so passage, question, choices and answer
            // are alike in all 15. For i = 11 it is the id, "society_100_12" in the first paper,
            // which no other question has. Of the repeated ones only the first paper's get a Link,
            // which leaves the other 14 papers something to borrow.
            q->Q = " 下列敘述何者正確\u3000（" + body + "）？\uE129 x^2 + y&2 \n";
            q->A = " 選項甲 " + body;
            q->B = "選項乙\t" + body;
            q->C = "選項丙 " + body + " ";
            q->D = "選項丁";
            q->R = i % 5 == 0 ? "AB" : "C";
            if (i % 10 == 0 && p == 0)
                q->Link = "詳解 " + body;
            if (i % 9 == 0)
                q->SE = std::to_string(i % 3);
            paper.push_back(q);
        }
        papers.push_back(std::move(paper));
    }
    return papers;
}

// Row p describes papers[p] of bank(), so both must run through the papers in the same order.
app::PaperList paperRows() {
    app::PaperList rows;
    for (int p = 0; p < kPapers; ++p) {
        app::PaperEntry row;
        row.P = "society1_" + std::to_string(100 + p);
        row.Title = std::to_string(100 + p) + "年 ";
        rows.push_back(row);
    }
    return rows;
}

// Stars on a third of the questions, some hearts and notes (a few hiding their question), added
// explanations and server corrections.
void writeStores(const engine::DocumentsFolder& documents) {
    engine::TableStore tables(documents);
    engine::Json stars = engine::Json::object(), hearts = engine::Json::object(),
                 notes = engine::Json::object(), added = engine::Json::object(),
                 downloaded = engine::Json::object();
    for (int p = 0; p < kPapers; ++p)
        for (int i = 0; i < kPerPaper; ++i) {
            // Must stay the id that bank() gives, or the stored entries belong to no question: p =
            // 2, i = 22 is "society_102_23" in both.
            auto id = "society_" + std::to_string(100 + p) + "_" + std::to_string(i + 1);
            // Stars run from 1 to 5, never 0: i = 6 gets 6 % 5 + 1 = 2.
            if (i % 3 == 0)
                stars[id] = i % 5 + 1;
            if (i % 17 == 0)
                hearts[id] = 1;
            // Odd i gets the hiding note, even i the plain one: 23 hides its question, 46 does
            // not.
            if (i % 23 == 0)
                notes[id] = i % 2 ? "重點（此題已隱藏）" : "記得複習";
            if (i % 41 == 0)
                added[id] = {{"Link", "補充說明"}};
            if (i % 37 == 0)
                downloaded[id] = {{"Q", "更正後的題目"}, {"R", i % 2 ? "#" : "A"}};
        }
    tables.writeTableFile(stars, app::keys::kSaveProgressFile);
    tables.writeTableFile(hearts, app::keys::kPastExamFile);
    tables.writeTableFile(notes, app::keys::kNotebookFile);
    tables.writeTableFile(added, app::keys::kAddDetailTextFile);
    tables.writeTableFile(downloaded, app::keys::kDownloadedQuestionsFile);
    // startQuiz() is handed the documents folder and no key store, so the settings have to be in
    // the folder before it runs.
    engine::KeyStore(documents).writeKey(app::keys::kSettingQuizNumber, "80");
    engine::KeyStore(documents).writeKey(app::keys::kSettingRandom, "0");
}

void BM_RandomQuizOf80From3000(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "veltrano-bench-quizlist";
    std::filesystem::create_directories(folder);
    engine::DocumentsFolder documents(folder);
    writeStores(documents);
    // Seeded once per run and not per pass: the passes draw different quizzes, but every
    // repetition starts from the same sequence.
    engine::Random random(1);
    engine::Console console([](std::string_view) {});
    app::AppState appState;
    appState.editionRecord.input_appTitle = "Veltrano";
    appState.editionRecord.financialMode = true;
    appState.select0 = "社會";
    const auto rows = paperRows();
    // Declared outside the loop so that the previous pass's bank is freed by the assignment below,
    // while the clock is stopped.
    std::vector<app::QuestionList> papers;
    app::ExplanationIndex lenders;
    for (auto _ : state) {
        // The paper list lists the records and indexes their lenders; neither is timed.
        state.PauseTiming();
        papers = bank();
        std::vector<const app::QuestionList*> listed;
        // By reference, since the index is given the addresses of the lists inside `papers`; a
        // copy would leave pointers to a dead variable.
        for (const auto& paper : papers)
            listed.push_back(&paper);
        lenders = app::ExplanationIndex(listed, app::modifiedFile::mainInfo());
        // Drops what the previous pass left here, so that no timed call profits from an earlier
        // one.
        appState.downloadedQuestions.reset();
        state.ResumeTiming();
        // Row 0 stands for no single paper: papers count from 1, row 5 being paperLists[4].
        auto start =
            app::startQuiz({.row = 0, .visiblePapers = rows, .paperLists = papers, .lenders = &lenders},
                           appState, {.documents = documents, .random = random, .console = console});
        benchmark::DoNotOptimize(start.quizArray.data());
    }
}
BENCHMARK(BM_RandomQuizOf80From3000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
