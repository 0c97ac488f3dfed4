#pragma once

#include "engine/Runtime.h"
#include "hosts/qt/QtHost.h"
#include "hosts/qt/Renderer.h"

#include <QWidget>
#include <functional>

namespace qthost {

// The phone-sized desktop window: draws the display tree, turns the mouse into touches and,
// while the platform is "Android", the Escape key into the back key. It takes the keyboard
// when it opens, so the back key works at once, also where no window manager gives focus.
class Window : public QWidget {
  public:
    Window(engine::Runtime& runtime, QtHost& host, Renderer& renderer);

    // Called after input was queued, so the loop runs and the window redraws.
    void setOnInput(std::function<void()> onInput) { onInput_ = std::move(onInput); }
    // What a back key nobody takes does; by default the app quits, as on the phone.
    void setOnLeave(std::function<void()> onLeave) { onLeave_ = std::move(onLeave); }

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    void postTouch(engine::TouchPhase phase, QPointF at);
    bool isBackKey(const QKeyEvent* event) const;

    engine::Runtime& runtime_;
    QtHost& host_;
    Renderer& renderer_;
    std::function<void()> onInput_ = [] {};
    std::function<void()> onLeave_;
    bool touching_ = false;
    int touchId_ = 0;
};

} // namespace qthost
