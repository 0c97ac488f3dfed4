/*
 * Composes the quiz's label and fits it into a given width. quizLabelText joins the names and the
 * optional count; fitQuizLabel then shrinks a text, and may break its lines, using the caller's
 * width function.
 */
#include "app/quiz/QuizLabel.h"

#include "app/config/EditionRecord.h"

namespace app {

namespace {

constexpr std::size_t kLongBankName = 65; // bytes
constexpr std::string_view kCustomSubject = "自訂題庫";
constexpr std::string_view kPastPapers = "年考古題";
constexpr int kFitPasses = 20;
constexpr int kBreakFromPass = 13;

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string quizLabelText(const QuizLabelInput& input) {
    std::string text;
    if (input.select0 == kCustomSubject) {
        text = input.select2;
    } else if (input.appTitle == editionTitle(Edition::Fandoral)) {
        text = input.select1 + " - " + input.select2;
    } else {
        // The length is in bytes, so about 21 Chinese characters of three bytes each still stay on
        // the same line.
        text = input.select2 + (input.select1.size() > kLongBankName ? "\n" : " ") + input.select1;
    }
    if (input.linkCount > 0) {
        text += "(" + std::to_string(input.linkCount) + ")";
    }
    replaceAll(text, kPastPapers, "-");
    return text;
}

FittedLabel fitQuizLabel(std::string text, double size, double room,
                         const std::function<double(std::string_view text, double size)>& widthOf) {
    for (int pass = 1; pass <= kFitPasses; ++pass) {
        // A label that fits is left as it is; the remaining passes just measure it again.
        if (widthOf(text, size) <= room) {
            continue;
        }
        size -= 0.5;
        // The width is measured again at the reduced size. Each such pass turns one more blank
        // into a line break, so a label with several blanks can end up on several lines.
        if (pass >= kBreakFromPass && widthOf(text, size) > room) {
            if (auto blank = text.find(' '); blank != std::string::npos) {
                text[blank] = '\n';
                size += 1;
            }
        }
    }
    return {text, size};
}

} // namespace app
