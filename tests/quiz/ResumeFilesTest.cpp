/*
 * Checks how an interrupted quiz is stored and picked up again. Replies and the record are first
 * turned to JSON and back in memory, then sent with the wrong answers through real files in a
 * temporary folder. The last step after loading is checkContinued, which holds saved position,
 * option orders and replies against the question list, because stored data may no longer fit it.
 */
#include "app/quiz/ResumeFiles.h"

#include "Records.h"
#include "app/StoredKeys.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using app::OptionSequence;
using app::Reply;

TEST(ResumeFiles, RepliesEndAtTheLastAnsweredPosition) {
    // The third reply is the last answered one, so three of the five entries are written. The gap
    // before it stays as null, which keeps later replies at their own question.
    app::RepliedOptions replies{Reply{2}, Reply{}, Reply{std::vector<int>{1, 3}}, Reply{}, Reply{}};
    auto json = app::repliedOptionsToJson(replies);
    EXPECT_EQ(json.dump(), "[2,null,[1,3]]");
    auto back = app::repliedOptionsFromJson(json);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0], Reply{2});
    EXPECT_EQ(back[1], Reply{});
    EXPECT_EQ(back[2], (Reply{std::vector<int>{1, 3}}));
    EXPECT_EQ(app::repliedOptionsToJson({}).dump(), "[]");

    // 1.0 is a whole number and reads as option 1. Text, a fraction, an object or a list with one
    // bad element becomes an unanswered reply that still holds its place.
    auto odd = app::repliedOptionsFromJson(engine::Json::parse(R"([1.0, "A", [1, "B"], 2.5, {}])"));
    EXPECT_EQ(odd, (app::RepliedOptions{Reply{1}, Reply{}, Reply{}, Reply{}, Reply{}}));
}

TEST(ResumeFiles, RecordRoundTripsAndToleratesOddFields) {
    app::ResumeRecord record;
    record.nowNum = 4;
    record.rightNum = 2;
    record.wrongNum = 1;
    record.select0 = "國文";
    record.select1 = "單選題";
    record.select2 = "113年 ";
    record.addStar = -3;
    record.gameoverStarCount = 12;
    record.gameoverStarCountAll = 100;
    auto back = app::ResumeRecord::fromJson(record.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toJson(), record.toJson());

    // A bad field falls back alone and does not reject the record. 4294967298 is 2^32 + 2, so
    // keeping the low 32 bits would give a believable 2.
    auto odd = app::ResumeRecord::fromJson(
        engine::Json::parse(R"({"nowNum":"7","rightNum":3.0,"wrongNum":4294967298,"addStar":1e10})"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->nowNum, 1);
    EXPECT_EQ(odd->rightNum, 3);
    EXPECT_EQ(odd->wrongNum, 0) << "a count beyond an int is none, not its low bits";
    EXPECT_EQ(odd->addStar, 0);
    EXPECT_FALSE(app::ResumeRecord::fromJson(engine::Json::array()));
}

TEST(ResumeFiles, ProgressIsWrittenRepliesFirstThenRecordThenWrongAnswers) {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::TableStore tables(documents);
    app::ResumeFiles files(tables);
    auto wrong = records({R"({"N":"q2","Q":"two"})"});
    app::ResumeRecord record;
    record.nowNum = 2;
    files.saveProgress({Reply{1}, Reply{2}}, record, wrong);

    // Writes in quick succession can carry equal times, hence less-or-equal.
    auto time = [&](std::string_view name) { return std::filesystem::last_write_time(folder.path() / name); };
    EXPECT_LE(time(app::keys::kRepliedOptionsFile), time(app::keys::kContinueQuizFile));
    EXPECT_LE(time(app::keys::kContinueQuizFile), time(app::keys::kWrongQuizArrayFile));

    auto saved = files.load();
    ASSERT_TRUE(saved.replies && saved.record && saved.wrongQuizArray);
    EXPECT_EQ(saved.replies->size(), 2u);
    EXPECT_EQ(saved.record->nowNum, 2);
    ASSERT_EQ(saved.wrongQuizArray->size(), 1u);
    EXPECT_EQ((*saved.wrongQuizArray)[0]->Q, "two");
    EXPECT_FALSE(saved.quizArray);
    EXPECT_FALSE(saved.sequences);
    EXPECT_FALSE(files.hasQuizArray());
}

TEST(ResumeFiles, AContinuedQuizIsMadeSafeToShow) {
    auto list = records({
        R"({"N":"1","A":"a","B":"b","C":"c","R":"A"})",
        R"({"N":"2","A":"a","B":"b","R":"AB"})",
        R"({"N":"3","R":"","RR":"model"})",
        R"({"N":"4","A":"a","B":"b","C":"c","D":"d","R":"D"})",
    });
    std::vector<OptionSequence> fresh{{2, 1, 3}, {1, 2}, {}, {4, 3, 2, 1}};
    std::vector<OptionSequence> saved{{3, 2, 1}, {1, 1}, {}}; // one order is no order, one missing
    app::RepliedOptions replies{Reply{4}, Reply{std::vector<int>{1, 2}}, Reply{2}, Reply{std::vector<int>{}},
                                Reply{1}};
    struct Case {
        int position;
        int expected;
    };
    // The list has four questions, so 9 comes down to 4, while 0 and -5 go up to 1.
    for (auto c : {Case{0, 1}, Case{3, 3}, Case{9, 4}, Case{-5, 1}}) {
        auto quiz = app::checkContinued(list, c.position, saved, fresh, replies);
        EXPECT_EQ(quiz.position, c.expected);
    }
    auto quiz = app::checkContinued(list, 2, saved, fresh, replies);
    // A saved order must be a permutation of the question's options. {1, 1} repeats one and the
    // fourth is absent, so both take the fresh order.
    EXPECT_EQ(quiz.sequences, (std::vector<OptionSequence>{{3, 2, 1}, {1, 2}, {}, {4, 3, 2, 1}}));
    // The fifth reply has no question and is dropped.
    ASSERT_EQ(quiz.replies.size(), 4u);
    EXPECT_EQ(quiz.replies[0], Reply{}) << "option 4 of three";
    EXPECT_EQ(quiz.replies[1], (Reply{std::vector<int>{1, 2}}));
    EXPECT_EQ(quiz.replies[2], Reply{2}) << "不記得";
    EXPECT_EQ(quiz.replies[3], Reply{}) << "an empty multiple answer";
}

} // namespace
