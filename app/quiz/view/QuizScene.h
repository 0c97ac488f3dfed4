#pragma once

#include "app/quiz/AnswerCounters.h"
#include "app/quiz/PictureLookup.h"
#include "app/quiz/QuestionText.h"
#include "app/quiz/ResumeFiles.h"
#include "app/quiz/optionSequence.h"
#include "app/quiz/view/OptionBlock.h"
#include "app/view/AppContext.h"
#include "engine/Guard.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app {

// The quiz: one question of quizArray at a time, with the header strip, the bottom bar, moves by
// buttons, swipes and jumps, and the resume files that let an interrupted quiz continue.
class QuizScene : public engine::Scene {
  public:
    explicit QuizScene(AppContext& context);

    void show(engine::ScenePhase phase) override;
    void hide(engine::ScenePhase phase) override;

    // Draws the whole view.
    void buildQuiz();
    // Draws the question at the current position; move is the step that led there, nothing for a
    // redraw in place.
    void drawQuestion(std::optional<int> move = std::nullopt);
    void updateNavButtons();

    // The answer check: a reply for a fresh answer, nothing for the run at the end of a draw,
    // which only shows what an earlier answer left. Every run writes the resume files.
    void checkAnswer(std::optional<Reply> reply = std::nullopt);

  private:
    // Build (quizFlow.cpp).
    void readKeys();
    // Sets the position, counters and option orders; false when there is nothing to play.
    bool restoreOrStart();
    void startFromTop();
    OptionOrderSettings drawOptionOrders();
    void restoreSavedQuiz(const OptionOrderSettings& settings);
    void addTitle();
    void addQuestionViews();
    void addBackButton();
    void addDesktopJumpButtons();

    // Moves (quizFlow.cpp).
    void goTo(int position, int move);
    void previousQuestion();
    void nextQuestion();
    void jumpForward();
    void jumpBack();
    void askToEnd(std::function<void()> onYes);
    bool overlayOnScreen() const;
    bool onQuestionViewTouch(const engine::TouchEvent& event);
    void setFontSize(double size);

    // Header strip and bottom bar (quizHeader.cpp, quizBottomBar.cpp).
    void addHeaderStrip();
    void drawHeaderControls();
    // The note icon, tinted when the question has a note, and its button opening the note.
    void addNoteControl(const std::string& id, double y);
    void addBottomBar();

    // Passage, question text and pictures (quizQuestion.cpp, quizPictureView.cpp).
    void drawPassageAndQuestion();
    bool showQuestionImage(const std::string& path);
    std::optional<FoundPicture> showPictureChain(const std::string& baseName);
    void openImageView(const std::string& file);
    void addSpeaker();
    void playQuestionSound();

    // Options (quizOptions.cpp).
    // The option block (quizOptions.cpp): rows in stored order, placed in the shown order.
    struct OptionLook {
        double baseHeight = 0;
        double textSize = 0;
        double lineGrey = 0;
        engine::Color textColor;
    };
    void drawOptions();
    OptionRow addOptionRow(int index, const OptionLook& look, engine::Line& bottomLine);
    // Numerator over denominator around `middle`; returns the bar's y.
    double addStackedFraction(const engine::Group& group, const StackedFraction& fraction, double middle,
                              const OptionLook& look);
    // The option's picture under its text; returns the row's new bottom.
    double addOptionPicture(const engine::Group& group, int index, double h, double bottom);
    void placeOptionRows();
    void addOptionShadows(std::map<int, engine::Line>& bottomLines);
    void tapOption(int storedIndex);
    void markOption(int storedIndex, OptionMark mark);
    void redrawSubmitButton();

