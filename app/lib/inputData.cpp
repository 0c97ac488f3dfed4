#include "app/lib/inputData.h"

#include "app/StoredKeys.h"
#include "app/lib/yearCount.h"
#include "app/records/QuestionFields.h"
#include "app/setting/SettingOptions.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace app {

namespace {

using Record = QuestionRecord;
using Tidy = std::function<void(Record&)>;
using BankKinds = std::initializer_list<std::pair<std::string_view, std::initializer_list<int>>>;

// How a subject makes a bank of its texts, record by record as each is read.
struct BankRule {
    BankRule(const std::string& bank, BankKinds kinds, Tidy tidy, Tidy retypeFirst = {})
        : tidy(std::move(tidy)), retypeFirst(std::move(retypeFirst)) {
        // An unknown bank name keeps every kind.
        for (const auto& [name, types] : kinds)
            if (bank == name)
                this->kinds.assign(types.begin(), types.end());
    }

    // The filter of the first text or of a later one.
    RecordFilter filter(bool firstText) const {
        return [this, firstText](Record& record) {
            if (firstText && retypeFirst)
                retypeFirst(record);
            if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), record.Type) == kinds.end())
                return false;
            tidy(record);
            return true;
        };
    }

    std::vector<std::optional<int>> kinds; // the types the bank keeps; empty, all of them
    Tidy tidy;                             // each record kept
    Tidy retypeFirst;                      // the first text's records, before they are filtered
};

bool isBelow111(const Record& record) {
    return record.Z && *record.Z < 111;
}

std::string yearText(const Record& record) {
    return record.Z ? std::to_string(*record.Z) : std::string();
}

// Absent, empty or the text "null": a field that the record before may fill.
bool isBlank(const Record::Text& text) {
    return !text || text->empty() || *text == "null";
}

class SubjectLoader {
  public:
    SubjectLoader(const BankTextSource& texts, const engine::Console& console)
        : texts_(texts), console_(console) {}

    QuestionList decode(std::string_view name, const RecordFilter& keep = {}) {
        auto text = texts_(name);
        if (!text) {
            console_.print("bank text missing: " + std::string(name));
            lasting_ = false;
            return {};
        }
        read_.emplace_back(std::string(name), text->text);
        lasting_ = lasting_ && text->lasting;
        auto list = decodeBankText(*text, keep);
        if (!list) {
            console_.print("bank text does not decode: " + std::string(name));
            return {};
        }
        return std::move(*list);
    }

    // Decodes the bank's texts in the given order and joins them newest first: each later text
    // goes in front of the list, keeping its own order.
    QuestionList decodeJoined(std::initializer_list<std::string_view> names, const BankRule& rule) {
        const RecordFilter first = rule.filter(true);
        const RecordFilter later = rule.filter(false);
        std::vector<QuestionList> lists;
        std::size_t total = 0;
        for (auto name : names) {
            lists.push_back(decode(name, lists.empty() ? first : later));
            total += lists.back().size();
        }
        QuestionList joined;
        joined.reserve(total);
        for (auto list = lists.rbegin(); list != lists.rend(); ++list)
            joined.insert(joined.end(), std::make_move_iterator(list->begin()),
                          std::make_move_iterator(list->end()));
        return joined;
    }

    // Whether every text read lasts for the run, and which they were.
    bool lasting() const { return lasting_ && !read_.empty(); }
    const std::vector<std::pair<std::string, std::string_view>>& read() const { return read_; }

  private:
    const BankTextSource& texts_;
    const engine::Console& console_;
    std::vector<std::pair<std::string, std::string_view>> read_;
    bool lasting_ = true;
};

// Written questions show no options.
void dropOptionsOfWritten(Record& record) {
    if (record.R && record.R->empty())
        record.A = record.B = record.C = record.D = record.E = std::nullopt;
}

// The id made unique across the subject's texts: "<prefix><year>_<id>".
void prefixId(Record& record, std::string_view prefix) {
    const auto year = questionFields::textOfInteger(record.Z.value_or(0));
    record.N.setJoined({prefix, record.Z ? std::string_view(year) : "", "_", *record.N});
}

