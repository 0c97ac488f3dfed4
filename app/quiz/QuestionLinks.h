#pragma once

#include "app/records/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

// The data version a report names when the edition gives none.
inline constexpr std::string_view kDefaultDataVersion = "1.0";

// What the report form's field is pre-filled with: the question id (with "_" and the exam type in
// an edition that has exam types and a chosen one) and the data version in parentheses, e.g.
// "cn_113_7(1.8)".
std::string reportTag(std::string_view N, std::string_view dataVersion, std::optional<int> examType = {});
// The report form's address: the form's prefix, which ends with the field's query key, followed by
// the tag encoded as a query value, so an id with "&" or "#" cannot change the address; ids of
// letters, digits and "_" and the version read as they stand.
std::string reportAddress(std::string_view formPrefix, std::string_view N, std::string_view dataVersion,
                          std::optional<int> examType = {});

// The web search engine's search for the question text.
std::string webSearchAddress(std::string_view searchEngine, std::string_view Q);
// The exam-question site's search for the question text (desktop build).
std::string examSearchAddress(std::string_view examSite, std::string_view Q);

// Where "查詢問題" searches.
enum class SearchPlace {
    examSite,   // the desktop build: the exam-question site in the system browser
    browser,    // the search engine in the system browser (stored `queryBrowser` on)
    searchView, // the search engine in the quiz's own search view
};
SearchPlace searchPlace(bool desktop, bool queryBrowser);

// "問題回報" is offered on phones, for every subject but the custom one.
bool offersReport(std::string_view select0, bool desktop);
// "查詢問題" is offered for a question with a text, in editions that search.
bool offersSearch(const Text& Q, bool searchingEdition);

} // namespace app
