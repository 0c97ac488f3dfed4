#pragma once

#include "PapersRig.h"
#include "engine/http/HttpOnLoop.h"
#include "engine/scene/Scene.h"

#include <optional>
#include <string>

// What the bank editor was handed when the list went to it.
struct EditorVisit {
    std::optional<std::string> addQuestionPath;
    std::size_t quizArraySize = 0;
    int nowNum = 0;
};

// The paper list of the custom subject, over the scripted HTTP client, with a stand-in for the
// bank editor that notes what it was handed.
struct UserBanksRig : PapersRig {
    // Bank rows of the own banks start at the top of the list: their first row has no height.
    static double bankRowCentre(int bank) { return kListTop + (bank - 0.5) * kRowHeight; }

    explicit UserBanksRig(std::string_view bank = "我製作的試題") {
        engine.host.setResourceFolder(VELTRANO_RESOURCE_DIR);
        state.select0 = "自訂題庫";
        state.select1 = std::string(bank);
        state.bookList = {app::BankEntry{.B = "自訂題庫", .C = "我下載的試題", .P = "myQuiz"},
                          app::BankEntry{.B = "自訂題庫", .C = "我製作的試題", .P = "myQuiz"}};
        state.select11 = bank == "我製作的試題" ? 2 : 1;
        engine.runtime.scenes().define("addQuestion",
                                       [this] { return std::make_unique<EditorProbe>(*this); });
    }

    // A bank of `complete` questions with their options and answer, then `blank` ones without.
    static engine::Json bankFile(const std::string& tag, int complete, int blank = 0,
                                 std::string title = {}) {
        engine::Json records = engine::Json::array();
        for (int i = 1; i <= complete + blank; ++i) {
            engine::Json record = {{"N", tag + "_" + std::to_string(i)},
                                   {"Q", "題目" + std::to_string(i)},
                                   {"A", "a"},
                                   {"B", "b"},
                                   {"C", "c"},
                                   {"D", "d"},
                                   {"R", i <= complete ? "A" : ""}};
            records.push_back(record);
        }
        if (!title.empty() && !records.empty())
            records[0]["fileName"] = title;
        return records;
    }
    void addOwnBank(long long id, const std::string& title, int complete, int blank = 0,
                    std::string code = {}) {
        engine::Json list = table("myQuizList.json").value_or(engine::Json::array());
        engine::Json entry = {{"title", title}, {"id", id}};
        if (!code.empty())
            entry["code"] = code;
        list.push_back(entry);
        writeTable("myQuizList.json", list);
        writeTable("myQuiz_" + std::to_string(id) + ".json", bankFile(std::to_string(id), complete, blank));
    }
    void addDownloadedBank(const std::string& code, const std::string& title, int count) {
        engine::Json list = table("downloadedList.json").value_or(engine::Json::array());
        list.push_back({{"code", code}, {"fileName", title}});
        writeTable("downloadedList.json", list);
        writeTable("downloadedQuiz_" + code + ".json", bankFile(code, count));
    }

    // Taps the edit button of the own bank's row (from 1 at the top).
    void openMenu(int bank) {
        driver.tapAt(296, bankRowCentre(bank));
        driver.runUntilIdle();
    }
    bool tapText(std::string_view text) {
        const bool tapped = driver.tap(text);
        driver.runUntilIdle();
        return tapped;
    }
    std::vector<std::string> alertMessages() const {
        std::vector<std::string> messages;
        for (const auto& open : driver.alerts())
            messages.push_back(open.title + " / " + open.message);
        return messages;
    }

    std::optional<EditorVisit> editorVisit;

  private:
    struct EditorProbe : engine::Scene {
        explicit EditorProbe(UserBanksRig& rig) : rig(rig) {}
        void show(engine::ScenePhase phase) override {
            if (phase == engine::ScenePhase::will)
                rig.editorVisit =
                    EditorVisit{rig.state.addQuestionPath, rig.state.quizArray.size(), rig.state.nowNum};
        }
        UserBanksRig& rig;
    };

  public:
    engine::HttpOnLoop onLoop{engine.runtime.loop(), http};
};
