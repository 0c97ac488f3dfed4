#pragma once

#include "app/records/BankEntry.h"

#include <string>
#include <string_view>

namespace app {

// The home layout of editions without financialMode, whose banks are single exams tagged with a
// subject in `T`.

// The subject that lists the first banks of the edition whatever their subject, and that has a
// promotion pop-up and, in the other layout, no subject button.
inline constexpr std::string_view kQuillomar = "Quillomar";

// The banks listed for the subject: the first five of the edition for "Quillomar"; the custom
// subject's banks as the other layout lists them; otherwise the first two tagged with it.
BankList examBookList(const BankList& banks, std::string_view subject);

// The star file of the card at this 1-based position, which the paper list writes for that
// position whatever the subject.
std::string examStarFile(int position);

// How the progress bar of a percentage is drawn, in percent of the track: the bar's length, and
// whether the part past its first 5 % is covered in the track's grey, leaving a stub.
struct ExamBar {
    int length = 0;
    bool stub = false;
};
ExamBar examBar(int percent);

} // namespace app
