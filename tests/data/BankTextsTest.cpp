#include "BankTextsUnderTest.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

// Checks the shipped bank texts as data, before any loader reads them: a broken text would
// otherwise only show as a bank without papers. The full-size generated texts keep the same shape.
namespace {

using engine::Json;

// Option letters stop at M: N, Q and R already name the id, the question and the answer.
const char* const kTextFields[] = {"QQ", "Q", "A", "B", "C", "D", "E",  "F",   "G",
                                   "H",  "I", "J", "K", "L", "M", "RR", "Link"};

// The years of a text in the order their blocks appear.
std::vector<int> yearBlocks(const Json& records) {
    std::vector<int> years;
    for (const Json& record : records) {
        int year = record.value("Z", 0);
        if (years.empty() || years.back() != year)
            years.push_back(year);
    }
    return years;
}

TEST(BankTexts, EveryTextIsAnArrayOfWellFormedRecords) {
    ASSERT_FALSE(shippedBankTexts().empty());
    for (const auto& [name, records] : shippedBankTexts()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(records.is_array());
        ASSERT_FALSE(records.empty());
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE("record " + std::to_string(i));
            const Json& record = records[i];
            ASSERT_TRUE(record.is_object());
            ASSERT_TRUE(record.contains("Z") && record["Z"].is_number_integer());
            EXPECT_GE(record["Z"].get<int>(), 100);
            EXPECT_LE(record["Z"].get<int>(), 999);
            ASSERT_TRUE(record.contains("N"));
            const Json& id = record["N"];
            EXPECT_TRUE((id.is_number_integer() && id.get<int>() > 0) ||
                        (id.is_string() && !id.get<std::string>().empty()));
            ASSERT_TRUE(record.contains("Type") && record["Type"].is_number_integer());
            ASSERT_TRUE(record.contains("R") && record["R"].is_string());
            for (const char* field : kTextFields) {
                if (record.contains(field)) {
                    EXPECT_TRUE(record[field].is_string()) << field;
                }
            }
        }
    }
}

TEST(BankTexts, YearsStandInBlocksNewestFirst) {
    for (const auto& [name, records] : allBankTexts()) {
        SCOPED_TRACE(name);
        std::vector<int> years = yearBlocks(records);
        for (std::size_t i = 1; i < years.size(); ++i)
            EXPECT_LT(years[i], years[i - 1]) << "block " << i;
    }
}

TEST(BankTexts, EachTextHoldsItsYears) {
    // The loader joins a subject's texts by name and relies on each one holding exactly these years.
    const std::map<std::string, std::vector<int>> expected = {
        {"chinese_earlier.json", {111, 110, 109}},
        {"chinese_112.json", {112}},
        {"chinese_113.json", {113}},
        {"english_all.json", {113, 112, 111, 110, 109}},
        {"english_cloze.json", {113, 112, 111, 110, 109}},
        {"mathA_earlier.json", {111, 110, 109}},
        {"mathA_112.json", {112}},
        {"mathA_113.json", {113}},
        {"mathB_111.json", {111}},
        {"mathB_112.json", {112}},
        {"mathB_113.json", {113}},
        {"society_earlier.json", {110, 109}},
        {"society_111.json", {111}},
        {"society_112.json", {112}},
        {"society_113.json", {113}},
        {"science_earlier.json", {110, 109}},
        {"science_111.json", {111}},
        {"science_112.json", {112}},
        {"science_113.json", {113}},
    };
    for (const auto& [name, years] : expected) {
        SCOPED_TRACE(name);
        std::optional<std::string_view> text = data::embeddedFile(name);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(yearBlocks(Json::parse(*text, nullptr, false)), years);
    }
}

TEST(BankTexts, IdsDoNotRepeatWithinAYear) {
    for (const auto& [name, records] : allBankTexts()) {
        SCOPED_TRACE(name);
        std::map<int, std::set<std::string>> seen;
        for (const Json& record : records) {
            std::string id = record["N"].dump();
            EXPECT_TRUE(seen[record.value("Z", 0)].insert(id).second)
                << "year " << record.value("Z", 0) << " id " << id;
        }
    }
}

} // namespace
