#include "app/lib/quizlist/PassageBlocks.h"

#include "lib/quizlist/Questions.h"

#include <gtest/gtest.h>

namespace {

// Passages given as one character per question: "-" absent, "_" the empty text.
app::QuestionList withPassages(const std::string& passages) {
    app::QuestionList list;
    for (std::size_t i = 0; i < passages.size(); ++i) {
        auto record = std::make_shared<app::QuestionRecord>();
        record->N = std::to_string(i + 1);
        if (passages[i] == '_')
            record->QQ = "";
        else if (passages[i] != '-')
            record->QQ = std::string(1, passages[i]);
        list.push_back(record);
    }
    return list;
}

// The blocks written as ids, "|" between blocks.
std::string layout(const app::QuestionList& list) {
    std::string text;
    for (const auto& block : app::passageBlocks(list)) {
        if (!text.empty())
            text += '|';
        for (std::size_t i = block.first; i < block.first + block.size; ++i)
            text += *list[i]->N;
    }
    return text;
}

TEST(PassageBlocks, KeepsRunsOnOnePassageTogether) {
    struct Case {
        const char* passages;
        const char* blocks;
    } cases[] = {
        {"XXYY", "12|34"},
        {"_X_", "12|3"},
        {"XXY", "123"}, // the last question's own passage joins the
                        // block before it
        {"XYZ", "123"}, // passages no neighbour shares join the block in progress
        {"--", "1|2"},  // no passage: each stands alone
        {"__X", "1|23"},
        {"XX-YY", "12|3|45"},
        {"XXYXX", "123|45"},
        {"X", "1"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout(withPassages(c.passages)), c.blocks) << c.passages;
}

TEST(PassageBlocks, JoinStopsAfterTheBlockThatPassesTheLimit) {
    auto list = withPassages("AAABBBCCC");
    auto blocks = app::passageBlocks(list);
    std::swap(blocks[0], blocks[2]);
    EXPECT_EQ(idsOf(app::joinBlocks(list, blocks, std::nullopt)),
              (std::vector<std::string>{"7", "8", "9", "4", "5", "6", "1", "2", "3"}));
    EXPECT_EQ(app::joinBlocks(list, blocks, 6).size(), 9u); // reaching the limit is not passing it
    EXPECT_EQ(app::joinBlocks(list, blocks, 5).size(), 6u);
    EXPECT_EQ(app::joinBlocks(list, blocks, 0).size(), 3u);
}

} // namespace
