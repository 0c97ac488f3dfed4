#pragma once

#include "app/level1/PaperFigures.h"
#include "app/level1/PaperLists.h"
#include "app/lib/inputData.h"
#include "app/view/AppContext.h"
#include "engine/scene/Scene.h"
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
    void startRow(int row);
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

    AppContext& context_;
    PaperQuestions paperQuestions_;
    ListedPapers listed_;
    PaperFigures figures_;
    bool rowTapLock_ = false;
    double rowHeight_ = 49;
    engine::TableView list_;
};

} // namespace app
