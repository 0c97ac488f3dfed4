#pragma once

// Full-size bank texts in the shape of the ones in data/banks/, for benchmarks: `bankgen` writes them
// to files, the benchmarks build them in memory. The generator draws only raw std::mt19937 values,
// whose sequence the standard fixes, so the same seed gives the same bytes on every machine.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace bankgen {

using Record = nlohmann::ordered_json;

inline constexpr int kEnglishRecords = 1157;
inline constexpr int kSocietyRecords = 3000;
inline constexpr int kSocietyNewestYear = 110;
inline constexpr int kSocietyOldestYear = 100;

inline const std::vector<std::string> kEnglishWords = {
    "people",    "city",     "river",    "market",  "school",    "teacher",   "student", "history",
    "music",     "science",  "forest",   "ocean",   "village",   "family",    "friend",  "journey",
    "festival",  "library",  "language", "culture", "energy",    "climate",   "garden",  "kitchen",
    "bridge",    "island",   "mountain", "picture", "window",    "morning",   "evening", "question",
    "answer",    "problem",  "solution", "change",  "habit",     "health",    "memory",  "future",
    "tradition", "computer", "travel",   "weather", "community", "discover",  "protect", "improve",
    "remember",  "explain",  "believe",  "create",  "imagine",   "collect",   "support", "develop",
    "reduce",    "prepare",  "describe", "quickly", "slowly",    "carefully", "finally", "often",
    "usually",   "rarely",   "bright",   "quiet",   "ancient",   "modern",    "simple",  "curious",
    "important", "popular",  "useful",   "careful", "local",     "global",    "natural", "friendly",
    "different"};

inline const std::vector<std::string> kSocietyTerms = {
    "供給", "需求", "價格", "市場", "政府", "人民", "憲法", "法律", "選舉", "政黨", "地形", "氣候",   "河川",
    "季風", "板塊", "人口", "都市", "鄉村", "產業", "貿易", "關稅", "貨幣", "利率", "通膨", "就業",   "教育",
    "文化", "宗教", "殖民", "帝國", "革命", "改革", "條約", "移民", "港口", "農業", "工業", "服務業", "資源",
    "環境", "永續", "社區", "權利", "義務", "法院", "契約", "稅收", "預算", "媒體", "網路"};

inline const std::vector<std::string> kSocietyLinks = {"是",   "影響", "造成", "促進",
                                                       "限制", "取代", "反映", "屬於"};

class Generator {
  public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    // A whole number from 0 to count - 1.
    std::size_t below(std::size_t count) { return static_cast<std::size_t>(random_() % count); }

    const std::string& pick(const std::vector<std::string>& words) { return words[below(words.size())]; }

    std::string englishSentence() {
        std::size_t length = 8 + below(9);
        std::string sentence;
        for (std::size_t i = 0; i < length; ++i) {
            std::string word = pick(kEnglishWords);
            if (i == 0)
                word[0] = static_cast<char>(word[0] - 'a' + 'A');
            sentence += (i == 0 ? "" : " ") + word;
        }
        return sentence + ".";
    }

    // Now and then a sentence in quotation marks, as passages quote people.
    std::string englishText(std::size_t sentences) {
        std::string text;
        for (std::size_t i = 0; i < sentences; ++i) {
            std::string sentence = englishSentence();
            if (below(8) == 0)
                sentence = "\"" + sentence + "\"";
            text += (i == 0 ? "" : " ") + sentence;
        }
        return text;
    }

    // A passage with numbered blanks placed between its sentences.
    std::string englishPassage(std::size_t sentences, int firstBlank, int blanks) {
        std::string text;
        int blank = firstBlank;
        std::size_t every = sentences / static_cast<std::size_t>(blanks);
        for (std::size_t i = 0; i < sentences; ++i) {
            text += (i == 0 ? "" : " ") + englishSentence();
            if (blank < firstBlank + blanks && (i + 1) % every == 0)
                text += " __(" + std::to_string(blank++) + ")__";
        }
        return text;
    }

    std::string chineseSentence() {
        std::string sentence;
        std::size_t clauses = 2 + below(3);
        for (std::size_t i = 0; i < clauses; ++i) {
            sentence += pick(kSocietyTerms) + pick(kSocietyLinks) + pick(kSocietyTerms);
            sentence += i + 1 == clauses ? "。" : "，";
        }
        return sentence;
    }

    // The letters A.. of `count` options in a random order.
    std::string shuffledLetters(std::size_t count) {
        std::string letters;
        for (std::size_t i = 0; i < count; ++i)
            letters += static_cast<char>('A' + i);
        for (std::size_t i = count; i > 1; --i)
            std::swap(letters[i - 1], letters[below(i)]);
        return letters;
    }

  private:
    std::mt19937 random_;
};

inline Record record(int year, const nlohmann::json& id, const std::string& passage,
                     const std::string& question) {
    Record r;
    r["Z"] = year;
    r["N"] = id;
    r["QQ"] = passage;
    r["Q"] = question;
    return r;
}

inline void finish(Record& r, const std::string& answer, int type, const std::string& link) {
    r["R"] = answer;
    r["RR"] = "";
    r["Type"] = type;
    if (!link.empty())
        r["Link"] = link;
}

