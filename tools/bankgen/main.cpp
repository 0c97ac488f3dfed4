// bankgen: writes full-size bank texts, in the shape of the ones in data/banks/, for benchmarks.
//
// Usage: bankgen OUTPUT_FOLDER [SEED [TIMES]]
//
// Writes into OUTPUT_FOLDER (created when missing):
//   english_all.json      1,157 records (about 1 MB): 詞彙題, 綜合測驗, 篇章結構 and 閱讀測驗 (Types 1, 2, 5,
//                         4), years 113 down, finished ids "en_<year>_<n>", passages on the first record of a
//                         group only
//   society_earlier.json  3,000 records of years 110 down to 100 (Types 1 and 2), with shared passages,
//                         written questions and a share of questions repeated across years; TIMES (default
//                         1) times as many, running on to earlier years
// The same SEED (default 1) gives the same bytes on every machine.

#include "BankTexts.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

bool writeText(const std::filesystem::path& path, const std::vector<bankgen::Record>& records) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bankgen::bankText(records);
    out.close();
    if (!out) {
        std::cerr << "bankgen: cannot write " << path.string() << "\n";
        return false;
    }
    std::cout << path.string() << ": " << records.size() << " records\n";
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: bankgen OUTPUT_FOLDER [SEED [TIMES]]\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::uint32_t seed = 1;
    int times = 1;
    try {
        if (argc >= 3)
            seed = static_cast<std::uint32_t>(std::stoul(argv[2]));
        if (argc == 4)
            times = std::stoi(argv[3]);
    } catch (const std::exception&) {
        std::cerr << "bankgen: the seed and the times must be whole numbers\n";
        return 2;
    }
    if (times < 1 || times > 1000) {
        std::cerr << "bankgen: the times run from 1 to 1000\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "bankgen: cannot create " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    bankgen::Generator english(seed);
    bankgen::Generator society(seed + 1);
    auto fullSize = [](std::size_t records, std::size_t) { return records >= bankgen::kEnglishRecords; };
    bool ok = writeText(folder / "english_all.json", bankgen::englishAllKinds(english, fullSize));
    ok = writeText(folder / "society_earlier.json",
                   bankgen::societyEarlier(society, bankgen::kSocietyRecords * times)) &&
         ok;
    return ok ? 0 : 1;
}
