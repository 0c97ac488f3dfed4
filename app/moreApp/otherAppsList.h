#pragma once

#include <string_view>

namespace app {

// Our apps, this one among them, in the order the page lists them: the name `A` (also the icon
// "moreApp/<A>.png"), the store ids `iOS` and `Android`, and a short description `D`.
// tools/resgen draws one icon per record from this same text.
inline constexpr std::string_view kOtherAppsList = R"([
{"A": "Veltrano", "iOS": "6470000001", "Android": "app.veltrano.exam", "D": "學測歷屆試題練習，依科目、題型與年份作答，附詳解與錯題收藏。"},
{"A": "Brantoly", "iOS": "6470000002", "Android": "app.veltrano.english", "D": "英文歷屆試題，點一下單字即可查字典，閱讀與克漏字一次練好。"},
{"A": "Corsavin", "iOS": "6470000003", "Android": "app.veltrano.junior", "D": "國中會考題庫，各科分年整理，隨時隨地複習。"},
{"A": "Dremmiton", "iOS": "6470000004", "Android": "app.veltrano.civil", "D": "公職考試選擇題練習，熟悉度星星幫你找出弱點。"},
{"A": "Estravel", "iOS": "6470000005", "Android": "app.veltrano.license", "D": "證照考試題庫，模擬作答並記錄每次成績。"},
{"A": "Fandoral", "iOS": "6470000006", "Android": "app.veltrano.mock", "D": "模擬測驗，依考試配分隨機出題，計時作答。"},
{"A": "Grelvish", "iOS": "6470000007", "Android": "app.veltrano.search", "D": "跨題庫搜尋題目，輸入關鍵字立刻找到相關試題。"},
{"A": "Halvorin", "iOS": "6470000008", "Android": "app.veltrano.nursing", "D": "護理師國考題庫，章節分類練習。"},
{"A": "Imbrecott", "iOS": "6470000009", "Android": "app.veltrano.teacher", "D": "教師檢定歷屆試題與解析。"},
{"A": "Jorvalis", "iOS": "6470000010", "Android": "app.veltrano.toeic", "D": "多益單字與文法練習，每日一測。"},
{"A": "Kestrany", "iOS": "6470000011", "Android": "app.veltrano.words", "D": "英文單字卡，依級數背誦，翻牌記憶。"},
{"A": "Lorimund", "iOS": "6470000012", "Android": "app.veltrano.focus", "D": "番茄鐘專注計時，讀書二十五分鐘，休息五分鐘。"},
{"A": "Mavrelle", "iOS": "6470000013", "Android": "app.veltrano.formula", "D": "數學與自然公式整理，考前快速複習。"},
{"A": "Norvessa", "iOS": "6470000014", "Android": "app.veltrano.poems", "D": "國文課內古文與詩詞，注釋、翻譯一次看。"},
{"A": "Ottrelin", "iOS": "6470000015", "Android": "app.veltrano.planner", "D": "讀書計畫表，排定每日進度並提醒你完成。"}
])";

} // namespace app