inline std::string letter(std::size_t index) {
    return std::string(1, static_cast<char>('A' + index));
}

// One year's English paper of the text of all kinds: 詞彙題, 綜合測驗, 篇章結構 and 閱讀測驗 (Types 1,
// 2, 5, 4), ids "en_<year>_<n>", a passage on the first record of its group only.
inline std::vector<Record> englishPaper(Generator& gen, int year) {
    std::vector<Record> paper;
    auto id = [year](int n) { return "en_" + std::to_string(year) + "_" + std::to_string(n); };
    auto choice = [&](Record r, int type) {
        for (std::size_t i = 0; i < 4; ++i)
            r[letter(i)] = gen.englishText(1).substr(0, 20 + gen.below(40));
        finish(r, letter(gen.below(4)), type, gen.below(3) == 0 ? "" : "解析：" + gen.englishSentence());
        return r;
    };
    for (int n = 1; n <= 10; ++n)
        paper.push_back(choice(record(year, id(n), "", gen.englishSentence() + " ______"), 1));
    for (int group = 0; group < 2; ++group) {
        int first = 11 + group * 5;
        std::string text = gen.englishPassage(18, first, 5);
        for (int n = first; n < first + 5; ++n)
            paper.push_back(
                choice(record(year, id(n), n == first ? text : "", "(" + std::to_string(n) + ")為"), 2));
    }
    // Five sentences on the first record serve four blanks, each a different one, not in their order.
    std::string answers = gen.shuffledLetters(5).substr(0, 4);
    if (std::is_sorted(answers.begin(), answers.end()))
        std::swap(answers[0], answers[1]);
    std::string order = gen.englishPassage(12, 31, 4);
    for (int n = 31; n <= 34; ++n) {
        Record r = record(year, id(n), n == 31 ? order : "", "(" + std::to_string(n) + ")為");
        if (n == 31)
            for (std::size_t i = 0; i < 5; ++i)
                r[letter(i)] = gen.englishSentence();
        finish(r, std::string(1, answers[static_cast<std::size_t>(n - 31)]), 5, "");
        paper.push_back(r);
    }
    for (int group = 0; group < 4; ++group) {
        std::string text = gen.englishText(38);
        for (int k = 0; k < 4; ++k) {
            int n = 35 + group * 4 + k;
            paper.push_back(choice(record(year, id(n), k == 0 ? text : "", gen.englishSentence()), 4));
        }
    }
    return paper;
}

// English papers from year 113 down until `enough` says so, given the records and the bytes of the
// text so far; the last paper may be cut short.
inline std::vector<Record> englishAllKinds(Generator& gen,
                                           const std::function<bool(std::size_t, std::size_t)>& enough) {
    std::vector<Record> records;
    std::size_t bytes = 0;
    for (int year = 113; !enough(records.size(), bytes); --year)
        for (Record& r : englishPaper(gen, year)) {
            if (enough(records.size(), bytes))
                break;
            bytes += r.dump().size() + 2;
            records.push_back(std::move(r));
        }
    return records;
}

// 3,000 records of 社會 years 110 down to 100 (Types 1 and 2), with shared passages, written questions
// and a share of questions repeated word for word across years, so that borrowed explanations have
// lenders. More records grow the bank by earlier years of about as many records each.
inline std::vector<Record> societyEarlier(Generator& gen, int total = kSocietyRecords) {
    std::vector<Record> records;
    std::vector<Record> earlier; // questions that a later year may repeat word for word
    constexpr int kYears = kSocietyNewestYear - kSocietyOldestYear + 1;
    const int years = std::max(kYears, (total * kYears + kSocietyRecords - 1) / kSocietyRecords);
    for (int y = 0; y < years; ++y) {
        int year = kSocietyNewestYear - y;
        int count = total / years + (y < total % years ? 1 : 0);
        std::string passage;
        for (int n = 1; n <= count; ++n) {
            // Groups of three share a passage now and then.
            if (n % 3 == 1)
                passage = gen.below(4) == 0 ? "資料：" + gen.chineseSentence() + gen.chineseSentence() : "";
            if (!earlier.empty() && gen.below(10) == 0) {
                Record repeat = earlier[gen.below(earlier.size())];
                repeat["Z"] = year;
                repeat["N"] = n;
                repeat.erase("Link");
                records.push_back(repeat);
                continue;
            }
            Record r = record(year, n, passage, gen.chineseSentence() + "下列何者正確？");
            for (std::size_t i = 0; i < 4; ++i)
                r[letter(i)] = gen.chineseSentence();
            bool written = gen.below(20) == 0;
            int type = gen.below(8) == 0 ? 2 : 1;
            finish(r, written ? "" : letter(gen.below(4)), type,
                   gen.below(4) == 0 ? "" : gen.chineseSentence());
            if (written)
                r["RR"] = gen.chineseSentence() + gen.chineseSentence();
            if (r.contains("Link"))
                earlier.push_back(r);
            records.push_back(r);
        }
    }
    return records;
}

// A bank text as data/banks/ holds one: a JSON array, one record a line.
inline std::string bankText(const std::vector<Record>& records) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < records.size(); ++i)
        text += records[i].dump() + (i + 1 < records.size() ? ",\n" : "\n");
    return text + "]\n";
}

} // namespace bankgen
