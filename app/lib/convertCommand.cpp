/*
 * Runs an exam-paper converter from command line words. convertCommand has the words read into a
 * request, checks it, sets up the folders and the console, and passes everything to the question
 * or the answer run, which picks the converter by name. The checks must come first, because both
 * runs index the request's words without looking at how many there are. The status is 0 for
 * success, 1 when the conversion fails and 2 when the command line cannot be used.
 */
#include "app/lib/convertCommand.h"

#include "app/lib/autoProcess.h"
#include "app/lib/txtToJson.h"
#include "app/txtToJson/txtToJson.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>

namespace app {

namespace {

constexpr int kUsageStatus = 2;

// The converter's words, its options and the folders, as read from the command line.
struct ConvertRequest {
    std::string converter;
    std::string operation;
    std::vector<std::string> words; // the operation's own arguments, in order
    // Empty when the option was not given, which is not the same as "--mode 0"; the converter
    // receives the difference.
    std::optional<int> mode;
    std::filesystem::path resources = ".";
    std::filesystem::path documents = ".";
};

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12" gives 12, while "12x" stops early, "-3" is negative,
    // and an empty text or a number too large for an int sets the error.
    if (error != std::errc() || stop != end || value < 0)
        return std::nullopt;
    return value;
}

// The request, or the problem with the command line.
std::optional<ConvertRequest> readRequest(const std::vector<std::string>& arguments, std::string& problem) {
    // Options may stand anywhere among the words, and when one is repeated the last value counts.
    // Each return without a request has set the problem first, which convertCommand relies on.
    ConvertRequest request;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // An unknown option such as "--fast" is kept as an ordinary word, so it shows up later as
        // a wrong number of words or a wrong name.
        if (word != "--mode" && word != "--resources" && word != "--documents") {
            words.push_back(word);
            continue;
        }
        if (i + 1 >= arguments.size()) {
            problem = word + " needs a value";
            return std::nullopt;
        }
        // Stepping past the value keeps it out of the words. It is taken whatever it looks like,
        // so "--resources --documents" names a folder called "--documents".
        const std::string& value = arguments[++i];
        if (word == "--mode") {
            request.mode = wholeNumber(value);
            if (!request.mode) {
                problem = "--mode takes a whole number, not \"" + value + "\"";
                return std::nullopt;
            }
        } else {
            (word == "--resources" ? request.resources : request.documents) = value;
        }
    }
    if (words.size() < 2) {
        problem = "name a converter and what it should do";
        return std::nullopt;
    }
    // "lib/txtToJson question p.txt bank A --mode 1" gives that converter, the operation
    // "question", the words p.txt, bank and A, and mode 1. The size check above makes the step
    // past two words valid.
    request.converter = words[0];
    request.operation = words[1];
    request.words.assign(words.begin() + 2, words.end());
    return request;
}

bool isConverter(const std::string& name) {
    // runQuestion and runAnswer send each name they do not test for to autoProcess, so a name
    // added here needs its own branch in both, or it would run the wrong converter.
    return name == "lib/txtToJson" || name == "txtToJson" || name == "lib/autoProcess";
}

// How many words each operation takes: the paper's label Y only where the converter stores one.
std::size_t wordsNeeded(const ConvertRequest& request) {
    // An answer takes its list, name and count whichever converter runs. A question for
    // lib/autoProcess has just paper and name, which is why runQuestion leaves words[2] alone in
    // that branch.
    if (request.operation == "answer")
        return 3;
    return request.converter == "lib/autoProcess" ? 2 : 3;
}

int runQuestion(const ConvertRequest& request, const ConverterFiles& files, std::ostream& out,
                std::ostream& errors) {
    const std::string& paper = request.words[0];
    const std::string& name = request.words[1];
    PaperConversion result;
    if (request.converter == "lib/txtToJson")
        result = lib::txtToJson::question(files, paper, name, request.words[2], request.mode);
    else if (request.converter == "txtToJson")
        result = txtToJson::question(files, paper, name, request.words[2]);
    else
        result = autoProcess::question(files, paper, name);
    // The first flag set decides the message, and the number of records is reported when none is
    // set.
    if (result.missing) {
        errors << "veltrano convert: cannot read " << paper << " in " << request.resources << "\n";
        return 1;
    }
    if (result.stopped) {
        errors << "veltrano convert: " << paper << " has sub-questions numbered (一); nothing was written\n";
        return 1;
    }
    if (result.unsaved) {
        errors << "veltrano convert: cannot write " << name << ".json in " << request.documents << "\n";
        return 1;
    }
    out << name << ".json: " << result.records << " questions\n";
    return 0;
}

