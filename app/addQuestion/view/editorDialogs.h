#pragma once

#include "app/view/AppContext.h"
#include "engine/display/DisplayObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace app {

// The editor's text dialog over a dim backdrop that keeps every touch: "請輸入" + the field's
// label, a multi-line box holding `text` with the keyboard, "返回" and "確定". "確定" hands the
// text to onConfirm, which keeps the dialog open by returning false. The panel slides up as it
// opens.
void fieldDialog(AppContext& context, const engine::Group& parent, std::string_view title, std::string text,
                 std::function<bool(const std::string&)> onConfirm);

// The quick edit's dialog: the field dialog titled "請輸入題目" over an opaque dark backdrop, with
// the computer button at the panel's top right, which runs onBulk (the dialog stays until then).
void quickEditDialog(AppContext& context, const engine::Group& parent, std::string text,
                     std::function<bool(const std::string&)> onConfirm, std::function<void()> onBulk);

// The answer picker, opened in place: "(A)" to "(D)" and "(送分)"; a tap on the backdrop closes it.
void answerPicker(AppContext& context, const engine::Group& parent,
                  std::function<void(std::string_view)> onChoose);

// The title dialog: "提示", "請輸入新名稱", an empty one-line field and "送出", which hands the
// text to onSend (false keeps the dialog open); a tap on the backdrop closes it.
void titleDialog(AppContext& context, const engine::Group& parent,
                 std::function<bool(const std::string&)> onSend);

} // namespace app
