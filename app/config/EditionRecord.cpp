/*
 * Builds the settings record that turns a build into a given edition, and names the editions.
 * editionRecordOf() fills a fresh record from the constants here, the bank table of
 * veltranoBanks() and the title from editionTitle(). That title doubles as the edition's identity,
 * since isEdition() compares it as text, so two editions must not share one. Subject names are
 * matched as text too, so input_titleText and the bank rows have to spell them alike.
 */
#include "app/config/EditionRecord.h"

namespace app {

// The views point at string literals, so they stay valid for the whole run. A value outside the
// enumerators matches no case and reaches the final return.
std::string_view editionTitle(Edition edition) {
    switch (edition) {
    case Edition::Veltrano:
        return "Veltrano";
    case Edition::Brantoly:
        return "Brantoly";
    case Edition::Corsavin:
        return "Corsavin";
    case Edition::Dremmiton:
        return "Dremmiton";
    case Edition::Estravel:
        return "Estravel";
    case Edition::Fandoral:
        return "Fandoral";
    case Edition::Grelvish:
        return "Grelvish";
    case Edition::Halvorin:
        return "Halvorin";
    case Edition::Imbrecott:
        return "Imbrecott";
    case Edition::Jorvalis:
        return "Jorvalis";
    }
    return "Veltrano";
}

namespace {

// Store ids and form addresses are settings of this build.
constexpr std::string_view kIOSAppId = "6470000001";
constexpr std::string_view kAndroidPackageName = "app.veltrano.exam";
constexpr std::string_view kFeedbackForm =
    "https://forms.veltrano.app/forms/d/e/veltrano-feedback/viewform?usp=sf_link";
// The app that the home scene's promotion pop-up points to, where the corrections switch it on.
constexpr std::string_view kPromotedAndroidPackage = "app.veltrano.partner";
constexpr std::string_view kPromotedIOSAppId = "6470000099";
constexpr std::string_view kQuestionReportForm =
    "https://forms.veltrano.app/forms/d/e/veltrano-report/viewform?usp=pp_url&entry.1000001=";

// Row order matters: code that wants one bank for a subject takes the first match, so 國文 yields
// cn1. The codes are not unique, as 數學(A) and 數學(B) both use math1 to math4, so a code by itself
// does not tell the subject.
BankList veltranoBanks() {
    const char* rows[][3] = {
        {"國文", "單選題", "cn1"},           {"國文", "多選題", "cn2"},
        {"國文", "混合題或非選擇題", "cn3"}, {"英文", "詞彙題", "e1"},
        {"英文", "綜合測驗(克漏字)", "e2"},  {"英文", "文意選填", "e3"},
        {"英文", "閱讀測驗", "e4"},          {"英文", "篇章結構", "e5"},
        {"數學(A)", "單選題", "math1"},      {"數學(A)", "多選題", "math2"},
        {"數學(A)", "選填題", "math3"},      {"數學(A)", "混合題或非選擇題", "math4"},
        {"數學(B)", "單選題", "math1"},      {"數學(B)", "多選題", "math2"},
        {"數學(B)", "選填題", "math3"},      {"數學(B)", "混合題或非選擇題", "math4"},
        {"社會", "單選題", "society1"},      {"社會", "混合題", "society2"},
        {"自然", "選擇題", "science1"},      {"自然", "混合題或非選擇題", "science3"},
    };
    BankList banks;
    for (const auto& row : rows)
        banks.push_back(BankEntry{.B = row[0], .C = row[1], .P = row[2]});
    return banks;
}

} // namespace

EditionRecord editionRecordOf(Edition edition) {
    EditionRecord record;
    record.financialMode = edition != Edition::Corsavin;
    record.input_titleText = {"國文", "英文", "數學(A)", "數學(B)", "社會", "自然"};
    record.input_appTitle = std::string(editionTitle(edition));
    record.input_level0ccc = veltranoBanks();
    // B keeps the subject when it is copied to T, so a 國文 row ends with 國文 in both. This has to
    // follow the line that fills the list.
    if (!record.financialMode)
        for (BankEntry& bank : record.input_level0ccc)
            bank.T = bank.B;
    record.input_selectYearText = "年";
    record.isRandomAnswer = true;
    record.input_startColor = {89.0 / 255, 157.0 / 255, 222.0 / 255};
    record.input_iOSAppId = std::string(kIOSAppId);
    record.input_androidAppPackageName = std::string(kAndroidPackageName);
    record.input_forms = std::string(kFeedbackForm);
    record.input_quizReport = std::string(kQuestionReportForm);
    record.input_coinUnlock = 200;
    record.dataVersion = "1.8";
    record.input_detailSource = "均一教育平台";
    record.promotedAndroidPackageName = std::string(kPromotedAndroidPackage);
    record.promotedIOSAppId = std::string(kPromotedIOSAppId);
    return record;
}

} // namespace app
