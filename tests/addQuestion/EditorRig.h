#pragma once

#include "app/lib/userBanks.h"
#include "support/SideToolsRig.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

// The bank editor on a phone, opened as the paper list opens it, driven as a user would.
struct EditorRig : SideToolsRig {
    static constexpr std::int64_t kNow = 1709855970;
    static constexpr std::string_view kBankId = "1709855970";

    EditorRig() {
        rig.engine.clock.setEpochSeconds(kNow);
        rig.engine.runtime.scenes().define(
            "level1", [this] { return std::make_unique<app::PlaceholderScene>(rig.context, "level1"); });
    }

    // "+" of the paper list: a new bank.
    void openNewBank() {
        rig.state.addQuestionPath.reset();
        rig.state.quizArray.clear();
        rig.state.nowNum = 0;
        fromPaperList();
    }
    // "修改試題" of the paper list.
    void openBank(std::string_view id) {
        rig.state.addQuestionPath = std::string(id);
        rig.state.quizArray.clear();
        rig.state.nowNum = 0;
        fromPaperList();
    }

    void fromPaperList() {
        go("level1");
        go("addQuestion");
    }
    // Opens the tab's dialog, puts `text` in its box and presses "確定".
    void write(std::string_view tab, std::string_view text) {
        ASSERT_TRUE(tapId("tab" + std::string(tab))) << tab;
        const auto box = driver().focusedInput();
        ASSERT_TRUE(box) << "the dialog's box has the keyboard";
        box->setText(std::string(text));
        ASSERT_TRUE(tap("確定"));
    }
    void answer(std::string_view choice) {
        ASSERT_TRUE(tapId("tab答案"));
        ASSERT_TRUE(tap(choice));
    }
    // Fills every field of the shown question.
    void writeQuestion(std::string_view question, std::string_view answerChoice = "(B)") {
        write("題目", question);
        for (std::string_view option : {"(A)", "(B)", "(C)", "(D)"})
            write(option, std::string(question) + " " + std::string(option));
        answer(answerChoice);
    }
    // A bank file of `count` complete questions, listed under kBankId.
    void seed(int count) {
        engine::Json records = engine::Json::array();
        for (int n = 1; n <= count; ++n)
            records.push_back({{"N", std::string(kBankId) + "_" + std::to_string(n)},
                               {"Q", "Q" + std::to_string(n)},
                               {"A", "a"},
                               {"B", "b"},
                               {"C", "c"},
                               {"D", "d"},
                               {"R", "A"}});
        rig.tables.writeTableFile(records, "myQuiz_" + std::string(kBankId) + ".json");
        rig.tables.writeTableFile(engine::Json::array({{{"title", "我的題庫"}, {"id", kNow}}}),
                                  "myQuizList.json");
    }
    bool toasted(std::string_view text) const { return rig.printed("toast: " + std::string(text)); }
    std::string counter() const;
    engine::Json bankFile(std::string_view id = kBankId) const {
        return rig.file("myQuiz_" + std::string(id) + ".json");
    }
};

inline std::string EditorRig::counter() const {
    for (const std::string& text : driver().visibleTexts())
        if (text.find('/') != std::string::npos && text.find_first_not_of("0123456789/") == std::string::npos)
            return text;
    return "";
}
