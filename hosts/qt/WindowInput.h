#pragma once

#include "engine/Runtime.h"
#include "hosts/qt/FrameDriver.h"
#include "hosts/qt/NativeWidgets.h"
#include "hosts/qt/Window.h"
#include "hosts/test/InputPath.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QWindow>

namespace qthost {

// The Driver's input as the window system would bring it: mouse presses, moves and releases
// into the window (or an alert's box), keys and typing into the window that has the keyboard.
// Time is real: waiting runs Qt's loop, whose frames run the engine's.
class WindowInput final : public testhost::InputPath {
  public:
    WindowInput(engine::Runtime& runtime, Window& window, NativeWidgets& controls, FrameDriver& frames);

    void touch(engine::TouchPhase phase, double x, double y, int id) override;
    bool pressKey(std::string_view keyName) override;
    bool typeKey(const engine::TextInput& focus, const testhost::TypedKey& key) override;
    bool pressAlertButton(engine::AlertId alert, int index) override;
    bool hasKeyboard() const override;
    void settle() override;
    void wait(double ms) override;

  private:
    void mouse(QWindow* target, QPoint at, QEvent::Type type);
    bool key(int code, const QString& text);

    engine::Runtime& runtime_;
    Window& window_;
    NativeWidgets& controls_;
    FrameDriver& frames_;
    QElapsedTimer clock_; // event timestamps, so double clicks come as from a real mouse
    Qt::MouseButtons buttons_ = Qt::NoButton;
    bool left_ = false;            // the app left on an untaken back key
    QPointer<QWindow> activating_; // asked for the keyboard by a click, until it has it
};

} // namespace qthost
