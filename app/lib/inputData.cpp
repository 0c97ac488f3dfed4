/*
 * Builds the exam papers of the chosen subject and bank, one per year. subjectList hands over to
 * the subject's own function, which decodes the bank texts through SubjectLoader, adjusts the
 * records and keeps the bank's kinds of question. applyYearRange then cuts the list to the newest
 * years, and examinationQuestions splits what is left wherever the year changes. Both year steps
 * compare neighbouring records, so they depend on the order in which the texts were joined.
 * Results go out through the returned map and through `ccc`, `dcc` and `rangeNum` in the state.
 */
#include "app/lib/inputData.h"

#include "app/StoredKeys.h"
#include "app/lib/yearCount.h"
#include "app/setting/SettingOptions.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace app {

namespace {

using Record = QuestionRecord;
using Predicate = std::function<bool(const Record&)>;

bool isType(const Record& record, int type) {
    return record.Type == type;
}
// A record without a year does not count as below 111, so it is treated like the newer ones.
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

// Holds references only, so the text source and the console must outlive it. A text that is
// missing or does not decode is reported and gives an empty list, which lets the other years of a
// subject still load.
class SubjectLoader {
  public:
    SubjectLoader(const BankTextSource& texts, const engine::Console& console)
        : texts_(texts), console_(console) {}

    QuestionList decode(std::string_view name, std::optional<int> onlyType = std::nullopt) const {
        auto text = texts_(name);
        if (!text) {
            console_.print("bank text missing: " + std::string(name));
            return {};
        }
        auto list = decodeBankText(*text, onlyType);
        if (!list) {
            console_.print("bank text does not decode: " + std::string(name));
            return {};
        }
        return std::move(*list);
    }

    // Decodes the texts in the given order and joins them newest first: each later text goes
    // in front of the list, keeping its own order.
    QuestionList decodeJoined(std::initializer_list<std::string_view> names,
                              const std::function<void(Record&)>& tidyFirst = {}) const {
        QuestionList joined;
        for (auto name : names) {
            auto list = decode(name);
            // Only the first name, the oldest text, is tidied, and this happens before the join,
            // so the callers' later filters already see the changed Type.
            if (tidyFirst && name == *names.begin())
                for (auto& record : list)
                    tidyFirst(*record);
            // With the names earlier, 112, 113 the list grows from [earlier] to [112, earlier] to
            // [113, 112, earlier].
            list.insert(list.end(), joined.begin(), joined.end());
            joined = std::move(list);
        }
        return joined;
    }