QuestionList chineseList(SubjectLoader& loader, const std::string& bank) {
    const bool single = bank == "單選題", mixed = bank == "混合題或非選擇題";
    return loader.decodeJoined({"chinese_earlier.json", "chinese_112.json", "chinese_113.json"},
                               BankRule(bank, {{"單選題", {1}}, {"多選題", {2}}, {"混合題或非選擇題", {3}}},
                                        [single, mixed](Record& r) {
                                            if (single || (mixed && r.E && r.E->empty()))
                                                r.E.reset();
                                            dropOptionsOfWritten(r);
                                            prefixId(r, "cn_");
                                        }));
}

// Each letter from A to S that a record lacks comes from the nearest record before it that has
// one, so the option bank given with a passage serves all of its questions.
void carryOptionsForward(QuestionList& list) {
    // Walking from front to back makes the copies chain: when record 0 has the options and 1 and 2
    // have none, 1 copies from 0 and 2 then copies from 1. A record's own option is kept and is
    // what the following records inherit.
    for (std::size_t i = 1; i < list.size(); ++i)
        for (char letter = Record::kFirstOption; letter <= Record::kLastOption; ++letter) {
            const auto* before = list[i - 1]->option(letter);
            auto* own = list[i]->option(letter);
            if (before && !isBlank(*before) && isBlank(*own))
                *own = *before;
        }
}

QuestionList englishList(SubjectLoader& loader, const std::string& bank) {
    static constexpr std::array<std::pair<std::string_view, int>, 4> kTypeOfBank{
        {{"詞彙題", 1}, {"綜合測驗(克漏字)", 2}, {"閱讀測驗", 4}, {"篇章結構", 5}}};
    QuestionList list;
    if (bank == "文意選填") {
        list = loader.decode("english_cloze.json");
        // "777" stands for the explanation of the record before.
        for (std::size_t i = 1; i < list.size(); ++i)
            if (list[i]->Link == "777")
                list[i]->Link = list[i - 1]->Link;
    } else {
        auto kind = std::find_if(kTypeOfBank.begin(), kTypeOfBank.end(),
                                 [&](const auto& entry) { return entry.first == bank; });
        if (kind == kTypeOfBank.end())
            return {};
        list = loader.decode("english_all.json", recordsOfType(kind->second));
    }
    // A passage runs on over the records that follow it.
    if (bank != "詞彙題" && bank != "對話題")
        for (std::size_t i = 1; i < list.size(); ++i)
            if (isBlank(list[i]->QQ))
                list[i]->QQ = list[i - 1]->QQ;
    if (bank == "文意選填" || bank == "篇章結構")
        carryOptionsForward(list);
    for (auto& record : list)
        record->RR.reset();
    return list;
}

QuestionList mathList(SubjectLoader& loader, const std::string& subject, const std::string& bank) {
    const bool isA = subject == "數學(A)";
    const BankRule rule(bank, {{"單選題", {1}}, {"多選題", {2}}, {"選填題", {3}}, {"混合題或非選擇題", {4}}},
                        [isA](Record& r) {
                            prefixId(r, !isA ? "mathB_" : isBelow111(r) ? "math_" : "mathA_");
                            dropOptionsOfWritten(r);
                        });
    return isA ? loader.decodeJoined({"mathA_earlier.json", "mathA_112.json", "mathA_113.json"}, rule)
               : loader.decodeJoined({"mathB_111.json", "mathB_112.json", "mathB_113.json"}, rule);
}

QuestionList societyList(SubjectLoader& loader, const std::string& bank) {
    return loader.decodeJoined(
        {"society_earlier.json", "society_111.json", "society_112.json", "society_113.json"},
        BankRule(
            bank, {{"單選題", {1}}, {"混合題", {2}}},
            [](Record& r) {
                r.E.reset();
                prefixId(r, "society_");
                dropOptionsOfWritten(r);
            },
            // The earlier years' papers had one kind of question.
            [](Record& r) {
                if (isBelow111(r))
                    r.Type = 1;
            }));
}

QuestionList scienceList(SubjectLoader& loader, const std::string& bank) {
    return loader.decodeJoined(
        {"science_earlier.json", "science_111.json", "science_112.json", "science_113.json"},
        BankRule(
            bank, {{"選擇題", {1}}, {"多選題", {2}}, {"混合題或非選擇題", {3, 4}}},
            [](Record& r) {
                prefixId(r, "science_");
                dropOptionsOfWritten(r);
                if (r.F && r.F->empty())
                    r.F.reset();
            },
            // Before 111 the multiple-choice questions belong to the choice bank.
            [](Record& r) {
                if (isBelow111(r) && r.Type == 2)
                    r.Type = 1;
            }));
}

