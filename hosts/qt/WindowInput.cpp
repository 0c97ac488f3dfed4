#include "hosts/qt/WindowInput.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <cmath>

namespace qthost {

namespace {

// Input that sets nothing going still ends within this; a frame that never comes is a hang.
constexpr int kSettleLimitMs = 5000;
// How long a closing alert box may take to hand the keyboard on.
constexpr int kHandOverLimitMs = 1000;

// Runs Qt's loop until `done` holds or the time is up, sleeping while no event comes.
template <typename Done> void runEventsUntil(Done done, int limitMs) {
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer guard; // wakes the wait below even when no event is due
    guard.start(20);
    while (!done() && elapsed.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

Qt::Key keyOf(const std::string& character) {
    if (character.size() != 1) {
        return Qt::Key_unknown; // not on a plain keyboard: the text carries it
    }
    const auto c = static_cast<unsigned char>(character[0]);
    return Qt::Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

} // namespace

WindowInput::WindowInput(engine::Runtime& runtime, Window& window, NativeWidgets& controls,
                         FrameDriver& frames)
    : runtime_(runtime), window_(window), controls_(controls), frames_(frames) {
    clock_.start();
    window_.setOnLeave([this] { left_ = true; });
}

void WindowInput::mouse(QWindow* target, QPoint at, QEvent::Type type) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    if (type == QEvent::MouseButtonPress) {
        buttons_ |= Qt::LeftButton;
        // A click into a window that lacks the keyboard asks for it, as the platform does on a
        // real press; settle() waits for it to arrive.
        if (QGuiApplication::focusWindow() != target) {
            target->requestActivate();
            activating_ = target;
        }
    } else if (type == QEvent::MouseButtonRelease) {
        buttons_ &= ~Qt::LeftButton;
    }
    // Through the window system's entry, as a real mouse: modal boxes block, widgets under the
    // point get it, two quick presses make a double click.
    qt_handleMouseEvent(target, at, target->mapToGlobal(at), buttons_, button, type, Qt::NoModifier,
                        int(clock_.elapsed()));
}

void WindowInput::touch(engine::TouchPhase phase, double x, double y, int) {
    QWindow* target = window_.windowHandle();
    if (target == nullptr) {
        return;
    }
    const QPoint at(int(std::lround(x * window_.width() / engine::kContentWidth)),
                    int(std::lround(y * window_.height() / engine::kContentHeight)));
    switch (phase) {
    case engine::TouchPhase::began:
        mouse(target, at, QEvent::MouseButtonPress);
        break;
    case engine::TouchPhase::moved:
        mouse(target, at, QEvent::MouseMove);
        break;
    case engine::TouchPhase::ended:
    case engine::TouchPhase::cancelled: // a mouse cannot cancel; it lets go
        mouse(target, at, QEvent::MouseButtonRelease);
        break;
    }
}

bool WindowInput::hasKeyboard() const {
    return QGuiApplication::focusWindow() != nullptr;
}

bool WindowInput::key(int code, const QString& text) {
    QWindow* target = QGuiApplication::focusWindow();
    if (target == nullptr) {
        return false;
    }
    qt_handleKeyEvent(target, QEvent::KeyPress, code, Qt::NoModifier, text);
    if (QGuiApplication::focusWindow() == target) {
        qt_handleKeyEvent(target, QEvent::KeyRelease, code, Qt::NoModifier, text);
    }
    return true;
}

bool WindowInput::pressKey(std::string_view keyName) {
    if (keyName != "back") {
        return false; // the desktop has no other key of the phone
    }
    left_ = false;
    key(Qt::Key_Escape, {});
    settle();
    return !left_;
}

bool WindowInput::typeKey(const engine::TextInput& focus, const testhost::TypedKey& typed) {
    const std::string before = focus.text();
    switch (typed.kind) {
    case testhost::TypedKey::Kind::character:
        key(keyOf(typed.character), QString::fromStdString(typed.character));
        break;
    case testhost::TypedKey::Kind::backspace:
        key(Qt::Key_Backspace, {});
        break;
    case testhost::TypedKey::Kind::submit:
        return key(Qt::Key_Return, "\r");
    }
    // The editor hands every edit to the model at once; a refused key changes nothing.
    return focus.text() != before;
}

bool WindowInput::pressAlertButton(engine::AlertId alert, int index) {
    QAbstractButton* button = controls_.alertButton(alert, index);
    if (button == nullptr || button->window()->windowHandle() == nullptr) {
        return false;
    }
    const QPointer<QWindow> target = button->window()->windowHandle();
    const QPoint at = button->mapTo(button->window(), button->rect().center());
    mouse(target, at, QEvent::MouseButtonPress);
    mouse(target, at, QEvent::MouseButtonRelease);
    // The box closes and hands the keyboard on, as a person sees it happen before going on.
    runEventsUntil(
        [&target] {
            QWindow* focus = QGuiApplication::focusWindow();
            return focus != nullptr && focus != target;
        },
        kHandOverLimitMs);
    return true;
}

void WindowInput::settle() {
    // Until a frame has run since the input, nothing it queued is left for the next one and a
    // window that a click asked the keyboard for has it.
    const std::uint64_t start = frames_.frames();
    frames_.wake(); // also when the input went to a control that does not wake the loop
    runEventsUntil(
        [&] {
            return frames_.frames() != start && !runtime_.loop().hasPendingTasks() &&
                   (!activating_ || QGuiApplication::focusWindow() == activating_);
        },
        kSettleLimitMs);
    activating_ = nullptr;
}

void WindowInput::wait(double ms) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(std::lround(std::max(0.0, ms))), Qt::PreciseTimer, &loop,
                       &QEventLoop::quit);
    loop.exec();
}

} // namespace qthost
