/*
 * Lays corrections over question records and checks which fields they may change. An entry is a
 * JSON object keyed by field name, a table maps question ids to entries, and both are applied to
 * the records in place, reached through the shared pointers in the lists. Two layers exist: a
 * general table, and typed explanations that touch nothing but Link and must win over the table.
 * The built-in table is checked last.
 */
#include "app/lib/quizlist/QuestionCorrections.h"

#include "app/lib/modifiedFile.h"
#include "lib/quizlist/Questions.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

TEST(QuestionCorrections, ReplaceTheFieldsAnEntryHolds) {
    auto record =
        question(R"({"N":"n1","QQ":"p","Q":"q","A":"a","B":"b","R":"A","Link":"old","SE":4,"Z":112})");
    // Three rules meet in this entry: an empty text is a value and replaces Link, null leaves the
    // passage alone, and a rank given as text is stored as text, "7" and not 7.
    app::applyCorrection(*record, Json::parse(R"({"Q":"fixed","C":"new option","R":"#","SE":"7","Link":"",
                                                    "QQ":null})"));
    auto json = record->toJson();
    EXPECT_EQ(json, Json::parse(R"({"N":"n1","QQ":"p","Q":"fixed","A":"a","B":"b","C":"new option","R":"#",
                                     "Link":"","SE":"7","Z":112})"));
}

TEST(QuestionCorrections, FieldsOfTheWrongKindChangeNothing) {
    const char* original = R"({"N":"n1","Q":"q","A":"a","R":"A","SE":3})";
    const Json entries[] = {
        Json::parse(R"({"Q":5,"A":["x"],"R":{"v":"#"},"Link":true,"SE":"soon"})"),
        Json::parse(R"({"SE":[1],"QQ":false,"RR":12.5})"),
        Json::parse(R"("not an object")"),
        Json::parse(R"([{"R":"#"}])"),
        Json(),
    };
    for (const auto& entry : entries) {
        // A fresh record for each entry, so that a change made by one cannot show up in, or be
        // hidden by, the check of the next.
        auto record = question(original);
        app::applyCorrection(*record, entry);
        EXPECT_EQ(record->toJson(), Json::parse(original)) << entry.dump();
    }
}

TEST(QuestionCorrections, ANumberRankIsTaken) {
    auto record = question(R"({"N":"n1","SE":"1"})");
    app::applyCorrection(*record, Json::parse(R"({"SE":12})"));
    EXPECT_EQ(record->rank(), 12);
}

TEST(QuestionCorrections, TableAppliesByIdOverEveryList) {
    auto first = questions({R"({"N":"a1","Q":"q"})", R"({"Q":"no id"})"});
    auto second = questions({R"({"N":"b1","Q":"q"})", R"({"N":"b2","Q":"q"})"});
    const app::QuestionList* lists[] = {&first, &second};
    // "b1" is a known id with an entry that is no object, and "zz" is an id no list holds: both
    // are passed over and the remaining entries still apply.
    app::applyCorrectionTable(Json::parse(R"({"a1":{"Q":"A1"},"b2":{"Q":"B2"},"b1":"junk","zz":{"Q":"?"}})"),
                              lists);
    EXPECT_EQ(first[0]->Q, "A1");
    EXPECT_EQ(first[1]->Q, "no id");
    EXPECT_EQ(second[0]->Q, "q");
    EXPECT_EQ(second[1]->Q, "B2");
    // A table that is no object does nothing.
    app::applyCorrectionTable(Json::parse(R"([["a1",{"Q":"x"}]])"), lists);
    EXPECT_EQ(first[0]->Q, "A1");
}

TEST(QuestionCorrections, AddedExplanationsReplaceOnlyTheLink) {
    auto list = questions({R"({"N":"a1","Q":"q","Link":"bank"})", R"({"N":"a2","Link":"bank"})",
                           R"({"N":"a3","Link":"bank"})"});
    const app::QuestionList* lists[] = {&list};
    // a2 offers a number and a3 offers no Link at all, so both keep "bank"; a1's Q is ignored
    // although the general table could have changed it.
    app::applyAddedExplanations(
        Json::parse(R"({"a1":{"Link":"typed","Q":"ignored"},"a2":{"Link":7},"a3":{}})"), lists);
    EXPECT_EQ(list[0]->Link, "typed");
    EXPECT_EQ(list[0]->Q, "q");
    EXPECT_EQ(list[1]->Link, "bank");
    EXPECT_EQ(list[2]->Link, "bank");
}

TEST(QuestionCorrections, BothLayersInOneWalkEqualTheTableThenTheExplanations) {
    // The same record listed in two papers: the typed explanation must still have the last word.
    auto shared = question(R"({"N":"a1","Q":"q","Link":"bank"})");
    app::QuestionList first = {shared, question(R"({"N":"a2","Link":"bank"})")};
    app::QuestionList second = {shared};
    const app::QuestionList* lists[] = {&first, &second};
    // The walk meets the shared record twice. The second visit must not leave "corrected" from the
    // table standing over "typed" from the explanations.
    app::applyCorrectionsAndExplanations(Json::parse(R"({"a1":{"Q":"fixed","Link":"corrected"},
                                                         "a2":{"Link":"corrected"}})"),
                                         Json::parse(R"({"a1":{"Link":"typed"},"a2":"junk"})"), lists);
    EXPECT_EQ(shared->Q, "fixed");
    EXPECT_EQ(shared->Link, "typed");
    EXPECT_EQ(first[1]->Link, "corrected");
}

TEST(QuestionCorrections, BuiltInTableHoldsItsThreeEntries) {
    auto table = app::modifiedFile::mainInfo();
    ASSERT_TRUE(table.is_object());
    EXPECT_EQ(table["cn_9999_1"], Json::parse(R"({"QQ":"123","R":"#"})"));
    const auto& passage = table["society_112_46"]["QQ"];
    ASSERT_TRUE(passage.is_string());
    EXPECT_GT(passage.get<std::string>().size(), 600u); // about 270 characters of three bytes
    EXPECT_EQ(table["society_112_47"], table["society_112_46"]);
    EXPECT_EQ(table.size(), 3u);
    // Decoded afresh: a change to one result never reaches the next.
    table["cn_9999_1"]["R"] = "A";
    EXPECT_EQ(app::modifiedFile::mainInfo()["cn_9999_1"]["R"], "#");
}

} // namespace
