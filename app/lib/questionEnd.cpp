/*
 * Picks the text that closes the last part of a question, given as a delimiter to cut at and not
 * as a position. Both searches run on the working text as it stands at the call.
 */
#include "app/lib/questionEnd.h"

namespace app {

std::string answerEnd(const WorkingText& working, std::size_t nextNumber) {
    std::string nextLine = "\n" + std::to_string(nextNumber);
    const std::size_t next = working.find(nextLine);
    const std::size_t lineEnd = working.find("\n");
    // Equal positions mean the number starts the very next line. In "x\ny\n5" they are 3 and 1, so
    // "\n5" is the end.
    if (next != std::string::npos && next > lineEnd)
        return nextLine;
    return "\n";
}

std::string fourthOptionEnd(const WorkingText& working, std::size_t nextNumber) {
    constexpr std::string_view kCaseLine = "\n情況";
    const std::size_t next = working.find("\n" + std::to_string(nextNumber));
    const std::size_t caseLine = working.find(kCaseLine);
    if (next != std::string::npos && caseLine != std::string::npos && next > caseLine)
        return std::string(kCaseLine);
    return answerEnd(working, nextNumber);
}

} // namespace app
