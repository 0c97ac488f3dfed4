#pragma once

#include "app/lib/ConverterFiles.h"
#include "app/lib/convertPaper.h"

#include <cstddef>
#include <optional>
#include <string>

// The exam-paper converter: a paper's text file of the resource folder becomes the bank file
// "<name>.json" of the documents folder, and its answer list fills in the answers.
namespace app::lib::txtToJson {

// What sets this converter apart, for cutting a paper's text into its records.
PaperConverter paperConverter(const std::string& name, const std::string& Y, std::optional<int> mode,
                              const engine::Console& console);

// Cuts the paper `file` (cleaned with txtModifier in `mode`) into records with N "<name>_<i>",
// the label Y, Q, the options found, and QQ and SE where the paper's markers give them.
PaperConversion question(const ConverterFiles& files, const std::string& file, const std::string& name,
                         const std::string& Y, std::optional<int> mode);

// Fills R of the first `count` records of "<name>.json" from the answer list `file`, after
// comparing it with its second transcription; false when the bank or the list is missing or the
// bank could not be saved.
bool answer(const ConverterFiles& files, const std::string& file, const std::string& name, std::size_t count);

} // namespace app::lib::txtToJson
