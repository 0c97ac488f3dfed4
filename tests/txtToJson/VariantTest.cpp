/*
 * Converts papers with numbered options and their answer lists in a ConverterRig and compares the
 * banks. The question step comes first, since the answer step completes the bank it wrote.
 */
#include "app/txtToJson/txtToJson.h"
#include "lib/ConverterRig.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberedOptionsConverter, TurnsTheFixturePaperIntoItsBank) {
    ConverterRig rig;
    for (const char* name : {"variant.txt", "variant_answers.txt", "variant_answersA.txt"})
        rig.copyFixture("txtToJson", name);
    // The record already in the list shows the order: four new ones go in front of it, so it moves
    // from index 0 to 4.
    app::QuestionList aaa = {std::make_shared<app::QuestionRecord>()};
    aaa[0]->N = "earlier";
    EXPECT_EQ(app::txtToJson::question(rig.files(), "variant.txt", "var", "113").records, 4);
    ASSERT_TRUE(app::txtToJson::answer(rig.files(&aaa), "variant_answers.txt", "var", 4));
    EXPECT_EQ(rig.bank("var"), ConverterRig::fixtureJson("txtToJson", "variant.expected.json"));
    // Both prepared lists are printed; they agree, so no alert.
    EXPECT_EQ(std::count(rig.printed.begin(), rig.printed.end(), "3 3 5 2 "), 2);
    EXPECT_TRUE(rig.alerts.empty());
    ASSERT_EQ(aaa.size(), 5u);
    EXPECT_EQ(aaa[0]->N, "var_1");
    EXPECT_EQ(aaa[4]->N, "earlier");
}

TEST(NumberedOptionsConverter, LetterOptionsGiveNoRecord) {
    ConverterRig rig;
    // Options marked with letters are not taken as options here, yet an empty bank is still
    // written.
    rig.write("paper.txt", "1.題一\n(A)甲(B)乙(C)丙(D)丁\n");
    EXPECT_EQ(app::txtToJson::question(rig.files(), "paper.txt", "p", "1").records, 0);
    EXPECT_EQ(rig.bank("p"), engine::Json::array());
}

TEST(NumberedOptionsConverter, OnlyDigitsBecomeLetters) {
    ConverterRig rig;
    rig.write("paper.txt", "1.題\n(1)甲(2)乙(3)丙(4)丁\n2.題\n(1)甲(2)乙(3)丙(4)丁\n");
    rig.write("list.txt", "Ｂ 4");
    app::txtToJson::question(rig.files(), "paper.txt", "p", "1");
    ASSERT_TRUE(app::txtToJson::answer(rig.files(), "list.txt", "p", 2));
    // The full-width letter is kept as it stands, while the digit 4 becomes D, the fourth letter.
    EXPECT_EQ(rig.bank("p")[0]["R"], "Ｂ");
    EXPECT_EQ(rig.bank("p")[1]["R"], "D");
}

} // namespace
