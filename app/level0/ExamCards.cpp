#include "app/level0/ExamCards.h"

#include "app/StoredKeys.h"
#include "app/lib/BookList.h"
#include "app/lib/quizlist/startQuiz.h"

#include <algorithm>

namespace app {

namespace {

constexpr std::size_t kQuillomarCards = 5;
constexpr std::size_t kCardsPerSubject = 2;
// Progress from 1 to 8 % shows as a stub: a bar of 20 % whose end is covered.
constexpr int kLastStubPercent = 8;
constexpr int kStubBarPercent = 20;

} // namespace

BankList examBookList(const BankList& banks, std::string_view subject) {
    if (subject == kQuillomar)
        return BankList(banks.begin(),
                        banks.begin() + static_cast<std::ptrdiff_t>(std::min(kQuillomarCards, banks.size())));
    if (subject == kCustomSubject)
        return bookListOf(banks, subject);
    BankList listed;
    for (const BankEntry& bank : banks) {
        if (listed.size() == kCardsPerSubject)
            break;
        if (bank.T == subject)
            listed.push_back(bank);
    }
    return listed;
}

std::string examStarFile(int position) {
    return keys::starCountFile(std::to_string(position));
}

ExamBar examBar(int percent) {
    if (percent >= 1 && percent <= kLastStubPercent)
        return {kStubBarPercent, true};
    // A file holding more stars than possible still stays on the track.
    return {std::clamp(percent, 0, 100), false};
}

} // namespace app
