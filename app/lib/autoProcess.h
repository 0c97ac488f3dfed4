#pragma once

#include "app/lib/ConverterFiles.h"
#include "app/lib/convertPaper.h"

#include <cstddef>
#include <string>

// The converter of raw paper text: no clean-up, English questions marked with "EEENNN", answers
// read from a formal answer sheet.
namespace app::autoProcess {

// What sets this converter apart, for cutting a paper's text into its records.
PaperConverter paperConverter(const engine::Console& console);

// The answer sheet reduced to one character per question: the text after the heading, without
// spaces, line breaks, digits and the words of the numbering.
std::string sheetLetters(std::string sheet);

// Records with N the question number (a JSON number), Q, the options found, QQ, SE and EN "1" for
// a question in English.
PaperConversion question(const ConverterFiles& files, const std::string& file, const std::string& name);

// R of the first `count` records of "<name>.json" is the sheet's i-th character once the heading,
// the numbering and all spacing are taken out; false when the bank or the sheet is missing or the
// bank could not be saved.
bool answer(const ConverterFiles& files, const std::string& file, const std::string& name, std::size_t count);

} // namespace app::autoProcess
