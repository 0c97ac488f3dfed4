/*
 * Picks the papers of the chosen bank and prepares their questions for use. listPapers filters the
 * entries, looks up each candidate's questions by paper key, lets the inspector see them and then
 * has cleanedList drop or complete records. Records are shared, so a change is made on a fresh
 * copy that takes the old one's place in the caller's paperQuestions. lendersOf builds an
 * explanation index over the resulting lists and reuses it while the records stay the same.
 */
#include "app/level1/PaperLists.h"

#include "app/lib/modifiedFile.h"
#include "app/lib/quizlist/startQuiz.h"

namespace app {

namespace {

// The bank in C must match in every edition; the subject in B is compared only in financialMode.
bool isCandidate(const PaperEntry& entry, const AppState& state) {
    if (entry.C != state.select1)
        return false;
    return !state.editionRecord.financialMode || entry.B == state.select0;
}

// Editions whose ids are unique across papers already.
bool keepsIds(const AppState& state) {
    if (isEdition(state, Edition::Veltrano) || isEdition(state, Edition::Halvorin) ||
        isEdition(state, Edition::Brantoly))
        return true;
    return isEdition(state, Edition::Corsavin) && (state.select1 == "英文" || state.select1 == "英文聽力");
}

// Tests the same conditions as completeRecord, so that a record needing no change stays shared
// instead of being copied. Change the two together.
bool needsCompleting(const QuestionRecord& record, bool keepIds) {
    return (!keepIds && record.N && record.N->find('_') == std::string::npos) || record.subject;
}

// With paper key "p1", the id "12" becomes "p1_12"; an id that already holds "_" stays as it is.
void completeRecord(QuestionRecord& record, const std::string& paperKey, bool keepIds) {
    if (!keepIds && record.N && record.N->find('_') == std::string::npos)
        record.N = paperKey + "_" + std::string(*record.N);
    if (record.subject) {
        const std::string heading = "科目:" + std::string(*record.subject);
        record.QQ =
            record.QQ && !record.QQ->empty() ? heading + "\n\n" + std::string(*record.QQ) : heading + "\n";
    }
}

// The record made the list's own copy before it changes.
QuestionRecord& ownRecord(std::shared_ptr<QuestionRecord>& record) {
    record = std::make_shared<QuestionRecord>(*record);
    return *record;
}

// Questions that hold the continued marker are first given the answer "#", and the second pass
// leaves out those along with questions already marked "#" or without text. A question with no
// answer at all stays in the list.
QuestionList cleanedList(QuestionList& all, const std::string& paperKey, bool keepIds) {
    for (auto& record : all)
        if (record->Q && record->R != "#" && record->Q->find(kContinuedMarker) != std::string::npos)
            ownRecord(record).R = "#";
    QuestionList list;
    for (auto& record : all) {
        if (!record->Q || record->R == "#")
            continue;
        if (needsCompleting(*record, keepIds))
            completeRecord(ownRecord(record), paperKey, keepIds);
        list.push_back(record);
    }
    return list;
}

} // namespace

ListedPapers listPapers(const PaperList& ccc, PaperQuestions& paperQuestions, const AppState& state,
                        const PaperInspector& inspect) {
    ListedPapers listed;
    const bool keepIds = keepsIds(state);
    for (const auto& entry : ccc) {
        if (!isCandidate(entry, state))
            continue;
        const std::string key = entry.P.value_or("");
        auto found = paperQuestions.find(key);
        if (found == paperQuestions.end() || found->second.empty())
            continue;
        // The inspector must run before cleanedList, which rewrites ids and answers: afterwards it
        // would no longer see the question as the bank holds it.
        if (inspect)
            inspect(key, found->second);
        // Both lists grow together, so one index means the same paper in each; a paper whose
        // questions were all dropped stays, with an empty list.
        listed.visiblePapers.push_back(entry);
        listed.paperLists.push_back(cleanedList(found->second, key, keepIds));
    }
    return listed;
}

// The comparison is by record address, not content, so a copied record leads to a new index.
std::shared_ptr<const ExplanationIndex> lendersOf(const ListedPapers& listed, KeptLenders& kept) {
    // The same records (a bank kept for the run is never changed) lend the same explanations.
    if (kept.index && kept.papers == listed.paperLists)
        return kept.index;
    std::vector<const QuestionList*> papers;
    for (const auto& paper : listed.paperLists)
        papers.push_back(&paper);
    kept.index = std::make_shared<const ExplanationIndex>(papers, modifiedFile::mainInfo());
    kept.papers = listed.paperLists;
    return kept.index;
}

// A "108" with B "2" gives "108年第2次考古題", and without B "108年考古題"; financialMode and the custom
// subject show A alone.
std::string paperRowLabel(const PaperEntry& paper, const AppState& state) {
    const std::string year = paper.A.value_or("");
    if (state.editionRecord.financialMode || state.select0 == kCustomSubject)
        return year;
    if (paper.B && !paper.B->empty())
        return year + "年第" + *paper.B + "次考古題";
    return year + "年考古題";
}

std::string_view allPapersLabel(const AppState& state) {
    return isEdition(state, Edition::Fandoral) ? kMockTestLabel : kRandomQuizLabel;
}

} // namespace app