int runAnswer(const ConvertRequest& request, const ConverterFiles& files, std::ostream& out,
              std::ostream& errors) {
    const std::string& list = request.words[0];
    const std::string& name = request.words[1];
    const auto count = wholeNumber(request.words[2]);
    // The count is a matter of the command line, though it is checked this late, so it ends with
    // the usage and its status before the converter runs.
    if (!count) {
        errors << "veltrano convert: the count must be a whole number, not \"" << request.words[2] << "\"\n"
               << convertUsage();
        return kUsageStatus;
    }
    bool done = false;
    // wholeNumber has refused negative values, so the cast to an unsigned type keeps the count as
    // it is.
    if (request.converter == "lib/txtToJson")
        done = lib::txtToJson::answer(files, list, name, static_cast<std::size_t>(*count));
    else if (request.converter == "txtToJson")
        done = txtToJson::answer(files, list, name, static_cast<std::size_t>(*count));
    else
        done = autoProcess::answer(files, list, name, static_cast<std::size_t>(*count));
    // The converters give back a plain yes or no that does not tell which file was at fault, so
    // the message names both.
    if (!done) {
        errors << "veltrano convert: needs " << name << ".json in " << request.documents << " and " << list
               << " in " << request.resources << "; nothing was changed\n";
        return 1;
    }
    out << name << ".json: answers filled in\n";
    return 0;
}

} // namespace

std::string convertUsage() {
    // The options and converter names written here repeat those in readRequest and isConverter, so
    // a change there needs one here.
    return "usage: veltrano convert CONVERTER question PAPER NAME [LABEL] [--mode N] [folders]\n"
           "       veltrano convert CONVERTER answer ANSWERS NAME COUNT [folders]\n"
           "\n"
           "Turns the text of an exam paper into the question bank NAME.json, then fills in the\n"
           "answers of its first COUNT questions from an answer list.\n"
           "\n"
           "Converters:\n"
           "  lib/txtToJson    options written (A) to (D), (1) to (4) or A. to D.; each question\n"
           "                   stores LABEL; --mode 1 first turns lines \"12 C \" into \"12.\"\n"
           "  txtToJson        options numbered (1) to (4); each question stores LABEL\n"
           "  lib/autoProcess  the raw text, English questions marked EEENNN, no LABEL; answers\n"
           "                   from a formal answer sheet\n"
           "\n"
           "Folders:\n"
           "  --resources DIR  where PAPER and ANSWERS are read (default: the current folder)\n"
           "  --documents DIR  where NAME.json is written (default: the current folder)\n";
}

int convertCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
    // Asking for help is a success and prints to the normal output; giving no words at all is a
    // mistake and prints the same text to the errors. Help is recognised as the first word alone.
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        (arguments.empty() ? errors : out) << convertUsage();
        return arguments.empty() ? kUsageStatus : 0;
    }
    std::string problem;
    auto request = readRequest(arguments, problem);
    // Each test asks for a request first, so a problem found while reading stays as it is. The
    // order matters: the name and the operation must be known before the number of words they need
    // can be worked out.
    if (request && !isConverter(request->converter))
        problem = "no converter is called \"" + request->converter + "\"";
    else if (request && request->operation != "question" && request->operation != "answer")
        problem = "a converter does \"question\" or \"answer\", not \"" + request->operation + "\"";
    else if (request && request->words.size() != wordsNeeded(*request))
        problem = request->converter + " " + request->operation + " takes " +
                  std::to_string(wordsNeeded(*request)) + " words after it";
    else if (request && request->mode &&
             (request->converter != "lib/txtToJson" || request->operation != "question"))
        problem = "--mode goes only with lib/txtToJson question";
    if (!problem.empty()) {
        errors << "veltrano convert: " << problem << "\n" << convertUsage();
        return kUsageStatus;
    }

    // These objects stay alive until the chosen run has returned its status, so the converter can
    // use them throughout.
    const engine::DocumentsFolder documents(request->documents);
    const engine::ResourceFolder resources(request->resources);
    const engine::TableStore tables(documents);
    const engine::Console console([&out](std::string_view line) { out << line << "\n"; });
    // An alert becomes one line and no button is chosen: title T, message M and button OK print
    // "alert: T | M | OK".
    ConverterFiles files{resources, tables, console,
                         [&out](const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons) {
                             out << "alert: " << title << " | " << message << " |";
                             for (const auto& button : buttons)
                                 out << " " << button;
                             out << "\n";
                         }};
    // The checks left two possible operations, so whatever is not "question" is "answer".
    return request->operation == "question" ? runQuestion(*request, files, out, errors)
                                            : runAnswer(*request, files, out, errors);
}

} // namespace app
