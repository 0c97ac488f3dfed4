#pragma once

#include "app/records/BankEntry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The editions of the family that the code tells apart. The build serves one of them.
enum class Edition {
    Veltrano,
    Brantoly,
    Corsavin,
    Dremmiton,
    Estravel,
    Fandoral,
    Grelvish,
    Halvorin,
    Imbrecott,
    Jorvalis,
};

inline constexpr Edition kBuildEdition = Edition::Veltrano;

std::string_view editionTitle(Edition edition);

// The fields that make a build one edition: title, subjects, banks, switches, colours, addresses.
struct EditionRecord {
    bool financialMode = false;                      // subject, then bank, then one paper per year
    std::vector<std::string> input_titleText;        // subjects in picker order
    std::string input_appTitle;                      // edition title
    BankList input_level0ccc;                        // banks of the edition
    std::optional<std::string> input_selectYearText; // unit word of the year-range row; nil drops it
    std::optional<bool> isRandomAnswer;              // offers the option-order row
    std::array<double, 3> input_startColor{};        // default theme colour, 0..1
    std::string input_iOSAppId;                      // store id for the rating prompt
    std::string input_androidAppPackageName;         // package id for the rating prompt
    std::string input_forms;                         // feedback form address
    std::string input_quizReport;                    // question-report form address prefix
    std::optional<double> input_coinUnlock;          // stars per unlock step
    std::optional<std::string> dataVersion;          // version of the built-in bank data
    std::string input_detailSource;                  // platform the explanation videos come from
    std::string input_subjectEnding;                 // dropped from subject names in bank-search rows
    std::string promotedAndroidPackageName;          // the app the home's promotion pop-up leads to
    std::string promotedIOSAppId;
};

// Whether the record is of that edition, by its title.
inline bool isEdition(const EditionRecord& record, Edition edition) {
    return record.input_appTitle == editionTitle(edition);
}

// The record of an edition as this build fills it. Other editions share this edition's values
// but for their title, except Corsavin, which has no financialMode: its banks are listed by the
// subject in `T`, two to a subject.
EditionRecord editionRecordOf(Edition edition);

} // namespace app
