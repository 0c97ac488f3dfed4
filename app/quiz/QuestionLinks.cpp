/*
 * Builds the addresses for reporting a question and for searching its text, and decides when and
 * where each is offered. The functions depend on their arguments alone; callers pass in the form
 * prefix and the site addresses, which are used unencoded, while the question's own text is
 * encoded.
 */
#include "app/quiz/QuestionLinks.h"

#include "app/lib/urlEncode.h"

namespace app {

namespace {

constexpr std::string_view kCustomSubject = "自訂題庫";

} // namespace

std::string reportTag(std::string_view N, std::string_view dataVersion, std::optional<int> examType) {
    std::string tag(N);
    // Presence is tested, not the value, so a type of 0 is still written. Type 2 turns
    // "cn_113_7(1.8)" into "cn_113_7_2(1.8)".
    if (examType) {
        tag += "_" + std::to_string(*examType);
    }
    tag += "(";
    tag += dataVersion;
    tag += ")";
    return tag;
}

std::string reportAddress(std::string_view formPrefix, std::string_view N, std::string_view dataVersion,
                          std::optional<int> examType) {
    return std::string(formPrefix) + encodeQueryValue(reportTag(N, dataVersion, examType)).text();
}

std::string webSearchAddress(std::string_view searchEngine, std::string_view Q) {
    return std::string(searchEngine) + "/search?q=" + urlEncode(Q).text();
}

std::string examSearchAddress(std::string_view examSite, std::string_view Q) {
    return std::string(examSite) + "/search.php?q=" + urlEncode(Q).text() + "&type=item";
}

SearchPlace searchPlace(bool desktop, bool queryBrowser) {
    // The desktop build ignores the `queryBrowser` setting.
    if (desktop) {
        return SearchPlace::examSite;
    }
    return queryBrowser ? SearchPlace::browser : SearchPlace::searchView;
}

bool offersReport(std::string_view select0, bool desktop) {
    return !desktop && select0 != kCustomSubject;
}

bool offersSearch(const Text& Q, bool searchingEdition) {
    return searchingEdition && Q && !Q->empty();
}

} // namespace app
