/*
 * Plays quizzes through the answer scene by tapping its labels, and checks what each answer does
 * to the screen, the run's counts and the stored files. A test first writes settings and stored
 * tables into the rig, then calls startQuiz with a list of questions, and then taps. Results are
 * read from three places: the counters in rig.state, the sums in the key store, and the JSON files
 * of the documents folder. The small helpers at the top turn these into values that can be
 * compared whole.
 */
#include "quiz/QuizRig.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

using app::keys::kContinueQuizFile;
using app::keys::kPastExamFile;
using app::keys::kRepliedOptionsFile;
using app::keys::kSaveProgressFile;
using app::keys::kWrongQuizArrayFile;
using quiz::QuizRig;

// This comes to 65.5.
constexpr double kHeaderY = 20 + 33 + 25 / 2.0; // the header strip's middle line in the rig

// Where the right and wrong icons stand: the y of each, to compare with the slot labels.
std::vector<double> iconRows(QuizRig& rig, std::string_view file) {
    // The rows are compared as a whole vector, so a test also fixes how many icons there are and
    // their order, not just where they stand.
    std::vector<double> rows;
    for (const auto& icon : rig.images(file)) {
        rows.push_back(icon.y);
    }
    return rows;
}
double labelY(QuizRig& rig, std::string_view label) {
    // at(0) fails the test when the label is not on screen, instead of comparing with some default
    // row. With several matches the first one counts.
    return rig.driver.findText(label).at(0).y;
}

// The tests fill this by position. {0, 1, -3, 1, 11, 0} reads as no right answer, one wrong, three
// stars lost, one record in the wrong list, and sums of 11 answered and 0 right.
struct Counts {
    int rightNum, wrongNum, addStar;
    std::size_t wrong;
    double sumAllNum, sumRightNum;
};
Counts countsOf(QuizRig& rig) {
    // A sum that was never stored reads as -1, so an expected 0 means the key is there and holds
    // 0.
    return {rig.state.rightNum,
            rig.state.wrongNum,
            rig.state.addStar,
            rig.state.wrongQuizArray.size(),
            rig.keys.readNumber(app::keys::kSumAllNum).value_or(-1),
            rig.keys.readNumber(app::keys::kSumRightNum).value_or(-1)};
}
void expectCounts(QuizRig& rig, Counts expected) {
    // Each member has its own check, so a failure shows every count that is off and not only the
    // first.
    Counts now = countsOf(rig);
    EXPECT_EQ(now.rightNum, expected.rightNum);
    EXPECT_EQ(now.wrongNum, expected.wrongNum);
    EXPECT_EQ(now.addStar, expected.addStar);
    EXPECT_EQ(now.wrong, expected.wrong);
    EXPECT_EQ(now.sumAllNum, expected.sumAllNum);
    EXPECT_EQ(now.sumRightNum, expected.sumRightNum);
}

TEST(AnswerScene, WrongSingleAnswerCountsOnceAndShowsAgain) {
    QuizRig rig;
    rig.keys.writeKey(app::keys::kAutoSaveWrong, 1);
    rig.keys.writeKey(app::keys::kSumAllNum, 10);
    // The question starts with three stars. The wrong answer below takes them all, which is the -3
    // in addStar, and removes its entry from the table.
    rig.tables.writeTableFile(engine::Json{{"q1", 3}}, kSaveProgressFile);
    auto list = quiz::paper(3);
    rig.startQuiz(list);

    ASSERT_TRUE(rig.driver.tap("(B)"));
    expectCounts(rig, {0, 1, -3, 1, 11, 0});
    EXPECT_EQ(rig.state.wrongQuizArray[0], list[0]) << "the record itself joins the wrong list";
    EXPECT_FALSE(rig.file(kSaveProgressFile).contains("q1")) << "the stars are cleared";
    EXPECT_EQ(rig.file(kPastExamFile), (engine::Json{{"q1", 1}}));
    EXPECT_EQ(iconRows(rig, "images/right.png"), std::vector<double>{labelY(rig, "(A)")});
    EXPECT_EQ(iconRows(rig, "images/wrong.png"), std::vector<double>{labelY(rig, "(B)")});
    // Options are stored by number from 1, so (B) is 2.
    EXPECT_EQ(rig.file(kRepliedOptionsFile).dump(), "[2]");
    EXPECT_EQ(rig.file(kContinueQuizFile)["wrongNum"], 1);
    EXPECT_EQ(rig.file(kContinueQuizFile)["addStar"], -3);
    EXPECT_EQ(rig.file(kWrongQuizArrayFile).size(), 1u);

    // A second tap, the user taking the heart back, moving away and back: nothing counts again.
    rig.driver.tap("(A)");
    // This spot in the header is the heart. Tapping it while the question is hearted takes the
    // entry out of the file again.
    rig.driver.tapAt(300, kHeaderY);
    EXPECT_EQ(rig.file(kPastExamFile), engine::Json::object());
    rig.driver.tap("下一題");
    rig.driver.tap("上一題");
    expectCounts(rig, {0, 1, -3, 1, 11, 0});
    EXPECT_EQ(rig.file(kPastExamFile), engine::Json::object()) << "a removed heart stays removed";
    EXPECT_EQ(rig.file(kRepliedOptionsFile).dump(), "[2]");
    EXPECT_EQ(iconRows(rig, "images/right.png"), std::vector<double>{labelY(rig, "(A)")});
    EXPECT_EQ(iconRows(rig, "images/wrong.png"), std::vector<double>{labelY(rig, "(B)")});
}

