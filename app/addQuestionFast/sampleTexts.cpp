/*
 * Produces the example and blank texts offered for copying, and keeps the size of the blank one in
 * the key store. Sizes pass through one clamp both when read and when stepped, so callers get 10
 * to 100.
 */
#include "app/addQuestionFast/sampleTexts.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

std::string samples(bool withAnswers) {
    std::string text;
    for (int i = 1; i <= 3; ++i) {
        text += std::to_string(i) + ".題目" + std::to_string(i) + "\n";
        text += "(A)A選項\n(B)B選項\n(C)C選項\n(D)D選項\n";
        if (withAnswers)
            text += "(R)A\n";
    }
    return text;
}

// Limits without rounding: 110 becomes 100, but 25 stays 25 and steps to 35.
int held(int count) {
    return std::clamp(count, kExampleNumberLeast, kExampleNumberMost);
}

} // namespace

std::string sampleText() {
    return samples(true);
}

std::string sampleTextWithoutAnswers() {
    return samples(false);
}

std::string blankTemplate(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + ".\n(A)\n(B)\n(C)\n(D)\n(R)\n";
    return text;
}

int readExampleNumber(const engine::KeyStore& keys) {
    const auto stored = keys.readNumber(kAddExampleNumberKey);
    if (!stored || *stored == 0 || !std::isfinite(*stored))
        return kExampleNumberDefault;
    // Clamped as a double first, because converting a double beyond the range of int is undefined.
    // A stored 5000 becomes 1000 and then 100, -5 becomes 0 and then 10, and 37.9 is cut to 37.
    return held(static_cast<int>(std::clamp(*stored, 0.0, 1000.0)));
}

int stepExampleNumber(const engine::KeyStore& keys, int current, int steps) {
    // At the ends a step changes nothing: 100 + 10 is held at 100, and that value is stored again.
    const int next = held(current + steps * kExampleNumberStep);
    keys.writeKey(kAddExampleNumberKey, next);
    return next;
}

} // namespace app
