#pragma once

#include <string>
#include <string_view>

// The names of the stored keys and table files, in one place for every reader and writer.
namespace app::keys {

// Stored keys (one small file each; "0" means never set).
inline constexpr std::string_view kSelect0 = "select0";         // the chosen subject, or the edition title
inline constexpr std::string_view kOpenTimes = "openTimes";     // home builds (+500 after the rating prompt)
inline constexpr std::string_view kOpenTimes1 = "openTimes1";   // promoted home builds (+500 once followed)
inline constexpr std::string_view kSumUsedTime = "sumUsedTime"; // milliseconds of use over all runs
inline constexpr std::string_view kSumAllNum = "sumAllNum";     // answers given
inline constexpr std::string_view kSumRightNum = "sumRightNum"; // right answers
inline constexpr std::string_view kDarkMode = "page07_mode11";  // 0 light, 0.95 dark
inline constexpr std::string_view kVersionDate = "versionDate"; // marker of the one-time colour reset
inline constexpr std::string_view kLastDownloadTime = "lastDownloadTime"; // last corrections download, s
inline constexpr std::string_view kSelectDic = "selectDic";               // the chosen dictionary
inline constexpr std::string_view kLanguage = "language"; // 1 simplified-Chinese look-up pages
inline constexpr std::string_view kAutoInputMyWords = "autoInputMyWords"; // 1 no phonetics filled in
inline constexpr std::string_view kStarType = "starType";                 // star icon index 0..30
inline constexpr std::string_view kRewardStarNum = "rewardStarNum";       // stars of the achievements reached
inline constexpr std::string_view kRewardStarNum1 = "rewardStarNum1";     // stars won in the card game
inline constexpr std::string_view kMyUUID = "myUUID";                     // the device's backup id
inline constexpr std::string_view kBackupDate = "backupDate"; // last backup, "2025.3.5"; "0" never
inline constexpr std::string_view kOldSTime = "oldSTime";     // last usage count sent, epoch s ("Halvorin")
// Settings; note the inverted sense of the two order keys: 1 means in order, 0 shuffled.
inline constexpr std::string_view kSettingRandom = "setting_random";              // question order
inline constexpr std::string_view kSettingRandomAnswer = "setting_random_answer"; // option order
inline constexpr std::string_view kSettingShowAnswer = "setting_showAnswer";      // 1 browse mode
inline constexpr std::string_view kSettingQuizNumber = "setting_quiz_number";  // "隨機試題" size, 0 = 80
inline constexpr std::string_view kSettingSelectRange = "setting_selectRange"; // 1 newest years only
inline constexpr std::string_view kSettingSelectRangeNum = "setting_selectRangeNum"; // years kept, 0 = 5
inline constexpr std::string_view kAutoSaveWrong = "autoSaveWrong";                  // 1 hearts wrong answers
inline constexpr std::string_view kAutoNextQuestion = "autoNextQuestion";            // 1 moves on by itself
inline constexpr std::string_view kAutoNextQuestionType = "autoNextQuestionType"; // 1 always, else when right
inline constexpr std::string_view kQueryBrowser = "queryBrowser";   // "1" opens web searches outside
inline constexpr std::string_view kQuizLabelSize = "quizLabelSize"; // question font size, 0 = 16.5
inline constexpr std::string_view kLevel0YYYYY = "level0YYYYY";     // home list's content position, 0 the top
inline constexpr std::string_view kMyQuizNum = "myQuizNum";         // user banks ever started, 0 = none
inline constexpr std::string_view kLastUploadQuizTime = "lastUploadQuizTime"; // last bank upload sent, s
inline constexpr std::string_view kSearchSubjectText = "searchSubjectText";   // the bank search's last query
// The vocabulary screens.
inline constexpr std::string_view kQuizMode = "quizMode";         // vocabulary quiz mode 1..4, 0 = 1
inline constexpr std::string_view kCustomSave = "customSave";     // 1 quizzes bookmarked words only
inline constexpr std::string_view kCustomMemory = "customMemory"; // 1 quizzes one familiarity colour
inline constexpr std::string_view kCustomMemoryColor = "customMemoryColor"; // that colour 1..5, 0 = 1

// Settings that only other editions show.
inline constexpr std::string_view kSettingSwitchNum = "settingSwitchNum"; // tab 1..3 ("Halvorin")
inline constexpr std::string_view kLaws0Text = "laws0Text";               // law search, reset by the settings
inline constexpr std::string_view kLaws0Y = "laws0Y";                     // law search, reset by the settings
// The side tools: the card game and the calorie diary.
inline constexpr std::string_view kCardGameRecordEasy = "cardGameRecordEasy";     // best time, s; 0 none
inline constexpr std::string_view kCardGameRecordNormal = "cardGameRecordNormal"; // best time, s; 0 none
inline constexpr std::string_view kCardGameRecordHard = "cardGameRecordHard";     // best time, s; 0 none
inline constexpr std::string_view kDailyKcal = "dailyKcal";     // daily calorie target, 0 = 2000
inline constexpr std::string_view kShowDataNum = "showDataNum"; // days the diary lists, 0 = 7

// Table files.
inline constexpr std::string_view kRgbsFile = "rgbs.json";   // theme colour, [r, g, b] 0..1
inline constexpr std::string_view kLLLLLFile = "LLLLL.json"; // desktop resume record
inline constexpr std::string_view kDownloadedQuestionsFile = "downloadedQuestions.json"; // server corrections
inline constexpr std::string_view kSelect1File = "select1.json";                         // last bank chosen
inline constexpr std::string_view kSelect2File = "select2.json";                 // last paper row chosen
inline constexpr std::string_view kDontShowProblemFile = "dontShowProblem.json"; // suppressed data checks
inline constexpr std::string_view kSaveProgressFile = "saveProgress.json";       // stars per question
inline constexpr std::string_view kPastExamFile = "pastExam.json";               // hearts per question
inline constexpr std::string_view kNotebookFile = "notebook.json";               // notes per question
inline constexpr std::string_view kContinueQuizFile = "continueQuiz.json";       // resume record
inline constexpr std::string_view kContinueQuizArrayFile = "continueQuizArray.json";
inline constexpr std::string_view kContinueQuizSequenceFile = "continueQuizSequence.json";
inline constexpr std::string_view kRepliedOptionsFile = "repliedOptions.json";
inline constexpr std::string_view kWrongQuizArrayFile = "wrongQuizArray.json";
inline constexpr std::string_view kStatisticsFile = "statistics.json";         // score history
inline constexpr std::string_view kAddDetailTextFile = "addDetailText.json";   // added explanations
inline constexpr std::string_view kMyQuizListFile = "myQuizList.json";         // the user's own banks
inline constexpr std::string_view kDownloadedListFile = "downloadedList.json"; // downloaded banks
inline constexpr std::string_view kWordSettingsFile = "settings.json";         // the word book's settings
inline constexpr std::string_view kSaveResultsFile = "saveResults.json";       // word search history
// The calorie diary.
inline constexpr std::string_view kCalorieDataNameFile = "calorieDataName.json"; // day names
inline constexpr std::string_view kCalorieRecordFile = "calorieRecord.json";     // meals per day
inline constexpr std::string_view kTdeeDataFile = "tdeeData.json";               // the calculator's body data

// Table files named after a bank.
inline std::string starCountFile(std::string_view bankCode) {
    return std::string(bankCode) + "_starCount.json";
}
inline std::string myQuizFile(std::string_view id) {
    return "myQuiz_" + std::string(id) + ".json";
}
inline std::string downloadedQuizFile(std::string_view code) {
    return "downloadedQuiz_" + std::string(code) + ".json";
}

// Keys named after a word book (its index as text).
inline std::string levelLastSelectKey(std::string_view book) {
    return "levelLastSelect" + std::string(book); // the unit opened last, 0 = none
}
inline std::string levelYYYYYKey(std::string_view book) {
    return "levelYYYYY" + std::string(book); // the unit grid's content position, 0 the top
}

} // namespace app::keys
