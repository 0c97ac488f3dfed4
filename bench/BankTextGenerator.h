#pragma once

#include "bankgen/BankTexts.h"

#include <string>

// bankgen's English text of all kinds, records from year 113 down until the text reaches `bytes`.
inline std::string generatedEnglishText(std::size_t bytes) {
    bankgen::Generator generator(1);
    return bankgen::bankText(bankgen::englishAllKinds(
        generator, [bytes](std::size_t, std::size_t written) { return written >= bytes; }));
}