    // Answering (quizAnswer.cpp, quizWrittenAnswer.cpp).
    void setReply(const Reply& reply);
    void countAnswer(const AnswerCheck& check);
    void moveOnAfterAnswer(bool isRight);
    void drawWrittenAnswer();
    void showModelAnswer();
    // The model answer in its frame, or as tappable words in English; returns its bottom.
    double addModelAnswerText(const std::string& modelAnswer, double top);
    // "記得" and "不記得" at y, shown only for a self-graded question.
    void addGradeButtons(double y, bool gradable);
    void selfGrade(int grade);
    void highlightGrade(int grade, double strokeAlpha);
    // Explanation (quizExplanation.cpp). The button is asked for by the answer check, the
    // written answer and the draw of a question that asks nothing; flushDetail, once the content
    // under the button is laid out, draws an explanation opened earlier in this visit.
    void addDetailButton();
    void showDetail(const engine::ButtonEvent& event);
    void flushDetail();
    void openDetail();
    void drawDetail();
    bool offersDetail() const;
    bool answersNothing() const; // neither answer letters nor a written answer

    // The row under the options (quizButtonRow.cpp): "查詢問題", "問題回報" (on the desktop
    // "增加解析") and between them the desktop's question id label, once the options are laid out.
    void addButtonRow();
    double buttonRowY() const; // centre of the row under the options
    // The report and search views in formGroup (quizReportView.cpp) and the desktop explanation
    // editor (quizDetailEditor.cpp).
    void showQuizReport();
    void searchQuestion();
    void editDetailText();
    engine::Group newFormGroup(); // formGroup afresh, in this scene's view
    void closeFormGroup();
    // The "返 回" bar across the width that closes formGroup.
    void addFormBackButton(const engine::Group& group, double y, double height);
    bool formGroupExists() const; // shown or parked

    // Shared helpers.
    const QuestionRecord& question() const;
    QuestionRecord& question();
    int count() const { return static_cast<int>(context_.state.quizArray.size()); }
    bool inEnglishMode() const;
    bool isDark() const;
    double grey() const; // |0.9 − mainBgColor|
    double s() const { return s_; }
    engine::Display& display() { return context_.runtime.display(); }
    // A button inside the question view: drags of more than 10 units either way scroll it.
    engine::Button newViewButton(const engine::Group& parent, engine::ButtonOptions options);
    ResumeRecord resumeRecord() const;

    AppContext& context_;
    ResumeFiles resumeFiles_;
    double s_ = 1;

    // One visit.
    int position_ = 1;
    double fontSize_ = 16.5;
    double barHeight_ = 0;
    double stripHeight_ = 0;
    RepliedOptions repliedOptions_;
    std::vector<OptionSequence> optionSequence_;
    LifetimeCounters lifetime_;
    bool englishMode_ = false;
    std::optional<double> beganTime_;
    std::vector<int> selected_; // marked options of a multiple answer not yet sent

    // The view.
    engine::Text label_;
    engine::Text counter_;
    engine::ScrollView questionView_;
    engine::ScrollView emptyView_;
    engine::Group content_;
    engine::Group header_;
    double cursor_ = 0; // layout cursor of the question content
    OptionBlock options_;
    engine::Button submitButton_;
    engine::Button showAnswerButton_;
    double answerRowY_ = 0; // centre of the "顯示答案" row
    struct GradeButton {
        int grade = 0;
        engine::Button button;
    };
    std::vector<GradeButton> gradeButtons_;
    std::set<int> openedDetails_; // positions whose explanation was opened in this visit
    struct DetailDraw {
        engine::Button button;
        bool shown = false;  // the explanation is drawn in this draw
        bool reopen = false; // opened before: drawn by flushDetail
    } detail_;
    engine::Text questionIdLabel_; // desktop build
    engine::DisplayObject speakerIcon_;
    int soundPlays_ = 0;
    struct NavButton {
        engine::Button button;
        engine::Text label;
    };
    NavButton previousButton_;
    NavButton nextButton_;

    // Last, so it ends first: sound completions may come after the scene is gone.
    engine::Guard guard_;
};

} // namespace app
