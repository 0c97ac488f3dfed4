#pragma once

#include "app/level1/PaperFigures.h"
#include "app/level1/PaperLists.h"
#include "app/level1/view/markPopups.h"
#include "app/lib/inputData.h"
#include "app/lib/quizlist/ExplanationIndex.h"
#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"

#include <functional>

namespace app {

// The paper list: the all-papers row, then one row per paper of the chosen bank with its
// hearts, notes and stars. Everything is loaded and drawn afresh at every visit.
class Level1Scene : public engine::Scene {
  public:
    explicit Level1Scene(AppContext& context) : context_(context) {}

    void show(engine::ScenePhase phase) override;

  private:
    // level1.cpp: loading, the view around the list, the taps.
    void load();
    void build();
    void countFigures();
    void addTitle();
    double addContinueButton();
    void addList(double continueHeight);
    void addHistoryIcon();
    void scrollToRememberedRow();
    void resumeOnDesktop();
    void onRowTouch(const engine::RowTouchEvent& event);
    void chooseRow(int row);
    // Stores the row (index − 1) as the bank's last chosen one.
    void rememberRow(int row);
    void startRow(int row, QuizFilter filter = QuizFilter::none);
    int numRows() const;
    // Sets rowTapLock_ while the view lives, for the custom subject's menus and dialogs.
    std::function<void(bool)> rowTapLockSetter();

    // level1Rows.cpp: one row's drawing.
    void drawRow(const engine::RowRenderEvent& event);
    void drawLabels(const engine::RowRenderEvent& event, const RowCounts& counts);
    void drawCount(const engine::RowRenderEvent& event, int count, double textX, bool isHeart);
    void drawStars(const engine::RowRenderEvent& event, const RowCounts& counts);
    // Keeps the row's star figures for the quiz; the first row also rewrites the bank's record.
    void recordStarFigures(int row, const RowCounts& counts);
    void drawSecondLine(const engine::RowRenderEvent& event, const engine::Text& label);

    // level1Marks.cpp: presses on a row's figures, their popups, the filtered quizzes and resets.
    void onCountPress(markPopups::CountKind kind, const engine::ButtonEvent& press, const engine::Group& row,
                      int index, double hintX);
    void onStarPress(const engine::ButtonEvent& press, const engine::Group& row, int index);
    void openCountPopup(markPopups::CountKind kind, int row);
    void openStarPopup(int row);
    markPopups::Actions popupActions(int row, marks::MarkFile store);
    // The desktop build's "顯示答案" of a paper row.
    std::optional<markPopups::ExtraButton> answerKeyButton(int row);
    void startFilteredQuiz(int row, QuizFilter filter);
    void confirmReset(int row, marks::MarkFile store);
    void clearRowTapLockLater();

    AppContext& context_;
    PaperQuestions paperQuestions_;
    ListedPapers listed_;
    std::shared_ptr<const ExplanationIndex> lenders_; // of listed_, for the quizzes started from this drawing
    PaperFigures figures_;
    bool rowTapLock_ = false;
    double rowHeight_ = 49;
    engine::TableView list_;
};

} // namespace app
