#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

struct QuizLabelInput {
    std::string select0;
    std::string select1;
    std::string select2;
    std::string appTitle;
    int linkCount = 0; // desktop build: questions with an explanation; 0 shows none
};

// The text over the title bar: the quiz label and the bank name, "年考古題" shortened to "-".
std::string quizLabelText(const QuizLabelInput& input);

struct FittedLabel {
    std::string text;
    double size = 0;
};

// Shrinks the label by 0.5 a pass while it is wider than the room; from the 13th pass on, a label
// still too wide breaks at its first blank and grows by 1 again. Up to 20 passes.
FittedLabel fitQuizLabel(std::string text, double size, double room,
                         const std::function<double(std::string_view text, double size)>& widthOf);

} // namespace app
