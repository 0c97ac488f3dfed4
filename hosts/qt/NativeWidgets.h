#pragma once

#include "engine/Files.h"
#include "engine/Runtime.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QAbstractButton;
class QMessageBox;
class QProgressBar;
class QPushButton;

namespace qthost {

// Settings Qt needs before the application object exists (web views share GL contexts;
// WebEngine's sandbox cannot start as root, so only then is it switched off).
void prepareNativeWidgets();

// The real controls of the desktop window, kept in line with the engine's models after every
// frame: Qt editors over the boxes of text fields and boxes, non-blocking message boxes for
// alerts, web views (or the system browser), sounds, the clipboard, opened addresses and the
// activity indicator.
class NativeWidgets {
  public:
    NativeWidgets(engine::Runtime& runtime, QWidget& window, engine::ResourceFolder resources,
                  std::function<void()> wake);
    ~NativeWidgets();
    NativeWidgets(const NativeWidgets&) = delete;
    NativeWidgets& operator=(const NativeWidgets&) = delete;

    void sync();
    // The box's button `index` (from 1) of an open alert, once it is shown; nothing otherwise.
    QAbstractButton* alertButton(engine::AlertId alert, int index) const;

  private:
    struct Editor;
    struct Browser;
    struct Player;

    void syncTextInputs();
    // A Qt editor for the input, wired to hand the user's edits to the model.
    std::unique_ptr<Editor> newEditor(const engine::TextInput& input);
    // The input's font, colour, alignment, text and kind of field on its editor.
    void applyLook(Editor& editor);
    void syncAlerts();
    void syncWebViews();
    void syncAudio();
    void syncClipboard();
    void syncSystem();
    QRect pixelBox(const engine::DisplayObject& object) const;
    double pixelsPerUnit() const;

    engine::Runtime& runtime_;
    QWidget& window_;
    engine::ResourceFolder resources_;
    std::function<void()> wake_;
    std::map<std::uintptr_t, std::unique_ptr<Editor>> editors_;
    std::map<std::uintptr_t, std::unique_ptr<Browser>> browsers_;
    struct AlertBox {
        QPointer<QMessageBox> box;
        QList<QPushButton*> buttons; // in the alert's order
    };
    std::map<engine::AlertId, AlertBox> alerts_;
    std::map<engine::ChannelId, std::unique_ptr<Player>> players_;
    QPointer<QProgressBar> activity_;
    // Cut when this goes: the window outlives it and moves its focus as it closes.
    QMetaObject::Connection focusWatch_;
    std::size_t openedUrls_ = 0;
    std::size_t storeRequests_ = 0;
};

} // namespace qthost
