/*
 * Shows, in place of a word scene, the scene's name and the parts of the app state meant for it,
 * as lines of text. makeStandIn picks by name a function that turns the state into lines; the
 * scene keeps it and calls it each time it is about to show, so the lines follow the state at that
 * moment. The back button leads to the scene shown before.
 */
#include "app/standIns/view/standIns.h"

#include "app/lib/view/btn.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

namespace {

using HandedLines = std::function<std::vector<std::string>(const AppState&)>;

std::string wordCount(const std::string& field, std::size_t count) {
    return field + ": " + std::to_string(count) + " 個單字";
}

// Joins the A fields with a comma and a space, so "cat" and "dog" give "cat, dog"; an empty list
// gives an empty text.
std::string wordsOf(const WordList& words) {
    std::string text;
    for (const WordRecord& word : words)
        text += (text.empty() ? "" : ", ") + word.A;
    return text;
}

std::vector<std::string> wordsLines(const AppState& state) {
    return {"levelSelect: " + std::to_string(state.levelSelect), "select1: " + state.select1,
            "page05Mode: " + state.page05Mode, wordCount("showWords", state.showWords.size())};
}

std::vector<std::string> words1Lines(const AppState& state) {
    return {"book_path: " + state.book_path, "selectUnitDic: " + std::to_string(state.selectUnitDic),
            "selectWord: " + std::to_string(state.selectWord), wordCount("wordsDic", state.wordsDic.size()),
            "textFieldText1: " + state.textFieldText1};
}

std::vector<std::string> pastExam0Lines(const AppState& state) {
    return {"selectType: " + std::to_string(state.selectType)};
}

std::vector<std::string> gameLines(const AppState& state) {
    return {"quizMode: " + std::to_string(state.quizMode), wordCount("showWords", state.showWords.size()),
            wordsOf(state.showWords)};
}

HandedLines handedTo(std::string_view name) {
    if (name == "words")
        return wordsLines;
    if (name == "words1")
        return words1Lines;
    if (name == "pastExam0")
        return pastExam0Lines;
    if (name == "gameplay" || name == "gameplay1" || name == "gameplayMemory")
        return gameLines;
    // Other names, such as "dic", get a function that returns no lines and not an empty
    // HandedLines, whose call would throw.
    return [](const AppState&) { return std::vector<std::string>{}; };
}

class StandInScene : public engine::Scene {
  public:
    StandInScene(AppContext& context, std::string name, HandedLines handed)
        : context_(context), name_(std::move(name)), handed_(std::move(handed)) {}

    void show(engine::ScenePhase phase) override {
        if (phase == engine::ScenePhase::did)
            return;
        auto& scenes = context_.runtime.scenes();
        // Taken anew at each showing, with "level0" when there is no previous scene; the back
        // handler reads the member when pressed.
        backTo_ = scenes.previousName().value_or("level0");
        context_.state.previousPage = backTo_;
        const engine::Group group = view();
        // The view may still hold the bar and lines of an earlier showing, which would otherwise
        // stay under the new ones.
        group.removeChildren();
        addTopBar(context_, name_, 160, group);
        backBtn(
            context_, [this](const engine::ButtonEvent&) { context_.runtime.scenes().gotoScene(backTo_); },
            group);
        double y = context_.state.topBgY0 + context_.state.topBgY + 30;
        for (const std::string& line : handed_(context_.state)) {
            engine::TextOptions options;
            options.text = line;
            options.x = 20;
            options.y = y;
            options.width = 280;
            engine::Text text = context_.runtime.display().newText(group, options);
            text.setAnchor(0, 0);
            text.setFillColor(engine::Color::grey(0.2));
            // A long line wraps at 280, so the next start comes from the measured height: a text
            // 40 high puts the next one 48 lower.
            y += text.height() + 8;
        }
    }

  private:
    AppContext& context_;
    std::string name_;
    HandedLines handed_;
    std::string backTo_;
};

} // namespace

std::unique_ptr<engine::Scene> makeStandIn(AppContext& context, std::string_view name) {
    return std::make_unique<StandInScene>(context, std::string(name), handedTo(name));
}

} // namespace app
