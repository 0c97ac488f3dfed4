/*
 * Checks the wording of the quiz label and how it is made to fit a width. Fitting takes the
 * measuring function as an argument, so a simple stand-alone measure keeps the results independent
 * of real fonts.
 */
#include "app/quiz/QuizLabel.h"

#include <gtest/gtest.h>

namespace {

// Like the test host: ASCII 0.6 of the size, every other code point 1.0, the widest line counts.
double widthOf(std::string_view text, double size) {
    double widest = 0, line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
        } else if ((c & 0xC0) != 0x80) {
            line += (c < 0x80 ? 0.6 : 1.0) * size;
        }
    }
    return std::max(widest, line);
}

// The trailing blank of "113年 " is kept, hence two blanks in the first result. A 70-letter bank
// moves to a line of its own, and a count of 0 adds no brackets.
TEST(QuizLabel, TextByEditionAndSubject) {
    struct Case {
        app::QuizLabelInput input;
        std::string expected;
    };
    const std::string longBank(70, 'b');
    const Case cases[] = {
        {{"國文", "單選題", "113年 ", "Veltrano", 0}, "113年  單選題"},
        {{"國文", "單選題", "113年考古題", "Veltrano", 0}, "113- 單選題"},
        {{"國文", longBank, "113年 ", "Veltrano", 0}, "113年 \n" + longBank},
        {{"國文", "單選題", "113年 ", "Fandoral", 0}, "單選題 - 113年 "},
        {{"自訂題庫", "我製作的試題", "我的題目", "Veltrano", 0}, "我的題目"},
        {{"國文", "單選題", "隨機試題", "Veltrano", 3}, "隨機試題 單選題(3)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::quizLabelText(c.input), c.expected);
    }
}

TEST(QuizLabel, FittingShrinksThenBreaksAtTheFirstBlank) {
    auto fits = app::fitQuizLabel("113年 單選題", 14, 230, widthOf);
    EXPECT_EQ(fits.text, "113年 單選題");
    EXPECT_DOUBLE_EQ(fits.size, 14);

    // At size 14 the text measures 30 * 0.6 * 14 = 252, over 230, so the size must drop.
    auto shrunk = app::fitQuizLabel(std::string(30, 'x'), 14, 230, widthOf);
    EXPECT_LE(widthOf(shrunk.text, shrunk.size), 230);
    EXPECT_EQ(shrunk.text.find('\n'), std::string::npos) << "no blank to break at";

    std::string wide;
    for (int i = 0; i < 20; ++i) {
        wide += "題";
    }
    // Even after the break each line measures 20 * 14 = 280, so this text needs a smaller size as
    // well.
    auto broken = app::fitQuizLabel(wide + " " + wide, 14, 230, widthOf);
    EXPECT_NE(broken.text.find('\n'), std::string::npos);
    EXPECT_LE(widthOf(broken.text, broken.size), 230);
}

} // namespace
