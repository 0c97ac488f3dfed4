/*
 * Rewrites markup and private-use characters in question text and trims its edges. cleanText runs
 * up to three steps on a copy: replaceMarkers, replacePrivateNumerals, then tidySpacing. The two
 * replacers work alike, copying plain runs whole and asking followerAt for a table match at each
 * possible hit. Text is handled as UTF-8 bytes, so table entries may be several bytes long.
 */
#include "app/lib/quizlist/cleanText.h"

#include <algorithm>
#include <array>
#include <span>

namespace app {

namespace {

// One replacement pair. In the marker tables, text excludes the marker; in kPrivateNumerals, it is
// the whole character to replace.
struct Follower {
    std::string_view text;        // what follows the marker
    std::string_view replacement; // what the marker and it become
};

// Ties a marker to one table of followers. The span only views the table, so the table must
// outlive the rule; the static arrays below do.
struct MarkerRule {
    char marker;
    std::span<const Follower> followers;
};

constexpr std::array<Follower, 10> kSuperscriptDigits{{
    {"0", "⁰"},
    {"1", "¹"},
    {"2", "²"},
    {"3", "³"},
    {"4", "⁴"},
    {"5", "⁵"},
    {"6", "⁶"},
    {"7", "⁷"},
    {"8", "⁸"},
    {"9", "⁹"},
}};
// Full-width signs, and for minus also the mathematical sign, give the same result as the ASCII
// ones.
constexpr std::array<Follower, 2> kSuperscriptPlus{{{"+", "⁺"}, {"＋", "⁺"}}};
constexpr std::array<Follower, 3> kSuperscriptMinus{{{"-", "⁻"}, {"−", "⁻"}, {"－", "⁻"}}};
constexpr std::array<Follower, 1> kRaisedDot{{{".", "·"}}};
constexpr std::array<Follower, 10> kSubscriptDigits{{
    {"0", "₀"},
    {"1", "₁"},
    {"2", "₂"},
    {"3", "₃"},
    {"4", "₄"},
    {"5", "₅"},
    {"6", "₆"},
    {"7", "₇"},
    {"8", "₈"},
    {"9", "₉"},
}};
constexpr std::array<Follower, 2> kSubscriptPlus{{{"+", "₊"}, {"＋", "₊"}}};
constexpr std::array<Follower, 3> kSubscriptMinus{{{"-", "₋"}, {"−", "₋"}, {"－", "₋"}}};

// The rules in their order. No follower is a marker and no replacement holds one, so one pass
// that tries them at each marker equals running them one after the other ("10^-^3" → "10⁻³").
constexpr std::array<MarkerRule, 7> kMarkerRules{{
    {'^', kSuperscriptDigits},
    {'^', kSuperscriptPlus},
    {'^', kSuperscriptMinus},
    {'^', kRaisedDot},
    {'&', kSubscriptDigits},
    {'&', kSubscriptPlus},
    {'&', kSubscriptMinus},
}};

// U+E129 .. U+E12D as the banks' fonts drew them.
constexpr std::array<Follower, 5> kPrivateNumerals{{
    {"\uE129", "(一)"},
    {"\uE12A", "(二)"},
    {"\uE12B", "(三)"},
    {"\uE12C", "(四)"},
    {"\uE12D", "(五)"},
}};

// Every private numeral starts with these bytes.
constexpr std::string_view kPrivateNumeralLead = "\xEE\x84";

// Returns the first entry that rest begins with, so an entry that is a prefix of another would
// have to come after it.
const Follower* followerAt(std::string_view rest, std::span<const Follower> followers) {
    for (const auto& follower : followers)
        if (rest.starts_with(follower.text))
            return &follower;
    return nullptr;
}

// Several rules share a marker, so a miss in one table moves on to the next. An empty rest, as
// after a marker at the very end, matches nothing.
const Follower* markerMatch(char marker, std::string_view rest) {
    for (const auto& rule : kMarkerRules)
        if (rule.marker == marker)
            if (const auto* follower = followerAt(rest, rule.followers))
                return follower;
    return nullptr;
}

// A marker covers just the one follower after it: "x^12" becomes "x¹2", and "x^1^2" becomes "x¹²".
std::string replaceMarkers(const std::string& text) {
    std::string result;
    result.reserve(text.size() + 8);
    std::string_view rest(text);
    while (!rest.empty()) {
        // Text between markers is copied as one run.
        auto marker = std::min(rest.find_first_of("^&"), rest.size());
        result += rest.substr(0, marker);
        rest.remove_prefix(marker);
        if (rest.empty())
            break;
        if (const auto* follower = markerMatch(rest.front(), rest.substr(1))) {
            result += follower->replacement;
            rest.remove_prefix(1 + follower->text.size());
            continue;
        }
        // A marker without a known follower stays as text: "a^b" is unchanged. Dropping this one
        // byte also keeps the loop moving forward.
        result += rest.front();
        rest.remove_prefix(1);
    }
    return result;
}

std::string replacePrivateNumerals(const std::string& text) {
    std::string result;
    result.reserve(text.size() + 4);
    std::string_view rest(text);
    while (!rest.empty()) {
        // Text up to the next possible numeral is copied as one run.
        auto lead = std::min(rest.find(kPrivateNumeralLead), rest.size());
        result += rest.substr(0, lead);
        rest.remove_prefix(lead);
        if (rest.empty())
            break;
        if (const auto* numeral = followerAt(rest, kPrivateNumerals)) {
            result += numeral->replacement;
            rest.remove_prefix(numeral->text.size());
            continue;
        }
        // The lead bytes also begin other characters, such as U+E100. Only the first byte is
        // copied here; the rest follow with the next run, so the character comes through whole.
        result += rest.front();
        rest.remove_prefix(1);
    }
    return result;
}

// The order matters. Tabs go first, so a space behind one is found at the edge; the trailing space
// goes before the newline, so "a\n " becomes "a". The size checks leave at least one character,
// and a lone space is cleared at the end.
void tidySpacing(std::string& text, bool keepTrailingNewline) {
    std::erase(text, '\t');
    if (text.size() > 1 && text.back() == ' ')
        text.pop_back();
    if (text.size() > 1 && text.front() == ' ')
        text.erase(0, 1);
    if (!keepTrailingNewline && text.size() > 1 && text.back() == '\n')
        text.pop_back();
    if (text == " ")
        text.clear();
}

} // namespace

std::string cleanText(std::string_view input, bool keepSpacing, bool keepTrailingNewline) {
    std::string text(input);
    if (text.empty())
        return text;
    // Each replacer builds a new string, so both are skipped when the text holds nothing for them.
    if (text.find_first_of("^&") != std::string::npos)
        text = replaceMarkers(text);
    if (text.find(kPrivateNumeralLead) != std::string::npos)
        text = replacePrivateNumerals(text);
    if (!keepSpacing)
        tidySpacing(text, keepTrailingNewline);
    return text;
}

} // namespace app
