/*
 * Builds the whole text in one pass over the list, six labelled lines for each record present.
 */
#include "app/addQuestionFast/bankAsText.h"

namespace app {

std::string bankAsText(QuestionList& quizArray) {
    std::string text;
    std::size_t number = 0;
    for (const auto& record : quizArray) {
        ++number;
        // The number is already counted, so an empty second slot gives "1." then "3.".
        if (!record)
            continue;
        // Guarantees the dereference of R below; other unset fields only print as empty.
        if (!record->R)
            record->R = std::string();
        text += std::to_string(number) + "." + record->Q.value_or("") + "\n";
        text += "(A)" + record->A.value_or("") + "\n";
        text += "(B)" + record->B.value_or("") + "\n";
        text += "(C)" + record->C.value_or("") + "\n";
        text += "(D)" + record->D.value_or("") + "\n";
        text += "(R)" + std::string(*record->R) + "\n";
    }
    return text;
}

} // namespace app