// How the header's heart pictures are shown: each picture's alpha, in drawing order.
std::vector<std::pair<std::string, double>> heartView(QuizRig& rig) {
    std::vector<std::pair<std::string, double>> view;
    for (const char* file : {"images/heart.png", "images/heart1.png"}) {
        for (const auto& picture : rig.images(file)) {
            // A hidden picture counts as fully transparent, because the two look the same to the
            // user. What is compared is the look, not the way it was reached.
            view.emplace_back(file, picture.visible ? picture.alpha : 0);
        }
    }
    return view;
}

// The first question gets its heart from a wrong answer, the second from a tap on the header, and
// the two views must be equal in both themes.
TEST(AnswerScene, TheAutomaticHeartLooksLikeATappedOne) {
    struct Case {
        const char* what;
        bool dark;
        const char* wrongAnswer; // the options tapped
    };
    const Case cases[] = {
        {"a wrong single answer, light theme", false, "(B)"},
        {"a wrong single answer, dark theme", true, "(B)"},
        {"a wrong option sent, light theme", false, "(B) 送出"},
        {"a wrong option sent, dark theme", true, "(B) 送出"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuizRig rig;
        if (c.dark) {
            rig.useDark();
        }
        rig.keys.writeKey(app::keys::kAutoSaveWrong, 1);
        // Whether 送出 is among the taps decides the kind of question. With it the right answer
        // becomes "AC", otherwise "A"; (B) is wrong either way.
        const bool multiple = std::string_view(c.wrongAnswer).find("送出") != std::string_view::npos;
        auto list = quiz::paper(2);
        for (auto& question : list) {
            question->R = multiple ? "AC" : "A";
        }
        rig.startQuiz(list);
        std::istringstream taps(c.wrongAnswer);
        // Reading by blanks splits "(B) 送出" into two taps, the option and then the button.
        for (std::string tap; taps >> tap;) {
            ASSERT_TRUE(rig.driver.tap(tap)) << tap;
        }
        ASSERT_EQ(rig.file(kPastExamFile), (engine::Json{{"q1", 1}}));
        const auto hearted = heartView(rig);

        ASSERT_TRUE(rig.driver.tap("下一題"));
        // The second question is not answered, so its heart can only come from this tap.
        rig.driver.tapAt(300, kHeaderY);
        ASSERT_EQ(rig.file(kPastExamFile), (engine::Json{{"q1", 1}, {"q2", 1}}));
        EXPECT_EQ(hearted, heartView(rig));

        // Drawn again, both show as stored hearts do.
        ASSERT_TRUE(rig.driver.tap("上一題"));
        const auto redrawn = heartView(rig);
        ASSERT_TRUE(rig.driver.tap("下一題"));
        EXPECT_EQ(redrawn, heartView(rig));
    }
}

TEST(AnswerScene, RightAnswerAtFiveStarsKeepsThem) {
    QuizRig rig;
    rig.tables.writeTableFile(engine::Json{{"q1", 5}}, kSaveProgressFile);
    rig.startQuiz(quiz::paper(2));
    ASSERT_TRUE(rig.driver.tap("(A)"));
    // The answer counts as right and enters both sums, but addStar stays 0, since five stars do
    // not grow to six.
    expectCounts(rig, {1, 0, 0, 0, 1, 1});
    EXPECT_EQ(rig.file(kSaveProgressFile)["q1"], 5);
    EXPECT_TRUE(rig.images("images/wrong.png").empty());
    // The file must not exist at all; an empty table would fail here too.
    EXPECT_FALSE(rig.tables.readTableFile(kPastExamFile).has_value());
}

TEST(AnswerScene, MultipleAnswersSentWithTheButton) {
    QuizRig rig;
    rig.keys.writeKey(app::keys::kAutoSaveWrong, 1);
    // The three questions have the same answer, ACD, and are answered in full, in part, and with a
    // wrong option among the chosen.
    rig.startQuiz(records({R"({"N":"m1","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"ACD"})",
                           R"({"N":"m2","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"ACD"})",
                           R"({"N":"m3","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"ACD"})"}));
    for (const char* label : {"(A)", "(C)", "(D)", "送出"}) {
        ASSERT_TRUE(rig.driver.tap(label)) << label;
    }
    // Three taps on options make one answer, counted when it is sent: one right, one star gained,
    // one in each sum.
    expectCounts(rig, {1, 0, 1, 0, 1, 1});
    EXPECT_EQ(rig.images("images/right.png").size(), 3u);

    rig.driver.tap("下一題");
    for (const char* label : {"(A)", "(C)", "送出"}) {
        rig.driver.tap(label);
    }
    // A and C without D is a wrong answer, so wrongNum and the wrong list grow. The question had
    // no stars to lose, which leaves addStar at 1 from the question before.
    expectCounts(rig, {1, 1, 1, 1, 2, 1});
    EXPECT_FALSE(rig.tables.readTableFile(kPastExamFile).has_value()) << "no chosen option is wrong";
    // D is marked as right although it was not tapped, so the user sees what was left out.
    EXPECT_EQ(iconRows(rig, "images/right.png"),
              (std::vector<double>{labelY(rig, "(A)"), labelY(rig, "(C)"), labelY(rig, "(D)")}));

    rig.driver.tap("下一題");
    for (const char* label : {"(B)", "(A)", "送出"}) {
        rig.driver.tap(label);
    }
    expectCounts(rig, {1, 2, 1, 2, 3, 1});
    // Here (B) is a wrong choice, and only this question gets a heart; the incomplete answer
    // before it did not.
    EXPECT_EQ(rig.file(kPastExamFile), (engine::Json{{"m3", 1}}));
    EXPECT_EQ(iconRows(rig, "images/wrong.png"), std::vector<double>{labelY(rig, "(B)")});
    // The options are stored in ascending order, not in the order of the taps: (B) then (A) gives
    // [1,2]. A question with several answers stores a list where a single one stores a number.
    EXPECT_EQ(rig.file(kRepliedOptionsFile).dump(), "[[1,3,4],[1,3],[1,2]]");
    EXPECT_FALSE(rig.shows("送出"));
}

