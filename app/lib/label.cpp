#include "app/lib/label.h"

#include <algorithm>
#include <optional>

namespace app {

namespace {

unsigned char byteAt(std::string_view text, std::size_t index) {
    return static_cast<unsigned char>(text[index]);
}

// Counts the characters of a run text[from, end) as utfstrlen does while the run grows, without
// walking it again: the steps only depend on lead bytes, which growing the run leaves as they are.
class RunCounter {
  public:
    RunCounter(std::string_view text, std::size_t from) : text_(text), next_(from) {}

    int countTo(std::size_t end) {
        while (next_ < end) {
            next_ += static_cast<std::size_t>(utf8LeadLength(byteAt(text_, next_)));
            ++count_;
        }
        return count_;
    }

  private:
    std::string_view text_;
    std::size_t next_;
    int count_ = 0;
};

// The end of the piece that starts at `at`: an ASCII byte alone, otherwise up to three bytes, none
// of them below 128.
std::size_t pieceEnd(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    if (byteAt(text, at) < 128) {
        return end;
    }
    while (end < text.size() && end - at < 3 && byteAt(text, end) >= 128) {
        ++end;
    }
    return end;
}

// Where a run from `from`, grown piece by piece, first holds `wanted` characters; nothing when the
// text ends before it does.
std::optional<std::size_t> gatherPieces(std::string_view text, std::size_t from, int wanted) {
    RunCounter counter(text, from);
    std::size_t end = from;
    while (counter.countTo(end) != wanted) {
        if (end >= text.size()) {
            return std::nullopt;
        }
        end = pieceEnd(text, end);
    }
    return end;
}

} // namespace

int utf8LeadLength(unsigned char lead) {
    if (lead >= 252)
        return 6;
    if (lead >= 248)
        return 5;
    if (lead >= 240)
        return 4;
    if (lead >= 224)
        return 3;
    if (lead >= 192)
        return 2;
    return 1;
}

std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto length =
            std::min(static_cast<std::size_t>(utf8LeadLength(byteAt(text, at))), text.size() - at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

int utfstrlen(std::string_view text) {
    return RunCounter(text, 0).countTo(text.size());
}

std::string subUTF8String(std::string_view text, int start, int count) {
    std::size_t from = 0;
    if (start > 1) {
        const auto prefixEnd = gatherPieces(text, 0, start - 1);
        if (!prefixEnd) {
            return {};
        }
        from = *prefixEnd;
    }
    const std::size_t end = gatherPieces(text, from, count).value_or(text.size());
    return std::string(text.substr(from, end - from));
}

} // namespace app
