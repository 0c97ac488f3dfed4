#include "app/lib/modifiedFile.h"

#include <string_view>

namespace app::modifiedFile {

namespace {

// "cn_9999_1" names a year no bank holds: it keeps the table's shape in use and matches nothing.
// The two 社會 questions of 112 share one passage that the bank printed with a line missing.
constexpr std::string_view kCorrections = R"json({
  "cn_9999_1": {"QQ": "123", "R": "#"},
  "society_112_46": {"QQ": "河口小鎮的居民世代以捕撈鰻苗為業。近二十年來，上游興建攔河堰，河道輸沙量減少，河口沙洲逐年後退，鹹水沿河道上溯，沿岸農田的井水開始變鹹。鎮公所於是推動「里海計畫」：一方面劃設禁捕區，限定每年的捕撈期與漁具；另一方面輔導漁民轉作生態導覽，並與上游的水利單位協商，在枯水期增加放流量。計畫實施後，禁捕區內的魚類種類明顯回升，觀光收入也逐年增加；但部分老漁民認為，捕撈期縮短使家計更加困難，且導覽工作多由返鄉青年承接，他們難以轉業。鎮民大會上，支持與反對的意見相持不下，鎮長最後決定委託大學團隊進行為期三年的追蹤調查，再行檢討計畫內容。"},
  "society_112_47": {"QQ": "河口小鎮的居民世代以捕撈鰻苗為業。近二十年來，上游興建攔河堰，河道輸沙量減少，河口沙洲逐年後退，鹹水沿河道上溯，沿岸農田的井水開始變鹹。鎮公所於是推動「里海計畫」：一方面劃設禁捕區，限定每年的捕撈期與漁具；另一方面輔導漁民轉作生態導覽，並與上游的水利單位協商，在枯水期增加放流量。計畫實施後，禁捕區內的魚類種類明顯回升，觀光收入也逐年增加；但部分老漁民認為，捕撈期縮短使家計更加困難，且導覽工作多由返鄉青年承接，他們難以轉業。鎮民大會上，支持與反對的意見相持不下，鎮長最後決定委託大學團隊進行為期三年的追蹤調查，再行檢討計畫內容。"}
})json";

} // namespace

engine::Json mainInfo() {
    return engine::Json::parse(kCorrections);
}

} // namespace app::modifiedFile