QuestionList subjectList(SubjectLoader& loader, const std::string& subject, const std::string& bank) {
    if (subject == "國文")
        return chineseList(loader, bank);
    if (subject == "英文")
        return englishList(loader, bank);
    if (subject == "數學(A)" || subject == "數學(B)")
        return mathList(loader, subject, bank);
    if (subject == "社會")
        return societyList(loader, bank);
    if (subject == "自然")
        return scienceList(loader, bank);
    return {};
}

// Whether a text read earlier is still there, the same lasting bytes.
bool stillTheSame(const BankTextSource& texts, const std::pair<std::string, std::string_view>& read) {
    auto now = texts(read.first);
    return now && now->lasting && now->text.data() == read.second.data() &&
           now->text.size() == read.second.size();
}

// The chosen bank's records: those kept from an earlier call while its texts are the same lasting
// ones, else decoded now, and kept when their texts last.
QuestionList bankRecords(AppState& state, const BankTextSource& texts, const engine::Console& console) {
    const std::string key = state.select0 + '\n' + state.select1;
    auto& banks = state.decodedBanks;
    if (auto kept = banks.find(key); kept != banks.end()) {
        const auto& read = kept->second.texts;
        if (std::all_of(read.begin(), read.end(),
                        [&](const auto& text) { return stillTheSame(texts, text); }))
            return kept->second.records;
        banks.erase(kept);
    }
    SubjectLoader loader(texts, console);
    auto records = subjectList(loader, state.select0, state.select1);
    if (loader.lasting())
        banks[key] = DecodedBank{loader.read(), records};
    return records;
}

// Keeps the records of the newest years when the range is on; the years are counted as runs of
// neighbouring records, so a year without questions in this bank does not count.
QuestionList applyYearRange(AppState& state, const engine::KeyStore& keys, QuestionList list) {
    // Read ahead of the switch test because the call also repairs an unset count, which has to
    // happen even with the range off.
    const double years = repairedYearCount(keys);
    state.dcc = {};
    state.rangeNum = 1;
    if (!setting::isOn(keys, setting::kYearRange))
        return list;
    // With 2 years wanted, records of 113, 113, 112, 110 get the run numbers 1, 1, 2, 3 and the
    // first three are kept. The loop goes on past the limit, so `rangeNum` ends as the number of
    // all runs, here 3.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0 && list[i]->Z != list[i - 1]->Z)
            ++state.rangeNum;
        if (state.rangeNum <= years)
            state.dcc.push_back(list[i]);
    }
    return state.dcc;
}

} // namespace

PaperQuestions examinationQuestions(AppState& state, const engine::KeyStore& keys,
                                    const BankTextSource& texts, const engine::Console& console) {
    PaperQuestions papers;
    if (!isEdition(state, Edition::Veltrano))
        return papers;

    auto list = applyYearRange(state, keys, bankRecords(state, texts, console));

    state.ccc = {};
    if (state.select11 < 1 || static_cast<std::size_t>(state.select11) > state.bookList.size()) {
        console.print("examinationQuestions: no bank row " + std::to_string(state.select11));
        return papers;
    }
    const std::string code = state.bookList[static_cast<std::size_t>(state.select11 - 1)].P.value_or("");
    papers[code] = {};

    QuestionList* paper = nullptr;
    std::optional<int> paperYear;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto& record = list[i];
        if (i == 0 || record->Z != paperYear) {
            paperYear = record->Z;
            std::string year = yearText(*record);
            std::string key = code + "_" + year;
            // A year met again (a text out of order) joins its paper rather than replacing it.
            if (auto open = papers.find(key); open != papers.end()) {
                paper = &open->second;
            } else {
                console.print(std::to_string(state.ccc.size()) + "vvvv\t" + record->A.value_or(""));
                state.ccc.push_back(
                    PaperEntry{year + " 年考古題", state.select0, state.select1, key, year + "年 ", {}, {}});
                paper = &papers[key];
            }
        }
        paper->push_back(std::move(record));
    }
    console.print("sssssssss10");
    return papers;
}

} // namespace app
