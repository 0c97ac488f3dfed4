/*
 * Turns JSON literals into shared question records, so a test can spell out its paper in place;
 * the list keeps the literals in the order given.
 */
#pragma once

#include "app/records/QuestionRecord.h"

#include <initializer_list>
#include <memory>

// Records written as the JSON a bank holds.
inline std::shared_ptr<app::QuestionRecord> record(const char* json) {
    return std::make_shared<app::QuestionRecord>(*app::QuestionRecord::fromJson(engine::Json::parse(json)));
}

inline app::QuestionList records(std::initializer_list<const char*> jsons) {
    app::QuestionList list;
    for (const auto* json : jsons) {
        list.push_back(record(json));
    }
    return list;
}