TEST(AnswerScene, BrowseModeOpensAnsweredAndCountsOnlySelfGrades) {
    QuizRig rig;
    rig.keys.writeKey(app::keys::kSettingShowAnswer, 1);
    auto list = records({R"({"N":"b1","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"B"})",
                         R"({"N":"b2","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"E"})",
                         R"({"N":"b3","Q":"寫出答案","RR":"模範答案"})"});
    rig.startQuiz(list);
    EXPECT_EQ(iconRows(rig, "images/right.png"), std::vector<double>{labelY(rig, "(B)")});
    rig.driver.tap("(A)");
    EXPECT_TRUE(rig.images("images/wrong.png").empty()) << "a browsed question takes no answer";
    // Neither opening the question with its answer shown nor the tap on an option may change a
    // count or a sum.
    expectCounts(rig, {0, 0, 0, 0, 0, 0});

    // R names no option of this question: it opens unanswered, and an answer counts in the run only.
    rig.driver.tap("下一題");
    EXPECT_TRUE(rig.images("images/right.png").empty());
    ASSERT_TRUE(rig.driver.tap("(A)"));
    // The run gains a wrong answer and an entry in the wrong list, while both stored sums stay at
    // 0.
    expectCounts(rig, {0, 1, 0, 1, 0, 0});

    rig.driver.tap("下一題");
    EXPECT_EQ(list[2]->R, "");
    ASSERT_TRUE(rig.driver.tap("顯示答案"));
    ASSERT_TRUE(rig.driver.tap("記得"));
    // Grading oneself with 記得 adds a star and one to each sum, but leaves rightNum and wrongNum
    // alone.
    expectCounts(rig, {0, 1, 1, 1, 1, 1});
}

