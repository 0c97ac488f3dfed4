/*
 * Decides whether a question has an explanation to offer and turns its Link into something to open
 * or to draw. The one Link field may hold a control word, a web address or the explanation's text,
 * so the functions each test it for their own case. For the text, explanationContent strips the
 * watermark word, renames the option letters to the ones shown and then gathers the option lines.
 * No state is kept between calls, and file existence is asked through the callback.
 */
#include "app/quiz/Explanation.h"

#include <algorithm>
#include <cctype>

namespace app {

namespace {

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that itself contains `from` is
    // not replaced again. `from` must not be empty, since that matches at every position.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string letterMark(char letter) {
    return std::string("(") + letter + ")";
}

std::string_view trimBlanks(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// An option's own line starts with its letter; a letter named inside a sentence stays there.
std::size_t findAtLineStart(const std::string& text, const std::string& mark) {
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
        if (at == 0 || text[at - 1] == '\n') {
            return at;
        }
    }
    return std::string::npos;
}

} // namespace

std::string explanationPicturePath(std::string_view id) {
    return "dataImage/" + std::string(id) + "_DDD";
}

std::string explanationOfferFile(std::string_view id) {
    return explanationPicturePath(id) + ".PNG";
}

bool offersExplanation(const QuestionRecord& question,
                       const std::function<bool(const std::string&)>& exists) {
    if (question.Link && !question.Link->empty()) {
        return true;
    }
    return exists(explanationOfferFile(question.N.value_or("")));
}

bool hidesDetailButton(const QuestionRecord& question) {
    // A missing Link compares unequal, so the button stays visible.
    return question.Link == kNoShowLink;
}

bool isOpenableAddress(std::string_view link) {
    std::string_view address = trimBlanks(link);
    std::string_view rest;
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (startsWithNoCase(address, scheme)) {
            rest = address.substr(scheme.size());
            break;
        }
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return false;
    }
    // Runs over the whole trimmed address, so a blank or line break inside it is refused too.
    return std::all_of(address.begin(), address.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7f;
    });
}

std::optional<std::string> videoAddress(const QuestionRecord& question) {
    if (!question.Link || !isOpenableAddress(*question.Link)) {
        return std::nullopt;
    }
    return std::string(trimBlanks(*question.Link));
}

bool idHidesWatermark(std::string_view id) {
    for (int paper = 111; paper <= 120; ++paper) {
        if (id.find(std::to_string(paper)) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

ExplanationContent explanationContent(const QuestionRecord& question, const OptionSequence& sequence) {
    ExplanationContent content;
    content.showsWatermark = !idHidesWatermark(question.N.value_or(""));
    // Without a Link the text stays unset, but the watermark choice made from the id still holds.
    if (!question.Link) {
        return content;
    }
    std::string text(*question.Link);
    if (text.find(kNoLogoMark) != std::string::npos) {
        content.showsWatermark = false;
        replaceAll(text, kNoLogoMark, "");
    }
    if (!sequence.empty()) {
        // Renaming comes first because the gathering looks for the shown letters; the other way
        // round, the lines would end up in stored order.
        text = groupOptionLines(rewriteOptionLetters(std::move(text), sequence),
                                static_cast<int>(sequence.size()));
    }
    content.text = std::move(text);
    return content;
}

std::string rewriteOptionLetters(std::string text, const OptionSequence& sequence) {
    // Through a placeholder, so that a letter already rewritten is not rewritten again.
    auto placeholder = [](char letter) { return std::string("(#") + std::string(3, letter) + ")"; };
    // With the sequence {2, 1}, "(B)" becomes "(#AAA)" and "(A)" becomes "(#BBB)"; the second loop
    // turns these into "(A)" and "(B)".
    for (std::size_t slot = 0; slot < sequence.size(); ++slot) {
        const char shown = optionLetter(static_cast<int>(slot) + 1);
        replaceAll(text, letterMark(optionLetter(sequence[slot])), placeholder(shown));
    }
    for (std::size_t slot = 0; slot < sequence.size(); ++slot) {
        const char shown = optionLetter(static_cast<int>(slot) + 1);
        replaceAll(text, placeholder(shown), letterMark(shown));
    }
    return text;
}

// Cuts the first line found for each letter out of the text. With two options, "(B)y\n(A)x\nend"
// loses "(A)x\n", then "(B)y\n", and becomes "(A)x\n(B)y\nend".
std::string groupOptionLines(std::string text, int optionCount) {
    std::string pieces;
    std::string before;
    std::string after;
    bool cut = false;
    for (int index = 1; index <= optionCount; ++index) {
        const auto start = findAtLineStart(text, letterMark(optionLetter(index)));
        if (start == std::string::npos) {
            continue;
        }
        const auto lineBreak = text.find('\n', start);
        const auto end = lineBreak == std::string::npos ? text.size() : lineBreak + 1;
        std::string piece = text.substr(start, end - start);
        if (lineBreak == std::string::npos) {
            // Keeps the next gathered line from running on behind this one.
            piece += '\n';
        }
        pieces += piece;
        // Taken anew at each cut from a text that has already lost the earlier pieces, so the last
        // pair holds exactly the lines not gathered.
        before = text.substr(0, start);
        after = text.substr(end);
        text = before + after;
        cut = true;
    }
    return cut ? before + pieces + after : text;
}

} // namespace app
