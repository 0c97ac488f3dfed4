#pragma once

#include "app/lib/ConverterFiles.h"
#include "app/lib/convertPaper.h"

#include <cstddef>
#include <string>

// The converter for papers whose options are numbered "(1)" to "(4)"; otherwise as lib/txtToJson.
namespace app::txtToJson {

// What sets this converter apart, for cutting a paper's text into its records.
PaperConverter paperConverter(const std::string& name, const std::string& Y, const engine::Console& console);

// A number whose question line is missing still gives a record of the options found next; the
// list ends at the first number without a first option.
PaperConversion question(const ConverterFiles& files, const std::string& file, const std::string& name,
                         const std::string& Y);

// As lib/txtToJson's answer, printing both prepared lists; only digits become letters.
bool answer(const ConverterFiles& files, const std::string& file, const std::string& name, std::size_t count);

} // namespace app::txtToJson
