/*
 * Tests the convert command as a user would call it, with words in and a status, output text and
 * error text back. Status 0 means done, 1 that a file could not be read or written, and 2 that the
 * call itself was wrong. The --resources and --documents options point at the temporary folders of
 * a ConverterRig, so the rig can supply the input files and read back the bank that the command
 * wrote.
 */
#include "app/lib/convertCommand.h"

#include "lib/ConverterRig.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

struct CommandRun {
    int status;
    std::string out;
    std::string errors;
};

CommandRun run(std::vector<std::string> arguments) {
    std::ostringstream out, errors;
    const int status = app::convertCommand(arguments, out, errors);
    return {status, out.str(), errors.str()};
}

TEST(ConvertCommand, ConvertsAPaperAndFillsItsAnswers) {
    ConverterRig rig;
    for (const char* name : {"exam.txt", "exam_answers.txt", "exam_answersA.txt"})
        rig.copyFixture("lib", name);
    const std::string from = rig.resourceFolder.path().string();
    const std::string to = rig.documentsFolder.path().string();
    // The paper goes first because the answer call fills in the exam.json that this call writes.
    const auto paper =
        run({"lib/txtToJson", "question", "exam.txt", "exam", "112", "--resources", from, "--documents", to});
    EXPECT_EQ(paper.status, 0) << paper.errors;
    EXPECT_EQ(paper.out, "exam.json: 5 questions\n");
    const auto answers = run(
        {"lib/txtToJson", "answer", "exam_answers.txt", "exam", "5", "--resources", from, "--documents", to});
    EXPECT_EQ(answers.status, 0) << answers.errors;
    // A difference in the answers is printed as an alert ahead of the result line, and the command
    // still ends with status 0.
    EXPECT_EQ(answers.out, "alert: exam_answers.txt答案不一樣 | 第3個 | OK\nexam.json: answers filled in\n");
    EXPECT_EQ(rig.bank("exam"), ConverterRig::fixtureJson("lib", "exam.expected.json"));
}

struct WrongCall {
    std::vector<std::string> arguments;
    const char* says;
};

class WrongCalls : public testing::TestWithParam<WrongCall> {};

// Only a fragment of the message is compared, so the wording around it may change. The output must
// stay empty, as problems belong in the error text.
TEST_P(WrongCalls, ShowTheProblemAndTheUsage) {
    const auto result = run(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find(GetParam().says), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find("usage: veltrano convert"), std::string::npos);
    EXPECT_EQ(result.out, "");
}

// None of the named files exist, yet the status is 2 and not 1, because the call is refused on its
// words alone. The number of words depends on the converter: the trailing "1" that txtToJson needs
// for a question is one too many for lib/autoProcess.
INSTANTIATE_TEST_SUITE_P(
    Calls, WrongCalls,
    testing::Values(WrongCall{{}, "usage"}, WrongCall{{"lib/txtToJson"}, "name a converter"},
                    WrongCall{{"pdf", "question", "a.txt", "b", "1"}, "no converter is called \"pdf\""},
                    WrongCall{{"txtToJson", "run", "a.txt", "b", "1"}, "\"question\" or \"answer\""},
                    WrongCall{{"txtToJson", "question", "a.txt", "b"}, "takes 3 words"},
                    WrongCall{{"lib/autoProcess", "question", "a.txt", "b", "1"}, "takes 2 words"},
                    WrongCall{{"lib/txtToJson", "answer", "a.txt", "b", "many"}, "whole number"},
                    WrongCall{{"lib/txtToJson", "answer", "a.txt", "b", "-1"}, "whole number"},
                    WrongCall{{"txtToJson", "question", "a.txt", "b", "1", "--mode", "1"},
                              "--mode goes only"},
                    WrongCall{{"lib/txtToJson", "question", "a.txt", "b", "1", "--mode"}, "needs a value"}));

// Asking for help is a success on the normal output, while a call without words gives the usage as
// an error with status 2.
TEST(ConvertCommand, HelpGoesToTheOutput) {
    const auto result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, app::convertUsage());
}

TEST(ConvertCommand, FailuresSayWhatIsMissing) {
    ConverterRig rig;
    const std::string from = rig.resourceFolder.path().string();
    const std::string to = rig.documentsFolder.path().string();
    const auto paper =
        run({"lib/autoProcess", "question", "none.txt", "b", "--resources", from, "--documents", to});
    EXPECT_EQ(paper.status, 1);
    EXPECT_NE(paper.errors.find("cannot read none.txt"), std::string::npos);
    const auto answers =
        run({"txtToJson", "answer", "none.txt", "b", "3", "--resources", from, "--documents", to});
    EXPECT_EQ(answers.status, 1);
    EXPECT_NE(answers.errors.find("nothing was changed"), std::string::npos);
    // A readable paper is supplied so that the next call gets past reading and fails only on the
    // bank name, which leads out of the documents folder.
    rig.write("paper.txt", "1.題\n(A)甲(B)乙(C)丙(D)丁\n");
    const auto unsafe =
        run({"lib/txtToJson", "question", "paper.txt", "../b", "1", "--resources", from, "--documents", to});
    EXPECT_EQ(unsafe.status, 1);
    EXPECT_NE(unsafe.errors.find("cannot write ../b.json"), std::string::npos);
}

} // namespace
