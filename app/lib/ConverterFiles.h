#pragma once

#include "app/records/QuestionRecord.h"
#include "engine/Console.h"
#include "engine/Files.h"
#include "engine/TableStore.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

// A message the converters show in a native alert: title, message and the buttons' labels.
using ConverterAlert = std::function<void(const std::string& title, const std::string& message,
                                          const std::vector<std::string>& buttons)>;

// What the exam-paper converters read from and write to: paper and answer texts in the resource
// folder, banks as table files of the documents folder, console lines, alerts, and the shared
// scratch list `aaa` when there is one.
struct ConverterFiles {
    const engine::ResourceFolder& resources;
    const engine::TableStore& tables;
    const engine::Console& console;
    ConverterAlert alert;
    QuestionList* aaa = nullptr;
};

// How a paper's conversion ended.
struct PaperConversion {
    int records = 0;      // records saved as "<name>.json"
    bool missing = false; // the paper could not be read: nothing written
    bool stopped = false; // the paper holds the glyph of "(一)": nothing written
    bool unsaved = false; // the bank file could not be written (a name that is no file name)
};

// The bank a converter wrote, read back from "<name>.json"; nothing when there is none.
std::optional<QuestionList> readConvertedBank(const ConverterFiles& files, const std::string& name);
// Replaces "<name>.json" with the records; false when it could not be written.
bool saveConvertedBank(const ConverterFiles& files, const std::string& name, const QuestionList& records);

} // namespace app