  private:
    const BankTextSource& texts_;
    const engine::Console& console_;
};

void keepOnly(QuestionList& list, const Predicate& keep) {
    std::erase_if(list, [&](const auto& record) { return !keep(*record); });
}

using BankKinds = std::initializer_list<std::pair<std::string_view, std::initializer_list<int>>>;

// Keeps the kinds of question of the bank; an unknown bank name keeps every record.
void keepBank(QuestionList& list, const std::string& bank, BankKinds banks) {
    // The first matching name ends the walk. The capture copies just the handle of the number
    // list; the numbers themselves live until the keepBank call is over, which covers the
    // filtering.
    for (const auto& [name, types] : banks)
        if (bank == name)
            return keepOnly(list, [types = types](const Record& r) {
                return std::any_of(types.begin(), types.end(), [&](int type) { return isType(r, type); });
            });
}

// Written questions show no options.
void dropOptionsOfWritten(QuestionList& list) {
    // A present but empty R marks a written question. An absent R leaves the options alone.
    for (auto& record : list)
        if (record->R && record->R->empty())
            record->A = record->B = record->C = record->D = record->E = std::nullopt;
}

// Year 112 and number "46" with the prefix "society_" give "society_112_46", the form of the keys
// in the table of modifiedFile.cpp. Run it once per list, since a second pass would prefix the
// finished id again.
void prefixIds(QuestionList& list, const std::function<std::string(const Record&)>& prefixOf) {
    for (auto& record : list)
        record->N = prefixOf(*record) + yearText(*record) + "_" + record->N.value_or("");
}

QuestionList chineseList(const SubjectLoader& loader, const std::string& bank) {
    auto list = loader.decodeJoined({"chinese_earlier.json", "chinese_112.json", "chinese_113.json"});
    if (bank == "單選題")
        for (auto& record : list)
            if (isType(*record, 1))
                record->E.reset();
    keepBank(list, bank, {{"單選題", {1}}, {"多選題", {2}}, {"混合題或非選擇題", {3}}});
    if (bank == "混合題或非選擇題")
        for (auto& record : list)
            if (record->E && record->E->empty())
                record->E.reset();
    dropOptionsOfWritten(list);
    prefixIds(list, [](const Record&) { return std::string("cn_"); });
    return list;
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

// The cloze bank has a text of its own; the others share one text and pass their type number to
// the decoder. A bank name outside the table gives an empty list here, while keepBank would keep
// everything. Ids stay as decoded, without the prefix the other subjects add.
QuestionList englishList(const SubjectLoader& loader, const std::string& bank) {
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
        list = loader.decode("english_all.json", kind->second);
    }
    // A passage runs on over the records that follow it.
    if (bank != "詞彙題" && bank != "對話題")
        for (std::size_t i = 1; i < list.size(); ++i)
            if (isBlank(list[i]->QQ))
                list[i]->QQ = list[i - 1]->QQ;
    // In these two banks the options may stand only on the first question of a passage.
    if (bank == "文意選填" || bank == "篇章結構")
        carryOptionsForward(list);
    for (auto& record : list)
        record->RR.reset();
    return list;
}

QuestionList mathList(const SubjectLoader& loader, const std::string& subject, const std::string& bank) {
    bool isA = subject == "數學(A)";
    auto list = isA ? loader.decodeJoined({"mathA_earlier.json", "mathA_112.json", "mathA_113.json"})
                    : loader.decodeJoined({"mathB_111.json", "mathB_112.json", "mathB_113.json"});
    // Type numbers are per subject: 3 is 選填題 here, but 混合題或非選擇題 in chineseList.
    keepBank(list, bank, {{"單選題", {1}}, {"多選題", {2}}, {"選填題", {3}}, {"混合題或非選擇題", {4}}});
    // For 數學(A), number "3" of year 110 becomes "math_110_3" and that of 112 "mathA_112_3"; 數學(B)
    // uses "mathB_" for every year.
    prefixIds(list, [isA](const Record& r) {
        return std::string(!isA ? "mathB_" : isBelow111(r) ? "math_" : "mathA_");
    });
    dropOptionsOfWritten(list);
    return list;
}

QuestionList societyList(const SubjectLoader& loader, const std::string& bank) {
    // The earlier years' papers had one kind of question.
    auto list = loader.decodeJoined(
        {"society_earlier.json", "society_111.json", "society_112.json", "society_113.json"}, [](Record& r) {
            // Must precede keepBank, which selects by Type: the older records all land in 單選題 and
            // none in 混合題.
            if (isBelow111(r))
                r.Type = 1;
        });
    for (auto& record : list)
        record->E.reset();
    keepBank(list, bank, {{"單選題", {1}}, {"混合題", {2}}});
    prefixIds(list, [](const Record&) { return std::string("society_"); });
    dropOptionsOfWritten(list);
    return list;
}

QuestionList scienceList(const SubjectLoader& loader, const std::string& bank) {
    // Before 111 the multiple-choice questions belong to the choice bank.
    auto list = loader.decodeJoined(
        {"science_earlier.json", "science_111.json", "science_112.json", "science_113.json"}, [](Record& r) {
            // Only type 2 is moved, so older records of types 3 and 4 still reach the mixed bank.
            if (isBelow111(r) && isType(r, 2))
                r.Type = 1;
        });
    keepBank(list, bank, {{"選擇題", {1}}, {"多選題", {2}}, {"混合題或非選擇題", {3, 4}}});
    prefixIds(list, [](const Record&) { return std::string("science_"); });
    dropOptionsOfWritten(list);
    // dropOptionsOfWritten stops at E, so an empty F is cleared here, on written and other
    // questions alike.
    for (auto& record : list)
        if (record->F && record->F->empty())
            record->F.reset();
    return list;
}

QuestionList subjectList(const SubjectLoader& loader, const std::string& subject, const std::string& bank) {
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

    SubjectLoader loader(texts, console);
    auto list = applyYearRange(state, keys, subjectList(loader, state.select0, state.select1));

    // Cleared before the row check, so a bad row leaves no entries of an earlier choice. `dcc` and
    // `rangeNum` have already been rebuilt by then.
    state.ccc = {};
    // `select11` counts rows from 1. Testing for less than 1 first keeps a negative number from
    // turning into a huge index in the cast.
    if (state.select11 < 1 || static_cast<std::size_t>(state.select11) > state.bookList.size()) {
        console.print("examinationQuestions: no bank row " + std::to_string(state.select11));
        return papers;
    }
    const std::string code = state.bookList[static_cast<std::size_t>(state.select11 - 1)].P.value_or("");
    papers[code] = {};

    // Points into the map, whose elements stay in place when others are inserted. The first record
    // always opens a paper, so this is set before the first push_back.
    QuestionList* paper = nullptr;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& record = list[i];
        if (i == 0 || record->Z != list[i - 1]->Z) {
            std::string year = yearText(*record);
            std::string key = code + "_" + year;
            // A year met again (a text out of order) joins its paper rather than replacing it.
            if (auto open = papers.find(key); open != papers.end()) {
                paper = &open->second;
            } else {
                console.print(std::to_string(state.ccc.size()) + "vvvv\t" + record->A.value_or(""));
                // One entry per new key, in list order, whereas the returned map is sorted by key.
                state.ccc.push_back(
                    PaperEntry{year + " 年考古題", state.select0, state.select1, key, year + "年 ", {}, {}});
                paper = &papers[key];
            }
        }
        paper->push_back(record);
    }
    console.print("sssssssss10");
    return papers;
}

} // namespace app
