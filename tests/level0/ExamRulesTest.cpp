/*
 * Checks the rules behind the exam cards and the promotion without showing a scene: which banks a
 * subject lists, how long a progress bar is, when the promotion is on and at which counts it
 * shows. Most are tables of inputs and expected results. Only the promotion count uses a key store
 * in a temporary folder, since it must last between calls. The last test reads the records of two
 * editions.
 */
#include "app/StoredKeys.h"
#include "app/config/EditionRecord.h"
#include "app/level0/ExamCards.h"
#include "app/level0/Promotion.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;
namespace keys = app::keys;

app::BankEntry exam(std::string subject, std::string name, std::string tag = {}) {
    app::BankEntry entry;
    entry.B = std::move(subject);
    entry.C = std::move(name);
    // An empty tag leaves T unset, so a bank without a tag differs from one whose tag is an empty
    // text.
    if (!tag.empty())
        entry.T = std::move(tag);
    return entry;
}

std::vector<std::string> namesOf(const app::BankList& banks) {
    std::vector<std::string> names;
    // C may be unset; such a bank gives an empty name and keeps its place in the list.
    for (const auto& bank : banks)
        names.push_back(bank.C.value_or(""));
    return names;
}

TEST(ExamBookList, TwoOfASubjectFiveForQuillomarTheCustomSubjectByItsBanks) {
    const app::BankList banks = {
        exam("", "113 國文", "國文"),     exam("", "113 英文", "英文"),     exam("", "112 國文", "國文"),
        exam("", "111 國文", "國文"),     exam("", "110 國文", "國文"),     exam("", "109 國文", "國文"),
        exam("自訂題庫", "我下載的試題"), exam("自訂題庫", "我下載的試題"), exam("自訂題庫", "我製作的試題"),
    };
    struct Case {
        std::string subject;
        std::vector<std::string> names;
    };
    // The expected names follow the order of the bank list, with the limit reached from the front.
    const Case cases[] = {
        {"國文", {"113 國文", "112 國文"}}, // five tagged, the first two listed
        {"英文", {"113 英文"}},
        {"Quillomar", {"113 國文", "113 英文", "112 國文", "111 國文", "110 國文"}}, // whatever the tag
        {"自訂題庫", {"我下載的試題", "我製作的試題"}}, // by subject in `B`, a repeat passed over
        {"社會", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(namesOf(app::examBookList(banks, c.subject)), c.names) << c.subject;

    // With only three banks the limit of five is not reached and all are listed.
    const app::BankList few(banks.begin(), banks.begin() + 3);
    EXPECT_EQ(app::examBookList(few, "Quillomar").size(), 3u);
}

TEST(ExamBookList, CardsOfEverySubjectReadTheStarFileOfTheirPosition) {
    EXPECT_EQ(app::examStarFile(1), "1_starCount.json");
    EXPECT_EQ(app::examStarFile(2), "2_starCount.json");
}

TEST(ExamBar, SmallProgressShowsAStubOthersTheirShare) {
    struct Case {
        int percent;
        int length;
        bool stub;
    };
    // Any progress from 1 to 8 gets a stub of 20, and from 9 on the length is the percentage
    // itself, so 9 is drawn shorter than 8. Values outside 0 to 100 are held at the ends.
    for (const auto& c : {Case{0, 0, false}, Case{1, 20, true}, Case{5, 20, true}, Case{8, 20, true},
                          Case{9, 9, false}, Case{37, 37, false}, Case{100, 100, false},
                          // A star file holding more stars than possible, or fewer than none.
                          Case{150, 100, false}, Case{-3, 0, false}}) {
        const app::ExamBar bar = app::examBar(c.percent);
        EXPECT_EQ(bar.length, c.length) << c.percent;
        EXPECT_EQ(bar.stub, c.stub) << c.percent;
    }
}

TEST(Promotion, SwitchedOnByACoopEntryWithAText) {
    struct Case {
        const char* corrections;
        bool on;
    };
    // The switch needs an object with a "coop" object whose "QQ" is a text. An empty text is
    // enough, but null, a bare text for "coop" or a list around it all is not.
    for (const auto& c : {Case{R"({})", false}, Case{R"({"A_1": {"QQ": "x"}})", false},
                          Case{R"({"coop": {}})", false}, Case{R"({"coop": {"QQ": null}})", false},
                          Case{R"({"coop": "QQ"})", false}, Case{R"([{"coop": {"QQ": "x"}}])", false},
                          Case{R"({"coop": {"QQ": ""}})", true}, Case{R"({"coop": {"QQ": "新App"}})", true}})
        EXPECT_EQ(app::promotionSwitchedOn(Json::parse(c.corrections)), c.on) << c.corrections;
}

TEST(Promotion, CountsOnlyWhileSwitchedOnAndShowsAtThreeCounts) {
    TempFolder folder;
    engine::DocumentsFolder documents(folder.path());
    engine::KeyStore store(documents);
    const Json on = Json::parse(R"({"coop": {"QQ": "x"}})");

    // While off there is no count at all, which differs from a count of 0.
    EXPECT_EQ(app::countPromotedBuild(store, Json::object()), std::nullopt);
    EXPECT_FALSE(documents.exists(keys::kOpenTimes1)) << "nothing written while off";

    store.writeKey(keys::kOpenTimes1, 49);
    EXPECT_EQ(app::countPromotedBuild(store, on), 50);
    EXPECT_EQ(store.readKey(keys::kOpenTimes1), "50");
    // A stored value that is no number counts as 0, so the next count is 1.
    store.writeKey(keys::kOpenTimes1, "abc");
    EXPECT_EQ(app::countPromotedBuild(store, on), 1);

    std::vector<int> shown;
    // Going up to 600 shows that nothing follows 250, not just that the three counts are hit.
    for (int count = 1; count <= 600; ++count)
        if (app::showsPromotion(count))
            shown.push_back(count);
    EXPECT_EQ(shown, (std::vector<int>{50, 150, 250}));
    // The bonus has to carry a count of 50 past the later showings too: adding 100 or 200 would
    // land on 150 or 250.
    EXPECT_FALSE(app::showsPromotion(50 + app::kPromotionFollowedBonus));
}

TEST(EditionRecord, CorsavinListsItsBanksBySubjectTag) {
    const app::EditionRecord record = app::editionRecordOf(app::Edition::Corsavin);
    EXPECT_FALSE(record.financialMode);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(record.input_level0ccc.empty());
    for (const auto& bank : record.input_level0ccc)
        EXPECT_EQ(bank.T, bank.B);
    EXPECT_TRUE(app::editionRecordOf(app::Edition::Veltrano).financialMode);
    EXPECT_FALSE(app::editionRecordOf(app::Edition::Veltrano).input_level0ccc[0].T);
}

} // namespace
