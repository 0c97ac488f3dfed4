#pragma once

#include <cstdint>
#include <string>

// A deterministic English bank text of about `bytes` bytes in the shape of the embedded texts:
// records of every kind, newest year first, reading passages shared by runs of records.
inline std::string generatedEnglishText(std::size_t bytes) {
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    auto words = [&](int count) {
        static const char* kWords[] = {"river",          "light",   "student", "morning",
                                       "carefully",      "ancient", "market",  "window",
                                       "\\\"quoted\\\"", "science", "平衡",    "history"};
        std::string text;
        for (int i = 0; i < count; ++i)
            text += std::string(i ? " " : "") + kWords[next() % 12];
        return text;
    };
    std::string text = "[";
    int year = 113;
    int number = 0;
    std::string passage;
    while (text.size() < bytes) {
        // A year's paper: vocabulary, cloze, gap filling, passage structure, then reading.
        if (++number > 50) {
            number = 1;
            --year;
        }
        int type = number <= 10 ? 1 : number <= 20 ? 2 : number <= 30 ? 3 : number <= 34 ? 5 : 4;
        if (type >= 2 && number % 4 == 1)
            passage = words(120);
        std::string id = "e_" + std::to_string(year) + "_" + std::to_string(number);
        text += std::string(text.size() > 1 ? "," : "") + "{\"Z\":" + std::to_string(year) + ",\"N\":\"" +
                id + "\",\"Type\":" + std::to_string(type) + ",\"QQ\":\"" +
                (type >= 2 && number % 4 == 1 ? passage : "") + "\",\"Q\":\"" + words(14) + "\",\"A\":\"" +
                words(3) + "\",\"B\":\"" + words(3) + "\",\"C\":\"" + words(3) + "\",\"D\":\"" + words(3) +
                "\",\"R\":\"" + std::string(1, "ABCD"[next() % 4]) + "\",\"RR\":\"\",\"Link\":\"" +
                words(20) + "\"}";
    }
    return text + "]";
}
