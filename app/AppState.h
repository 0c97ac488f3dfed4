#pragma once

#include "app/calorie/MealEntry.h"
#include "app/colorPicker/ColourConversions.h"
#include "app/config/EditionRecord.h"
#include "app/lib/BankText.h"
#include "app/lib/quizlist/ExplanationIndex.h"
#include "app/records/BankEntry.h"
#include "app/records/DicWordRecord.h"
#include "app/records/PaperEntry.h"
#include "app/records/QuestionRecord.h"
#include "app/records/WordRecord.h"
#include "engine/TableStore.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// A figure kept per paper row while the paper list draws, then the chosen row's once a quiz starts.
struct RowFigures {
    std::vector<double> byRow; // index = row index (1-based rows; element 0 unused)
    double chosen = 0;         // the chosen row's figure, read by the quiz and the results
};

// The state the scenes share, free of anything drawn (the views keep theirs in `ViewState`). One
// value, passed to every scene; tests start from any state.
struct AppState {
    EditionRecord editionRecord; // the edition's fields, filled by mainInfo()

    // Navigation.
    std::optional<std::string> previousPage;    // scene the back key returns to; nil on the home scene
    std::string select0;                        // the chosen subject
    std::string select1;                        // the chosen bank's name
    int select11 = 0;                           // the chosen bank's 1-based index in bookList
    std::variant<int, std::string> select2 = 0; // paper row index − 1, then the quiz label once built
    int select222 = 0;                          // the tapped paper row index − 1, for the desktop exit save
    int nowNum = 0;                             // 1-based position of the question shown
    int nowNum222 = 0;                          // the same, for the desktop exit save
    std::optional<engine::Json> LLLLL;          // desktop resume record, nil when none
    std::optional<std::string> addQuestionPath; // user bank being edited, nil for a new bank
    int UI_settingSelect = 0;                   // what the chooser offers: 1 theme colour, 2 star icon
    std::optional<int> ChooseExamType;          // chosen exam-type tab of an edition that has them

    // Banks, papers and the quiz.
    BankList bookList;                               // the chosen subject's banks on the home scene
    PaperList ccc;                                   // the paper rows of the chosen bank
    QuestionList dcc;                                // scratch of the year filter
    int rangeNum = 0;                                // scratch: year runs the year filter met
    std::string cccVersion;                          // last non-empty version text of the paper rows
    QuestionList quizArray;                          // the questions of the quiz
    bool continueQuizMode = false;                   // true: the quiz restores the saved one
    RowFigures gameoverStarCount;                    // star sums of the paper rows, then of the quiz
    RowFigures gameoverStarCountAll;                 // star maxima of the paper rows, then of the quiz
    std::optional<engine::Json> downloadedQuestions; // server corrections, loaded at the first quiz build
    DecodedBanks decodedBanks;                       // the compiled-in banks decoded in this run
    KeptLenders keptLenders;                         // of the paper list drawn last

    // The quiz run, read by the results scene.
    double quizStartTime = 0;    // whole seconds since launch when the quiz scene was entered
    int rightNum = 0;            // right answers of this run
    int wrongNum = 0;            // wrong answers of this run
    int addStar = 0;             // net change of familiarity stars in this run
    QuestionList wrongQuizArray; // the questions answered wrong, in answer order

    // The vocabulary screens and what they hand to the word scenes. The word books come from a
    // vocabulary edition's data; `select1` holds the unit number as text there.
    int levelSelect = 0;                    // the current word book's index
    WordBooks allWordsNew;                  // every book's words, by book index
    std::map<int, std::string> level0topic; // every book's title, by book index
    std::optional<engine::Json> newWords;   // settings.json as the unit grid read it last
    std::string page05Mode;                 // what `words` shows: "normal", "custom" or "save"
    int selectType = 0;                     // the word bank `pastExam0` shows, 1 to 3
    WordList showWords;                     // the words of the current range
    std::optional<WordList> lastShowWords;  // the range at the last quiz start, nil before one
    int quizMode = 0;                       // the vocabulary quiz's mode, 1 to 4
    bool dicMode = false;                   // false once the quiz launcher loads
    std::vector<WordBookEntry> allWords;    // the books the word search walks, in order
    // The word search's hand-over to `words1`.
    std::string book_path;      // the tapped word's book folder
    int selectUnitDic = 0;      // its unit
    int selectWord = 0;         // its place in the unit
    DicWordList wordsDic;       // the words of that unit, in file order
    std::string textFieldText1; // the search text at the tap

    // Layout and theme.
    double topBgY0 = 0;       // top inset: safe-area top or status-bar height
    double topBgY = 0;        // title-bar height, 33 × s
    double bottomHeight = 0;  // room kept free at the bottom
    double mainBgColor = 1;   // 1 light, 0.05 dark; below 0.5 reads as dark
    double ipadScale = 1;     // always 1
    double rgb1 = 0;          // theme colour, red 0..1
    double rgb2 = 0;          // theme colour, green 0..1
    double rgb3 = 0;          // theme colour, blue 0..1
    double rowLabelSize = 16; // base font size of the home and paper rows

    // Usage, read at launch.
    std::string sumUsedTime;          // stored milliseconds of use at launch
    std::string sumRightNum;          // stored right answers at launch (nothing reads this copy)
    std::string sumAllNum;            // stored answers at launch (nothing reads this copy)
    bool isNetWorkConnection = false; // true from the 400 ms start-up step on

    // Module state of colorPicker: the colour picked last and its hue, kept between openings.
    colorPicker::PickerState colorPicker;

    // The side tools.
    std::optional<int> cardLv;                         // card game difficulty 1 to 3; nil: the chooser
    std::vector<std::string> calorieDataName;          // diary day names, the newest first
    std::vector<std::vector<MealEntry>> calorieRecord; // each day's meals, parallel to the names
    std::optional<int> selectCalorieData;              // 1-based index of the day shown in detail
    std::optional<std::array<double, 3>> goldColor;    // the diary's accent colour once set
};

// Whether the app runs as that edition.
inline bool isEdition(const AppState& state, Edition edition) {
    return isEdition(state.editionRecord, edition);
}

} // namespace app
