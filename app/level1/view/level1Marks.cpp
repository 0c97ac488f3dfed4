/*
 * Handles presses on a row's heart, note and star figures and the popups they open. A press shows
 * a hint at first; lifting the finger opens a popup, whose actions start a quiz on the chosen
 * questions, reset the row's marks or just close it. The row tap lock stays set from the opening
 * of a popup until a short while after it closes, so that the rows beneath do not answer. The
 * press handlers take an index from 1, the popup methods a row from 0.
 */
#include "app/level1/RowMarks.h"
#include "app/level1/UserBankRows.h"
#include "app/level1/view/dataAlerts.h"
#include "app/level1/view/level1Scene.h"
#include "app/level1/view/userBankMenu.h"
#include "app/lib/questionMarks.h"
#include "app/lib/quizlist/startQuiz.h"
#include "app/lib/view/alert.h"

namespace app {

namespace {

constexpr double kUnlockDelayMs = 100;
constexpr std::string_view kStarHint = "測驗未滿3顆星的題目";

std::string_view hintOf(markPopups::CountKind kind) {
    return kind == markPopups::CountKind::hearts ? "測驗加入愛心的題目" : "測驗加入筆記的題目";
}

} // namespace

void Level1Scene::onCountPress(markPopups::CountKind kind, const engine::ButtonEvent& press,
                               const engine::Group& row, int index, double hintX) {
    // Any event after the first takes the hint away.
    if (rowTapLock_)
        alert3(context_, std::nullopt);
    // Set from the first event on, and left set on ended: the popup's closed action clears it.
    // Only a cancelled press clears it at once.
    rowTapLock_ = true;
    switch (press.phase) {
    case engine::TouchPhase::began:
        alert3(context_, hintOf(kind), row, hintX);
        break;
    case engine::TouchPhase::cancelled:
        alert3(context_, std::nullopt);
        rowTapLock_ = false;
        break;
    case engine::TouchPhase::moved:
        break;
    case engine::TouchPhase::ended:
        context_.state.select2 = index - 1;
        alert3(context_, std::nullopt);
        openCountPopup(kind, index - 1);
        break;
    }
}

void Level1Scene::onStarPress(const engine::ButtonEvent& press, const engine::Group& row, int index) {
    // Unlike a count press, a star press does not lock on began, so a lock found here belongs to
    // something else and the press is ignored.
    if (rowTapLock_)
        return;
    switch (press.phase) {
    case engine::TouchPhase::began:
        alert3(context_, kStarHint, row, 182);
        break;
    case engine::TouchPhase::cancelled:
        alert3(context_, std::nullopt);
        break;
    case engine::TouchPhase::moved:
        break;
    case engine::TouchPhase::ended:
        alert3(context_, std::nullopt);
        context_.state.select2 = index - 1;
        rowTapLock_ = true;
        openStarPopup(index - 1);
        break;
    }
}

void Level1Scene::openCountPopup(markPopups::CountKind kind, int row) {
    const auto counts = rowCounts(figures_, row + 1);
    if (!counts)
        return;
    const bool hearts = kind == markPopups::CountKind::hearts;
    // The count shown and the store a reset works on follow from the same kind, so they cannot
    // part.
    markPopups::openCountPopup(context_, view(), kind, hearts ? counts->hearts : counts->notes,
                               popupActions(row, hearts ? marks::MarkFile::hearts : marks::MarkFile::notes));
}

void Level1Scene::openStarPopup(int row) {
    const auto counts = rowCounts(figures_, row + 1);
    if (!counts)
        return;
    // The choices count afresh from the stored stars.
    const auto choices = starChoices(questionsOfRow(listed_.paperLists, row),
                                     marks::loadMarks(context_.documents, marks::MarkFile::stars));
    const engine::Group popup =
        markPopups::openStarPopup(context_, view(), choices, counts->stars != 0,
                                  popupActions(row, marks::MarkFile::stars), answerKeyButton(row));
    // Row 0 stands for all banks and has no single one to delete; row 1 is visiblePapers[0].
    if (row >= 1 && isCustomSubject(context_.state) && !listsOwnBanks(context_.state))
        userBanks::addDownloadedBankDelete(
            context_, popup, view(),
            listed_.visiblePapers[static_cast<std::size_t>(row) - 1].path.value_or(""));
}

std::optional<markPopups::ExtraButton> Level1Scene::answerKeyButton(int row) {
    // The desktop build shows a paper's answers, but not those of a bank downloaded from others.
    if (!context_.isDesktop() || row < 1 || context_.state.select1 == kDownloadedBanks)
        return std::nullopt;
    // The key is copied into the button's action, which runs later. The test above has already
    // kept row at 1 or more for this index.
    const std::string paperKey = listed_.visiblePapers[static_cast<std::size_t>(row) - 1].P.value_or("");
    return markPopups::ExtraButton{"顯示答案", view().lifetime().wrap([this, paperKey]() {
                                       dataAlerts::showAnswerKey(context_, paperKey,
                                                                 paperQuestions_[paperKey]);
                                   })};
}

markPopups::Actions Level1Scene::popupActions(int row, marks::MarkFile store) {
    markPopups::Actions actions;
    // Each action is bound to the view, as a popup's answer can come after the scene has gone.
    actions.closed = view().lifetime().wrap([this]() { clearRowTapLockLater(); });
    actions.start =
        view().lifetime().wrap([this, row](QuizFilter filter) { startFilteredQuiz(row, filter); });
    actions.reset = view().lifetime().wrap([this, row, store]() { confirmReset(row, store); });
    return actions;
}

void Level1Scene::clearRowTapLockLater() {
    // The delay gives the touch that closed the popup time to end before the rows answer again.
    context_.runtime.timers().performWithDelay(kUnlockDelayMs,
                                               [this](const engine::TimerEvent&) { rowTapLock_ = false; },
                                               {1, view().lifetime(), ""});
}

void Level1Scene::startFilteredQuiz(int row, QuizFilter filter) {
    // Stored first because startRow may leave or remove this scene.
    rememberRow(row);
    rowTapLock_ = true;
    clearRowTapLockLater();
    startRow(row, filter);
}

void Level1Scene::confirmReset(int row, marks::MarkFile store) {
    context_.runtime.alerts().show(
        "提示", "是否要重置紀錄?", {"NO", "YES"},
        view().lifetime().wrap([this, row, store](const engine::AlertEvent& answer) {
            if (answer.index != 2)
                return;
            resetMarks(context_.documents, store, questionsOfRow(listed_.paperLists, row));
            // Stored before the removal, so that the rebuilt list comes back to this row.
            rememberRow(row);
            // The list is built again from the stores; this scene goes with the removal.
            auto& scenes = context_.runtime.scenes();
            scenes.removeScene("level1");
            scenes.gotoScene("level1");
        }));
}

} // namespace app
