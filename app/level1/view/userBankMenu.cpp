/*
 * Puts the controls for the custom subject's banks on the paper list and carries out what they
 * offer: creating, editing, uploading and deleting a bank. Editing goes through the shared
 * AppState, which is prepared before the change to the addQuestion scene. An upload passes a
 * check, fetches a share code if the bank has none yet, and only then sends the bank. Deleting
 * asks first and then reloads the list. Answers that arrive later are tied to the life of the
 * view, as the user may have left the list by then.
 */
#include "app/level1/view/userBankMenu.h"

#include "app/level1/UserBankRows.h"
#include "app/level1/view/markPopups.h"
#include "app/level1/view/userBankParts.h"
#include "app/lib/uploadQuiz.h"
#include "app/lib/userBanks.h"
#include "app/lib/view/sceneSteps.h"
#include "app/lib/view/touchAreas.h"
#include "app/lib/view/uploadQuiz.h"

#include <string>

namespace app::userBanks {

namespace {

// Unscaled start of the menu; the offsets below it grow with s. With s = 1 the buttons are centred
// at 155, 205 and 255 and the code line at 305.
constexpr double kMenuTop = 110;
constexpr double kMenuButtonWidth = 120;
constexpr double kMenuButtonHeight = 30; // × s
constexpr std::string_view kTitle = "提示";
constexpr std::string_view kAskDelete = "是否要刪除此試題?";

void tell(AppContext& context, std::string_view message) {
    context.runtime.alerts().show(std::string(kTitle), std::string(message), {"OK"});
}

// Asks the delete question; "YES" runs `remove` and reloads the list.
void askDelete(AppContext& context, const engine::Group& view, std::function<void()> remove) {
    context.runtime.alerts().show(std::string(kTitle), std::string(kAskDelete), {"NO", "YES"},
                                  view.lifetime().wrap([&context, remove](const engine::AlertEvent& answer) {
                                      // Button indexes count from 1, so 2 is "YES"; any other
                                      // answer leaves the bank as it is.
                                      if (answer.index != 2)
                                          return;
                                      // The removal has to come before the reload, so that the
                                      // list is built from the changed tables.
                                      remove();
                                      reloadScene(context, "level1");
                                  }));
}

// The upload once the bank's entry is known to have a code, read again from the list.
void uploadWithCode(AppContext& context, const engine::Group& view, const std::string& bankId) {
    // A bank that is no longer listed and one with an empty code end alike here: the user is asked
    // to try again later and nothing is uploaded.
    const std::string code = ownBankCode(context.tables, bankId).value_or("");
    if (code.empty())
        return tell(context, "請稍後再試。");
    uploadQuiz::upload(context, view, bankId, code);
}

// Asks the bank server's code service for a share code, keeps it in the bank's entry and uploads.
void shareCodeRequest(AppContext& context, const engine::Group& view, const std::string& bankId) {
    context.runtime.system().setActivityIndicator(true);
    const engine::Lifetime life = view.lifetime();
    context.http.request(uploadQuiz::codeRequest(context.config.addresses.bankServer),
                         [&context, view, life, bankId](const engine::HttpReply& reply) {
                             // Comes before every return, so the indicator also stops after an
                             // error or when the view is gone.
                             context.runtime.system().setActivityIndicator(false);
                             if (reply.isError)
                                 return context.print("Network error: " + reply.body);
                             context.print("RESPONSE: " + reply.body);
                             // The context can still print at this point, but the upload needs the
                             // view. A reply that comes after the view has gone is dropped, and
                             // its code is not stored.
                             if (!life.alive())
                                 return;
                             const std::optional<std::string> code =
                                 engine::isSuccessStatus(reply.status)
                                     ? uploadQuiz::shareCodeFromReply(reply.body)
                                     : std::nullopt;
                             // A failed status and a reply without a usable code both end here
                             // without a message; the bank stays without a code, so the next
                             // upload asks for one again.
                             if (!code)
                                 return;
                             // Must come before uploadWithCode, which takes the code from the
                             // bank's entry and not from this reply.
                             setShareCode(context.tables, bankId, *code);
                             uploadWithCode(context, view, bankId);
                         });
}

// A refusal from the precheck is shown and ends the upload. After that, no value from ownBankCode
// ends it silently, an empty code first requests one, and a filled code goes straight to the
// upload.
void uploadBank(AppContext& context, const engine::Group& view, const std::string& bankId) {
    if (auto refusal = uploadPrecheck(context.tables, bankId))
        return tell(context, *refusal);
    const std::optional<std::string> code = ownBankCode(context.tables, bankId);
    if (!code)
        return;
    if (code->empty())
        return shareCodeRequest(context, view, bankId);
    uploadWithCode(context, view, bankId);
}

} // namespace

void addNewBankButton(AppContext& context, const engine::Group& view, RowTapLock lock) {
    const AppState& state = context.state;
    engine::ButtonOptions options;
    options.x = 298;
    options.y = state.topBgY0 + state.topBgY / 2;
    options.width = 44;
    options.height = state.topBgY - 1;
    options.shape = engine::ButtonShape::rect;
    options.fillColor = engine::Color::grey(1, 0.01);
    options.fillColorOver = engine::Color::grey(0.5, 0.3);
    options.label = "+";
    options.fontSize = 18;
    options.labelColor = options.labelColorOver = engine::Color::grey(1);
    options.onRelease = [&context, view, lock](const engine::ButtonEvent&) {
        AppState& state = context.state;
        if (listsOwnBanks(state)) {
            // The editor starts from an empty quiz, and the cleared addQuestionPath marks the bank
            // as new; openBankMenu stores an existing bank's id there instead.
            state.quizArray = {};
            state.nowNum = 0;
            state.addQuestionPath.reset();
            return context.runtime.scenes().gotoScene("addQuestion");
        }
        // Locks the rows before the dialog covers them. The dialog is given the same lock, as
        // nothing in this handler releases it.
        lock(true);
        openCodeEntryDialog(context, view, lock);
    };
    engine::newButton(context.runtime, view, options);
}

void addBankEditButton(AppContext& context, const engine::Group& row, double rowHeight,
                       const engine::Group& view, const PaperEntry& bank, RowTapLock lock) {
    engine::ButtonOptions options;
    options.x = 296;
    options.y = rowHeight / 2;
    options.width = 48;
    options.height = rowHeight;
    options.shape = engine::ButtonShape::rect;
    // Clear at rest: the faint button face shows as a grey box on the dark theme.
    options.fillColor = options.fillColorOver = engine::Color{1, 1, 1, 0};
    options.overFile = "image/no1.png";
    // The bank is copied into the handler, because the press comes long after the reference passed
    // in may have ended. The menu opens over the view and not inside the row.
    options.onRelease = [&context, view, bank, lock](const engine::ButtonEvent&) {
        openBankMenu(context, view, bank, lock);
    };
    // The low alpha applies to the whole button, so the pressed image shows only as a faint tint.
    // The icon is a separate object drawn afterwards and keeps its own 0.9.
    engine::newButton(context.runtime, row, options).setAlpha(0.11);

    engine::DisplayObject icon =
        context.runtime.display().newImage(row, "images/edit.png", 25, 25 * context.s());
    icon.setPosition(296, rowHeight / 2);
    icon.setAlpha(0.9);
}

void openBankMenu(AppContext& context, const engine::Group& view, const PaperEntry& bank, RowTapLock lock) {
    const std::string bankId = bank.path.value_or("");
    lock(true);
    // The release is arranged right at the opening, so neither the menu's buttons nor its backdrop
    // have to deal with the lock.
    releaseRowTapLockLater(context, view, lock);
    // Set on opening and not only when editing is chosen, so it stays in the state after the menu
    // is closed, until another menu or the "+" replaces it.
    context.state.addQuestionPath = bankId;

    auto& display = context.runtime.display();
    const double s = context.s();
    engine::Group menu = display.newGroup(view);
    addBackdrop(context, menu, engine::Color::grey(0.1, 0.82), [menu] { menu.removeSelf(); });

    whiteButton(context, menu, "修改試題", 160, kMenuTop + 45 * s, kMenuButtonWidth, kMenuButtonHeight * s,
                [&context] {
                    context.state.quizArray = {};
                    context.state.nowNum = 0;
                    context.runtime.scenes().gotoScene("addQuestion");
                });
    whiteButton(context, menu, "上傳試題", 160, kMenuTop + 95 * s, kMenuButtonWidth, kMenuButtonHeight * s,
                [&context, view, bankId] { uploadBank(context, view, bankId); });
    whiteButton(context, menu, "刪除試題", 160, kMenuTop + 145 * s, kMenuButtonWidth, kMenuButtonHeight * s,
                [&context, view, bankId] {
                    // The bank id is copied twice, into the press handler and into the action
                    // after "YES", since each runs when the scope around it has already ended.
                    askDelete(context, view, [&context, bankId] {
                        deleteUserBank(context.tables, context.documents, context.runtime.console(), bankId);
                    });
                });

    const std::string code = ownBankCode(context.tables, bankId).value_or("");
    // A bank that was never given a code shows no code line. Because of this early return,
    // anything added for all banks belongs above it.
    if (code.empty())
        return;
    engine::TextOptions line;
    line.text = shareCodeLine(code);
    line.x = 160;
    line.y = kMenuTop + 195 * s;
    line.fontSize = 13;
    display.newText(menu, line).setFillColor(engine::Color::grey(0.9));
}

// The button takes exactly the place of the star popup's reset, 370 with s = 1, so in a popup
// opened with hasStars it would lie over that reset. The code line is 35 higher, at 335, just
// under the help box that ends at 328.
void addDownloadedBankDelete(AppContext& context, const engine::Group& popup, const engine::Group& view,
                             const std::string& code) {
    const double resetY = markPopups::starResetY(context);
    // An empty code leaves out only the line; the delete button is added either way.
    if (!code.empty()) {
        engine::TextOptions line;
        line.text = shareCodeLine(code);
        line.x = 160;
        line.y = resetY - 35;
        line.fontSize = 13;
        context.runtime.display().newText(popup, line).setFillColor(engine::Color::grey(0.9));
    }
    markPopups::addRoundButton(context, popup, "刪除試題", resetY, [&context, view, code] {
        askDelete(context, view, [&context, code] {
            uploadQuiz::deleteDownloadedBank(context.tables, context.documents, context.runtime.console(),
                                             code);
        });
    });
}

} // namespace app::userBanks
