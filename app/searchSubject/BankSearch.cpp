/*
 * Matches typed text against a list of banks and turns a bank into one line of row text. The first
 * byte as typed picks the field to search, and the cleaned text is then sought there as a plain,
 * case-sensitive substring. No state is kept between calls.
 */
#include "app/searchSubject/BankSearch.h"

#include "app/lib/BookList.h"
#include "app/lib/ReplaceText.h"
#include "app/lib/quizlist/startQuiz.h"

#include <algorithm>

namespace app {

namespace {

// Lead bytes from here on start a character of more than one byte in the edition's texts.
constexpr unsigned char kFirstWideByte = 180;

bool holds(const std::optional<std::string>& field, std::string_view query) {
    return field && field->find(query) != std::string::npos;
}

} // namespace

BankList searchCandidates(const BankList& banks) {
    return banksWithoutRepeats(banks, [](const BankEntry& bank) { return bank.B != kCustomSubject; });
}

std::string cleanQuery(std::string_view typed) {
    std::string query(typed);
    replaceEvery(query, "’", "'");
    replaceEvery(query, "%", " ");
    return query;
}

bool searchesNumbers(std::string_view typed) {
    return !typed.empty() && static_cast<unsigned char>(typed.front()) < kFirstWideByte;
}

BankList searchBanks(const BankList& candidates, std::string_view typed) {
    BankList results;
    // An empty query would be found at position 0 of every present field, so it is turned away
    // here.
    if (typed.empty())
        return results;
    const std::string query = cleanQuery(typed);
    // Judged before cleaning: a leading "’" has lead byte 226 and searches names, while its
    // cleaned "'" would pick numbers.
    const bool byNumber = searchesNumbers(typed);
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(results),
                 [&](const BankEntry& bank) { return holds(byNumber ? bank.number : bank.C, query); });
    return results;
}

std::string resultRowText(const BankEntry& bank, std::string_view subjectEnding) {
    std::string number = bank.number.value_or("");
    number.erase(std::remove_if(number.begin(), number.end(), [](char c) { return c == 'a' || c == 'b'; }),
                 number.end());
    std::string subject = bank.B.value_or("");
    if (!subjectEnding.empty())
        replaceEvery(subject, subjectEnding, "");
    // Absent parts leave their blanks, so a bank with only the name "X" gives " X ".
    return subject + " " + bank.C.value_or("") + " " + number;
}

} // namespace app