TEST(AnswerScene, AutoNextAfterEveryAnswerOrOnlyARightOne) {
    struct Case {
        int type;
        const char* tapped;
        const char* counterAfter;
    };
    // With type 1 the quiz moves on after a right or a wrong answer. With type 2 a wrong answer
    // stays at "1/2" and only the right one moves on.
    const std::vector<Case> cases = {
        {1, "(B)", "2/2"},
        {1, "(A)", "2/2"},
        {2, "(B)", "1/2"},
        {2, "(A)", "2/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.tapped);
        QuizRig rig;
        rig.keys.writeKey(app::keys::kAutoNextQuestion, 1);
        rig.keys.writeKey(app::keys::kAutoNextQuestionType, c.type);
        rig.startQuiz(quiz::paper(2));
        ASSERT_TRUE(rig.driver.tap(c.tapped));
        EXPECT_EQ(rig.counter(), c.counterAfter);
        // The first digit of the counter is the question number, so "2/2" expects nowNum to be 2.
        // This works as long as the number has one digit.
        EXPECT_EQ(rig.file(kContinueQuizFile)["nowNum"], c.counterAfter[0] - '0');
    }

    QuizRig rig;
    rig.keys.writeKey(app::keys::kAutoNextQuestion, 1);
    rig.keys.writeKey(app::keys::kAutoNextQuestionType, 1);
    // With a single question there is nowhere to move on to: a message appears and the answered
    // question stays on screen.
    rig.startQuiz(quiz::paper(1));
    rig.driver.tap("(A)");
    EXPECT_TRUE(rig.printed("toast: 已經是最後一題了"));
    EXPECT_EQ(rig.counter(), "1/1");
    EXPECT_EQ(rig.images("images/right.png").size(), 1u) << "the marks stay";
}

TEST(AnswerScene, SelfGradeIsSavedAtOnceAndHoldsInAContinuedQuiz) {
    QuizRig rig;
    // The two stars stored here are what 不記得 takes away below, hence the -2 in addStar and the
    // missing entry for w1.
    rig.tables.writeTableFile(engine::Json{{"w1", 2}}, kSaveProgressFile);
    rig.keys.writeKey(app::keys::kAutoNextQuestion, 1);
    rig.keys.writeKey(app::keys::kAutoNextQuestionType, 1);
    auto list =
        records({R"({"N":"w1","Q":"寫出答案","RR":"模範答案"})", R"({"N":"w2","Q":"?","RR":"另一答案"})",
                 R"({"N":"w3","Q":"?","A":"a","B":"b","R":"A","RR":"說明"})"});
    rig.startQuiz(list);
    EXPECT_FALSE(rig.shows("模範答案"));
    EXPECT_FALSE(rig.shows("記得"));
    ASSERT_TRUE(rig.driver.tap("顯示答案"));
    EXPECT_TRUE(rig.shows("模範答案"));
    EXPECT_FALSE(rig.shows("顯示答案"));
    ASSERT_TRUE(rig.driver.tap("不記得"));
    // The self-grade enters the sum of answered questions, but neither wrongNum nor the wrong
    // list.
    expectCounts(rig, {0, 0, -2, 0, 1, 0});
    EXPECT_EQ(rig.counter(), "1/3") << "a self-grade moves nowhere";
    EXPECT_FALSE(rig.file(kSaveProgressFile).contains("w1"));
    EXPECT_EQ(rig.file(kRepliedOptionsFile).dump(), "[2]") << "on disk before another question is drawn";
    EXPECT_EQ(rig.file(kContinueQuizFile)["addStar"], -2);
    // The first grade stands: a second one changes no count.
    rig.driver.tap("記得");
    expectCounts(rig, {0, 0, -2, 0, 1, 0});

    // The app closes here and the quiz is continued: the question shows its grade and takes no other.
    rig.state.continueQuizMode = true;
    rig.enter();
    EXPECT_TRUE(rig.shows("模範答案")) << "an answered question shows its model answer at once";
    EXPECT_FALSE(rig.shows("顯示答案"));
    rig.driver.tap("記得");
    rig.driver.tap("不記得");
    expectCounts(rig, {0, 0, -2, 0, 1, 0});
    EXPECT_EQ(rig.file(kRepliedOptionsFile).dump(), "[2]");

    // A choice question shows its model answer but is not self-graded.
    rig.driver.tap("下一題");
    // The second question is passed over unanswered to reach the third, which has both options and
    // a model answer.
    rig.driver.tap("下一題");
    ASSERT_TRUE(rig.driver.tap("顯示答案"));
    EXPECT_TRUE(rig.shows("說明"));
    EXPECT_FALSE(rig.shows("記得"));
    EXPECT_FALSE(rig.driver.tap("不記得"));
}

// Every file of the documents folder with its bytes.
std::map<std::string, std::string> filesOf(const std::filesystem::path& root) {
    // Keyed by the path relative to the root, so a file lying directly in the folder goes by its
    // bare name, as in the lists of changes below. A file that cannot be read counts as empty.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), root).string()] =
                engine::readWholeFile(entry.path()).value_or("");
    return files;
}

// Answering one question flushes each file it changes once, whatever else the answer sets off,
// and nothing it leaves as it was.
TEST(AnswerScene, AnAnswerWritesEachChangedFileOnce) {
    const char* kSingle = R"({"N":"s1","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"A"})";
    const char* kNext = R"({"N":"s2","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"A"})";
    struct Case {
        const char* what;
        std::vector<std::pair<std::string_view, int>> keys;
        std::vector<const char*> questions;
        std::vector<const char*> taps;
        std::vector<std::string> changes; // among the files it changes
    };
    // Each list names files that must change, not all that may. The test of the exact number is
    // the comparison with the flushes at the end.
    const std::vector<Case> cases = {
        {"a right answer",
         {},
         {kSingle, kNext},
         {"(A)"},
         {"continueQuiz.json", "repliedOptions.json", "saveProgress.json", "sumAllNum", "sumRightNum"}},
        {"a wrong answer that hearts the question",
         {{app::keys::kAutoSaveWrong, 1}},
         {kSingle, kNext},
         {"(B)"},
         {"continueQuiz.json", "repliedOptions.json", "wrongQuizArray.json", "pastExam.json", "sumAllNum"}},
        {"an answer that moves on",
         {{app::keys::kAutoNextQuestion, 1}, {app::keys::kAutoNextQuestionType, 1}},
         {kSingle, kNext},
         {"(A)"},
         {"continueQuiz.json", "repliedOptions.json", "saveProgress.json"}},
        {"a right answer at the last question, which cannot move on",
         {{app::keys::kAutoNextQuestion, 1}, {app::keys::kAutoNextQuestionType, 1}},
         {kSingle},
         {"(A)"},
         {"continueQuiz.json", "repliedOptions.json", "saveProgress.json"}},
        {"a multiple answer",
         {},
         {R"({"N":"m1","Q":"?","A":"a","B":"b","C":"c","D":"d","R":"AC"})"},
         {"(A)", "(C)", "送出"},
         {"continueQuiz.json", "repliedOptions.json", "saveProgress.json"}},
        {"a self-grade",
         {},
         {R"({"N":"w1","Q":"寫出答案","RR":"模範答案"})"},
         {"顯示答案", "記得"},
         {"continueQuiz.json", "repliedOptions.json", "saveProgress.json"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QuizRig rig;
        for (const auto& [key, value] : c.keys)
            rig.keys.writeKey(key, value);
        app::QuestionList list;
        for (const char* json : c.questions)
            list.push_back(record(json));
        rig.startQuiz(list);
        // Both the snapshot and the flush count are taken after the quiz has started, so what
        // opening it writes is not charged to the answer.
        const auto before = filesOf(rig.folder.path());
        const auto flushedBefore = rig.documents.flushedWrites();
        for (const char* label : c.taps)
            ASSERT_TRUE(rig.driver.tap(label)) << label;
        // Work the taps have set off may still be waiting; it has to run before the files are read
        // again.
        rig.driver.runUntilIdle();
        std::set<std::string> changed;
        // A file counts as changed when it is new or its bytes differ from the snapshot.
        for (const auto& [name, bytes] : filesOf(rig.folder.path()))
            if (auto old = before.find(name); old == before.end() || old->second != bytes)
                changed.insert(name);
        for (const auto& name : c.changes)
            EXPECT_TRUE(changed.contains(name)) << name;
        // One flush for each changed file. With five changed files a sixth flush would mean that a
        // file was written twice, or written again with the bytes it already had.
        EXPECT_EQ(rig.documents.flushedWrites() - flushedBefore, changed.size());
    }
}

} // namespace
