#pragma once

#include "app/records/QuestionRecord.h"

#include <initializer_list>
#include <string>
#include <vector>

// Small fixtures: records written as the JSON a bank holds.
inline std::shared_ptr<app::QuestionRecord> question(const char* json) {
    return std::make_shared<app::QuestionRecord>(*app::QuestionRecord::fromJson(engine::Json::parse(json)));
}

inline app::QuestionList questions(std::initializer_list<const char*> jsons) {
    app::QuestionList list;
    for (const auto* json : jsons)
        list.push_back(question(json));
    return list;
}

// Questions "<prefix>1".."<prefix>n" with a text and an answer, as a paper list holds them.
inline app::QuestionList numberedQuestions(const std::string& prefix, int count) {
    app::QuestionList list;
    for (int i = 1; i <= count; ++i) {
        auto record = std::make_shared<app::QuestionRecord>();
        record->N = prefix + std::to_string(i);
        record->Q = "question " + std::to_string(i);
        record->R = "A";
        list.push_back(record);
    }
    return list;
}

inline std::vector<std::string> idsOf(const app::QuestionList& list) {
    std::vector<std::string> ids;
    for (const auto& record : list)
        ids.push_back(record->N.value_or("?"));
    return ids;
}
