#pragma once

#include "app/records/PaperEntry.h"
#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"

#include <functional>

// The controls of the custom subject's bank rows in the paper list: the title bar's "+", a
// row's edit button, the menu of an own bank and the code dialog of the downloaded banks.
namespace app::userBanks {

// Sets or clears the list's row lock.
using RowTapLock = std::function<void(bool locked)>;

// "+" in the title bar of `view`: a new own bank in the editor, or the code dialog.
void addNewBankButton(AppContext& context, const engine::Group& view, RowTapLock lock);

// The edit button at the right of an own bank's row; it opens the bank menu over `view`.
void addBankEditButton(AppContext& context, const engine::Group& row, double rowHeight,
                       const engine::Group& view, const PaperEntry& bank, RowTapLock lock);

// "修改試題", "上傳試題" and "刪除試題" of an own bank, over `view`.
void openBankMenu(AppContext& context, const engine::Group& view, const PaperEntry& bank, RowTapLock lock);

// "請輸入試題代碼": a code of 5 to 8 bytes goes to the download.
void openCodeEntryDialog(AppContext& context, const engine::Group& view, RowTapLock lock);

// The code of a downloaded bank and its "刪除試題" in the bank row's star popup, over the place of
// the popup's reset; the delete asks first and reloads the list.
void addDownloadedBankDelete(AppContext& context, const engine::Group& popup, const engine::Group& view,
                             const std::string& code);

} // namespace app::userBanks
