/*
 * Collects question bank texts as parsed JSON for data tests, each under a name that failure
 * messages can show. The embedded files form the base list; the wider list copies it and adds two
 * texts made by bankgen. Both are function-local statics, built on the first call and then handed
 * out by const reference.
 */
#pragma once

#include "data/EmbeddedFiles.h"
#include "engine/TableStore.h"
#include "tools/bankgen/BankTexts.h"

#include <string>
#include <vector>

struct NamedBankText {
    std::string name;
    engine::Json records;
};

// The shipped bank texts, decoded once.
inline const std::vector<NamedBankText>& shippedBankTexts() {
    static const std::vector<NamedBankText> texts = [] {
        std::vector<NamedBankText> shipped;
        for (const data::EmbeddedFile& file : data::embeddedFiles())
            shipped.push_back({std::string(file.name), engine::Json::parse(file.text, nullptr, false)});
        return shipped;
    }();
    return texts;
}

// The shipped texts and bankgen's full-size ones, which must keep their shape (their English years
// go back further, below 100).
inline const std::vector<NamedBankText>& allBankTexts() {
    static const std::vector<NamedBankText> texts = [] {
        // Copied, so the generated texts never show up in the list of shipped ones.
        std::vector<NamedBankText> all = shippedBankTexts();
        bankgen::Generator english(1);
        bankgen::Generator society(2);
        // Looks only at the record count; the second argument plays no part.
        auto fullSize = [](std::size_t records, std::size_t) { return records >= bankgen::kEnglishRecords; };
        all.push_back({"bankgen english_all.json",
                       engine::Json::parse(bankgen::bankText(bankgen::englishAllKinds(english, fullSize)))});
        all.push_back({"bankgen society_earlier.json",
                       engine::Json::parse(bankgen::bankText(bankgen::societyEarlier(society)))});
        return all;
    }();
    return texts;
}
