#pragma once

#include "app/quiz/optionSequence.h"
#include "app/records/QuestionRecord.h"

#include <functional>
#include <string>
#include <string_view>

namespace app {

// A Link of exactly this hides the explanation button.
inline constexpr std::string_view kNoShowLink = "noshow";
// Anywhere in a Link: no watermark; the word itself is not shown.
inline constexpr std::string_view kNoLogoMark = "noLogo";
// The only platform whose video links the quiz opens, after naming it.
inline constexpr std::string_view kVideoSource = "均一教育平台";
inline constexpr std::string_view kVideoQuestion = "是否要開啟youtube連結?\n來源：均一教育平台";
inline constexpr std::string_view kWatermarkFile = "dataImage/logo.png";

// The explanation picture of a question, without extension (drawn like a question picture).
std::string explanationPicturePath(std::string_view id);
// Only this file offers a picture-only explanation: capitals, in dataImage whatever the edition.
std::string explanationOfferFile(std::string_view id);

// Whether the quiz offers the question's explanation: a non-empty Link or the offer file.
bool offersExplanation(const QuestionRecord& question, const std::function<bool(const std::string&)>& exists);
// A Link of "noshow": the button is there but invisible and inert.
bool hidesDetailButton(const QuestionRecord& question);

// An absolute http or https address: the scheme, "//", a host, and nothing but printable ASCII
// (surrounding blanks aside). Nothing else may leave the app.
bool isOpenableAddress(std::string_view link);
// The address a video Link opens: the Link without its surrounding blanks, when it is openable.
std::optional<std::string> videoAddress(const QuestionRecord& question);

// What a release of the button draws: the text (nothing without a Link) and whether the
// watermark shows.
struct ExplanationContent {
    std::optional<std::string> text;
    bool showsWatermark = true;
};
ExplanationContent explanationContent(const QuestionRecord& question, const OptionSequence& sequence);

// Ids of the papers 111 to 120 carry no watermark.
bool idHidesWatermark(std::string_view id);

// Names each option by the letter it is shown under: "(X)" of the stored letter shown as the
// i-th becomes "(<i-th letter>)". Only ASCII parentheses count.
std::string rewriteOptionLetters(std::string text, const OptionSequence& sequence);
// Gathers the lines that start with "(A)", "(B)", ... in letter order, where the last of them
// stood; a piece without a line break after it gets one. Without any such line: unchanged.
std::string groupOptionLines(std::string text, int optionCount);

} // namespace app
