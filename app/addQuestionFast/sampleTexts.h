#pragma once

#include "engine/KeyStore.h"

#include <string>
#include <string_view>

namespace app {

// The stored key of how many blank questions the copied template holds; "0" (never set) means 20.
inline constexpr std::string_view kAddExampleNumberKey = "addExampleNumber";
inline constexpr int kExampleNumberDefault = 20;
inline constexpr int kExampleNumberLeast = 10;
inline constexpr int kExampleNumberMost = 100;
inline constexpr int kExampleNumberStep = 10;

// Three sample questions "題目1" to "題目3" with options "A選項" to "D選項" and the answer A.
std::string sampleText();
// The same three without answer lines, for filling the answers in later one by one.
std::string sampleTextWithoutAnswers();
// `count` numbered questions with empty parts and an empty answer line each.
std::string blankTemplate(int count);

int readExampleNumber(const engine::KeyStore& keys);
// The template size after one arrow press (`steps` -1 or 1), held between 10 and 100 and stored.
int stepExampleNumber(const engine::KeyStore& keys, int current, int steps);

} // namespace app
