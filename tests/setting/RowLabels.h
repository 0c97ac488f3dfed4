#pragma once

#include <string>
#include <vector>

// The settings rows of this edition, in order.
inline const std::vector<std::string> kVeltranoRows = {
    "主題顏色",
    "星星圖示",
    "成就獎勵",
    "黑底模式",
    "隨機順序出題",
    "只顯示 5 年內的題目",
    "自動將答錯的題目加到愛心",
    "答題後自動跳到下一題",
    "隨機選項順序",
    "直接顯示正確答案",
    "隨機試題的題數",
    "更多工具",
};
