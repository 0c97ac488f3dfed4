/*
 * Redraws the quiz screen for the question at position_, from the passage down to the buttons, and
 * plays the sound of listening questions. cursor_ is the running y that texts, pictures and the
 * speaker start from and push down, so the order of the calls is the layout. drawOptions takes
 * over from the final cursor_, and what follows hangs on options_.bottom. Sound callbacks can
 * arrive after the question has changed, so they compare soundPlays_ and position_ with the values
 * they were started with.
 */
#include "app/lib/view/showBtnWords2.h"
#include "app/quiz/PictureLookup.h"
#include "app/quiz/QuestionText.h"
#include "app/quiz/QuizMoves.h"
#include "app/quiz/checkAnswer.h"
#include "app/quiz/view/QuizScene.h"
#include "app/view/Theme.h"

namespace app {

namespace {

constexpr double kReplayPauseMs = 800;

} // namespace

void QuizScene::drawQuestion(std::optional<int> move) {
    AppState& state = context_.state;
    state.nowNum222 = position_;
    if (context_.viewState.formGroup) {
        context_.viewState.formGroup.removeSelf();
        context_.viewState.formGroup = {};
    }
    content_.removeSelf();
    content_ = display().newGroup(questionView_.content());
    header_.removeChildren();
    selected_.clear();
    // These handles point into the content_ just removed. Emptying them keeps later tests such as
    // the one in redrawSubmitButton from acting on a button of the former question.
    submitButton_ = {};
    showAnswerButton_ = {};
    gradeButtons_.clear();
    detail_ = {};
    questionIdLabel_ = {};
    counter_.setText(std::to_string(position_) + "/" + std::to_string(count()));

    // Zero means that nothing is drawn yet; showQuestionImage turns it into a top margin.
    cursor_ = 0;
    drawPassageAndQuestion();
    const bool toTop = scrollsToTop(state.quizArray, position_, move);
    if (toTop) {
        questionView_.scrollToTop(200);
    }
    // Must follow drawPassageAndQuestion, whose final cursor_ gives the top of the rows, and come
    // before the written answer, which is placed from options_.bottom.
    drawOptions();
    if (hasWrittenAnswer(question())) {
        drawWrittenAnswer();
    }
    addButtonRow();
    if (answersNothing() && offersDetail()) {
        addDetailButton();
    }
    drawHeaderControls();
    // The content always reaches well below the last buttons, so that the end can be scrolled up.
    engine::TextOptions end;
    // The part before 150 is the centre of the submit button's row: with a bottom of 400 and s_ =
    // 1 the content reaches down to 572.
    end.y = options_.bottom + 7 * s_ + 15 + 150;
    display().newText(content_, end);
    checkAnswer();
    flushDetail();
    // A kept offset may lie past the end of a shorter question.
    if (!toTop) {
        questionView_.keepWithinContent();
    }
}

// Chooses between three layouts: plain text outside English mode, picture and speaker without
// question text for a listening bank, and otherwise words laid out by showBtnWords2. In the last
// case the reworked Q is written back to the record, so drawing the question again starts from the
// changed text.
void QuizScene::drawPassageAndQuestion() {
    QuestionRecord& record = question();
    const engine::Color textColor = engine::Color::grey(grey(), 0.96);
    auto addText = [&](const std::string& text, double x, double top, double width, double size) {
        engine::TextOptions options;
        options.text = text;
        options.width = width;
        options.fontSize = size;
        auto shown = display().newText(content_, options);
        shown.setAnchor(0, 0);
        shown.setPosition(x, top);
        shown.setFillColor(textColor);
        return shown;
    };
    auto layOutWords = [&](const std::string& text, double x, double y, double width) {
        return showBtnWords2(context_, text, x, y, width, content_, questionView_, fontSize_ * 0.8);
    };

    engine::Text passage;
    if (isDrawnPassage(record.QQ)) {
        passage = addText(std::string(*record.QQ), 10, cursor_ + 12 * s_, 302, fontSize_ * 0.95);
        cursor_ = cursor_ + 12 * s_ + passage.height() + 12 * s_;
    }
    const std::string qq = record.QQ.value_or("");
    const bool hasPassage = record.QQ && !record.QQ->empty();

    if (!inEnglishMode()) {
        // A passage of one to four spaces is a blank one: cursor_ returns to 10 * s_, whatever
        // height the passage has added above.
        if (!qq.empty() && qq.size() <= 4 && qq.find_first_not_of(' ') == std::string::npos) {
            cursor_ = 10 * s_;
        }
        showPictureChain(record.N.value_or("") + "_Q");
        const std::string q = record.Q.value_or("");
        auto text = addText(plainQuestionText(q, record.R.value_or("")), 10, cursor_ + 12 * s_, 302,
                            fontSize_ * 0.95);
        // The text is drawn in either case. When it takes no room cursor_ stays, and the next
        // picture or the options start from the same height.
        if (questionTextTakesRoom(q)) {
            cursor_ = cursor_ + 12 * s_ + text.height() + 8 * s_;
        }
    } else if (isListeningBank(context_.state.select1)) {
        showPictureChain(record.N.value_or("") + "_Q");
        // The picture comes first because the speaker is placed at the cursor_ it leaves behind.
        addSpeaker();
    } else {
        // The passage is laid out again word by word from the top, so the plain copy drawn above
        // is hidden and its height dropped from cursor_.
        cursor_ = 0;
        if (passage) {
            passage.setAlpha(0);
        }
        record.Q = collapseUnderscores(record.Q.value_or(""));
        // layOutWords gives back the y where the words end. Without a passage cursor_ stays 0, so
        // a picture that follows gets the top margin.
        cursor_ = hasPassage ? layOutWords(qq, 8, cursor_ + 14 * s_, 310) + 18 * s_ : 0;
        if (qq == " " || qq == "  ") {
            cursor_ = 10 * s_;
        }
        auto picture = showPictureChain(record.N.value_or("") + "_Q");
        // A check of the question data, made on desktop only: a picture found through an alias
        // while QQ is empty raises the alert, and a QQ of one space does not.
        if (context_.isDesktop() && picture && picture->fromAlias && qq.empty()) {
            context_.runtime.alerts().show("Error!", "QQ應為空格", {"OK"});
        }
        record.Q = markClozeNumbers(std::string(*record.Q));
        cursor_ =
            layOutWords((hasPassage ? "Q: " : "") + std::string(*record.Q), 10, cursor_ + 25 * s_, 308) +
            18 * s_;
    }
    // The picture named by N alone comes last in all three layouts, below the question text or the
    // speaker.
    showPictureChain(record.N.value_or(""));
}

// Gives the picture found only if it was also drawn; a failed drawing counts as no picture, and
// cursor_ has not moved.
std::optional<FoundPicture> QuizScene::showPictureChain(const std::string& baseName) {
    const engine::Host& host = context_.runtime.host();
    PictureFolders folders;
    folders.desktop = context_.isDesktop();
    folders.grelvish = context_.config.edition == Edition::Grelvish;
    auto found = lookupQuestionPicture(
        baseName, folders, [&host](const std::string& file) { return host.loadImage(file).has_value(); });
    if (found && !showQuestionImage(found->file)) {
        return std::nullopt;
    }
    return found;
}

// Draws the picture at cursor_ under a touch area of the same size that opens it full screen, then
// moves cursor_ below it. Returns false and draws nothing when no file is found.
bool QuizScene::showQuestionImage(const std::string& path) {
    const engine::Host& host = context_.runtime.host();
    PictureFolders folders;
    folders.grelvish = context_.config.edition == Edition::Grelvish;
    const bool explanation = path.find("_DDD") != std::string::npos;
    auto file = findPicture(path, folders,
                            [&host](const std::string& name) { return host.loadImage(name).has_value(); });
    if (!file) {
        return false;
    }
    auto natural = host.loadImage(*file);
    const PictureLimits& limits = context_.config.edition == Edition::Fandoral
                                      ? kFandoralQuestionPictureLimits
                                      : kQuestionPictureLimits;
    PictureSize size = fitPicture(natural->width, natural->height, limits, s_);
    // An explanation picture narrower than 300 is set to the left with its edge at x 10: a width
    // of 200 gives the centre 110. Others are centred at 160.
    const double x = explanation && size.width < 300 ? 10 + size.width / 2 : 160;
    const double top = cursor_ == 0 ? 8 * s_ : cursor_;
    auto picture = display().newImage(content_, *file, size.width, size.height);
    picture.setPosition(x, top + size.height / 2);

    engine::ButtonOptions tapArea;
    tapArea.x = x;
    tapArea.y = top + size.height / 2;
    tapArea.width = size.width;
    tapArea.height = size.height;
    tapArea.shape = engine::ButtonShape::rect;
    tapArea.fillColor = engine::Color{1, 1, 1, 0.01};
    tapArea.fillColorOver = engine::Color{0, 0, 0, 0.2};
    // The path is copied into the handler because file is gone by the time of the tap.
    tapArea.onRelease = [this, shown = *file](const engine::ButtonEvent&) { openImageView(shown); };
    newViewButton(content_, tapArea);
    // At s_ = 1 a first picture 100 high stands at 8 and leaves cursor_ at 116.
    cursor_ = top + size.height + 8 * s_;
    return true;
}

void QuizScene::addSpeaker() {
    const AppState& state = context_.state;
    engine::ButtonOptions options;
    options.x = 160;
    options.y = cursor_ + 24 * s_;
    options.width = 50;
    options.height = 48 * s_;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = engine::Color{1, 1, 1, 0.01};
    options.fillColorOver = themeColor(state, 0.3);
    options.onEvent = [this](const engine::ButtonEvent& event) {
        if (event.phase != engine::TouchPhase::ended) {
            return;
        }
        // The icon's alpha serves as the play state: 1 is idle, 0.22 is playing or waiting for the
        // replay. Setting it back to 1 on a stop also cancels a waiting replay, since the timer
        // asks for an alpha below 1.
        if (speakerIcon_.alpha() == 1) {
            playQuestionSound();
        } else {
            context_.runtime.audio().stopAll();
            speakerIcon_.setAlpha(1);
        }
    };
    newViewButton(content_, options);
    // The icon must exist before playQuestionSound below, which dims it and keeps a handle to it.
    speakerIcon_ = display().newImage(content_, "images/voice4.png", 36, 36 * s_);
    speakerIcon_.setPosition(160, cursor_ + 24 * s_);
    speakerIcon_.setFillColor(isDark() ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    cursor_ += 48 * s_;
    playQuestionSound();
}

// Plays the question's sound twice, 800 ms apart, while the same question stays on screen.
void QuizScene::playQuestionSound() {
    auto& audio = context_.runtime.audio();
    audio.stopAll();
    // Each start takes a new number. Callbacks of an earlier start find that soundPlays_ has moved
    // on and leave the icon and the sound alone.
    const int playing = ++soundPlays_;
    const int shownAt = position_;
    auto icon = speakerIcon_;
    icon.setAlpha(0.22);
    auto sound = audio.loadSound("dataImage/sound/" + question().N.value_or("") + ".mp3");
    // Built before firstEnd because the replay carries it along. The icon lights up again only
    // after the second run has played to its end.
    auto secondEnd = guard_.wrap([this, playing, icon](const engine::AudioCompletion& end) mutable {
        if (end.completed && playing == soundPlays_) {
            icon.setAlpha(1);
        }
    });
    auto firstEnd =
        guard_.wrap([this, playing, shownAt, icon, sound, secondEnd](const engine::AudioCompletion& end) {
            if (!end.completed || playing != soundPlays_) {
                return;
            }
            engine::TimerOptions options;
            options.owner = view().lifetime();
            context_.runtime.timers().performWithDelay(
                kReplayPauseMs,
                [this, playing, shownAt, icon, sound, secondEnd](const engine::TimerEvent&) {
                    // During the pause a tap may have stopped the sound, the quiz may have moved
                    // to a question without sound, which leaves soundPlays_ unchanged, or another
                    // scene may have opened. Any of these prevents the second run.
                    if (playing == soundPlays_ && shownAt == position_ && icon.alpha() < 1 &&
                        !icon.isRemoved() && context_.runtime.scenes().currentName() == "quiz") {
                        context_.runtime.audio().stopAll();
                        context_.runtime.audio().play(sound, secondEnd);
                    }
                },
                options);
        });
    audio.play(sound, firstEnd);
}

} // namespace app
