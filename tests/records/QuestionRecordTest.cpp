/*
 * Checks how question, paper and bank records are read from JSON and written back. Reading turns
 * loosely typed fields into members of a fixed kind, and a question record keeps what no member
 * can hold in extra. Writing a question record back must give the original form for untouched
 * fields and the new form for changed ones, so most cases go from JSON to a record and back to
 * JSON.
 */
#include "app/records/QuestionRecord.h"

#include "app/records/BankEntry.h"
#include "app/records/PaperEntry.h"

#include <gtest/gtest.h>

namespace {

using app::QuestionRecord;
using engine::Json;

TEST(QuestionRecord, RoundTripsEveryShapeUnchanged) {
    // Known fields in their usual and their other JSON kinds, fields of no known name, and
    // known names holding values no member can hold.
    const Json cases[] = {
        Json::parse(R"({"N":"e_113_1","QQ":"passage","Q":"q","A":"a","B":"","S":"s","R":"A","RR":"rr",
                        "Link":"777","Z":113,"Type":4,"SE":"3","EN":"1","Y":"12345","From":"x",
                        "fileName":"t","科目":"化學"})"),
        Json::parse(R"({"N":7,"Z":"112","Type":"2","SE":50,"Y":1712345678,"A":1.5,"B":2.0})"),
        Json::parse(R"({"N":1,"T":"unknown","hint":{"deep":[1,2,3]},"QQ":null,"Z":112.5,"Type":true,
                        "A":["x"],"N2":"y"})"),
        Json::parse(R"({})"),
    };
    for (const auto& json : cases) {
        auto record = QuestionRecord::fromJson(json);
        // Stops here when no record came back, since the next line dereferences it.
        ASSERT_TRUE(record) << json.dump();
        // Comparing the dumped text makes a change of kind show: a numeric 7 must not come back as
        // the text "7", nor 2.0 as 2.
        EXPECT_EQ(record->toJson().dump(), json.dump());
    }
}

TEST(QuestionRecord, ReadsEachFieldIntoItsMember) {
    // The input uses the less usual kinds on purpose: the number 7 must read as the text "7" in N,
    // and the texts "112" and "12" as numbers in Z and rank().
    auto record = QuestionRecord::fromJson(
        Json::parse(R"({"N":7,"Z":"112","Type":3,"SE":"12","QQ":null,"科目":"物理","M":"m","X":"x"})"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->N, "7");
    EXPECT_EQ(record->Z, 112);
    EXPECT_EQ(record->Type, 3);
    EXPECT_EQ(record->rank(), 12);
    EXPECT_FALSE(record->QQ); // null stays in extra, the member reads absent
    EXPECT_EQ(record->subject, "物理");
    EXPECT_EQ(*record->option('M'), "m");
    // A key that has no member of its own is still reachable through extra.
    EXPECT_EQ(record->extra["X"], "x");
}

TEST(QuestionRecord, ChangedFieldsAreWrittenInTheirNewForm) {
    auto record = QuestionRecord::fromJson(Json::parse(R"({"N":7,"QQ":null,"SE":"x"})"));
    ASSERT_TRUE(record);
    record->N = "cn_113_7"; // a numeric id rewritten as text is written as text
    record->QQ = "passage"; // a member set later wins over the kept null
    // SE held "x", which is no number. Setting the rank replaces that kept text, and SE is written
    // as the number 50.
    record->setRank(50);
    auto json = record->toJson();
    EXPECT_EQ(json["N"], "cn_113_7");
    EXPECT_EQ(json["QQ"], "passage");
    EXPECT_EQ(json["SE"], 50);
}

TEST(QuestionRecord, OptionLettersSkipIdQuestionAndAnswer) {
    QuestionRecord record;
    // Besides letters with another use, this tries characters outside the capitals: @ comes right
    // before A in ASCII, and a is lower case. The null result means a caller must check before
    // dereferencing.
    for (char letter : std::string_view("NQRTZa@"))
        EXPECT_EQ(record.option(letter), nullptr) << letter;
    for (char letter : std::string_view("ABCDEFGHIJKLMOPS")) {
        ASSERT_NE(record.option(letter), nullptr) << letter;
        *record.option(letter) = std::string(1, letter);
    }
    auto json = record.toJson();
    // Sixteen letters give sixteen keys, so no two letters share a member, and members that were
    // never set are not written at all.
    EXPECT_EQ(json.size(), 16u);
    EXPECT_EQ(json["O"], "O");
    EXPECT_FALSE(json.contains("N"));
}

TEST(QuestionRecord, ListSkipsWhatIsNoRecord) {
    // The number and the null are dropped without leaving a gap, so "b" moves from index 3 to
    // index 1. An index into the JSON array is therefore no index into the list.
    auto list = app::questionListFromJson(Json::parse(R"([{"N":"a"},3,null,{"N":"b"}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->N, "b");
    EXPECT_EQ(app::toJson(list), Json::parse(R"([{"N":"a"},{"N":"b"}])"));
    // The wrong outer kind is no error: an object read as a list gives an empty list, and an array
    // read as a record gives no record.
    EXPECT_TRUE(app::questionListFromJson(Json::object()).empty());
    EXPECT_FALSE(QuestionRecord::fromJson(Json::array()));
}

TEST(SmallRecords, MapToAndFromJson) {
    // The two absent members at the end must leave no key behind, not even one holding null.
    app::PaperEntry paper{"113 年考古題", "國文", "單選題", "cn1_113", "113年 ", std::nullopt, std::nullopt};
    auto paperJson = paper.toJson();
    EXPECT_EQ(paperJson,
              Json::parse(R"({"A":"113 年考古題","B":"國文","C":"單選題","P":"cn1_113","Title":"113年 "})"));
    // User rows may carry path as a number; it is read as text, digit for digit.
    auto userRow = app::PaperEntry::fromJson(Json::parse(R"({"A":"t","path":1712345678,"code":"54321"})"));
    ASSERT_TRUE(userRow);
    EXPECT_EQ(userRow->path, "1712345678");
    EXPECT_EQ(userRow->code, "54321");

    // A goes from text to number and B from number to text. Number and 編號 are separate keys, and
    // the number member is filled from 編號.
    auto bank = app::BankEntry::fromJson(
        Json::parse(R"({"T":"物理","A":"108","B":1,"subtitle":"s","Number":"n","版本":"v2","編號":"12a"})"));
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->A, 108);
    EXPECT_EQ(bank->B, "1");
    EXPECT_EQ(bank->version, "v2");
    EXPECT_EQ(bank->number, "12a");
    EXPECT_EQ(bank->toJson()["編號"], "12a");
    // A was read from the text "108" but is written as a number. A question record differs here:
    // it writes an untouched "112" back as text.
    EXPECT_EQ(bank->toJson()["A"], 108);
}

} // namespace
