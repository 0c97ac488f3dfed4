/*
 * Checks that a runtime's text fields, alerts and clipboard stay in step with the Qt widgets and
 * the system clipboard. Each test changes one side, calls WindowStage::sync() and then looks at
 * the other side. The stage and the window are both 640 by 960 pixels over 320 by 480 content
 * units, so positions and sizes double on their way to a widget.
 */
#include "hosts/qt/NativeWidgets.h"

#include "QtStage.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The window's real controls against the models, without showing the window.
struct WindowStage {
    WindowStage() : widgets(stage.runtime, window, engine::ResourceFolder(stage.folder.path()), [] {}) {
        window.resize(640, 960);
    }
    void sync() {
        stage.runtime.loop().runUntilIdle();
        widgets.sync();
        stage.runtime.loop().runUntilIdle();
    }
    template <typename T> QList<T*> children() { return window.findChildren<T*>(); }

    // Order matters: widgets is built from stage.runtime and window, so both must be declared
    // before it, and it is destroyed ahead of them.
    QtStage stage{640, 960};
    QWidget window;
    qthost::NativeWidgets widgets;
};

TEST(NativeWidgets, AFieldIsAnEditorOverItsBoxBothWays) {
    WindowStage s;
    auto field = s.stage.runtime.native().newTextField({}, 160, 100, 200, 30);
    field.setText("甲");
    s.sync();
    ASSERT_EQ(s.children<QLineEdit>().size(), 1);
    QLineEdit* editor = s.children<QLineEdit>().front();
    // The field's position is its centre: left is (160 - 100) * 2 = 120 and top is (100 - 15) * 2
    // = 170.
    EXPECT_EQ(editor->geometry(), QRect(120, 170, 400, 60));
    EXPECT_EQ(editor->text(), QString("甲"));

    std::vector<std::string> edits;
    field.setListener([&](const engine::UserInputEvent& event) {
        if (event.phase == engine::UserInputPhase::editing) {
            edits.push_back(event.text);
        }
    });
    // Qt sends textEdited for a user's edits and not for setText(), so the test emits it to stand
    // for typing.
    emit editor->textEdited("甲乙");
    s.sync();
    EXPECT_EQ(field.text(), "甲乙");
    EXPECT_EQ(edits, std::vector<std::string>{"甲乙"});

    // A number field refuses letters and the editor shows the model's text again.
    field.setInputType(engine::InputType::number);
    field.setText("12");
    s.sync();
    emit editor->textEdited("12a");
    s.sync();
    EXPECT_EQ(field.text(), "12");
    EXPECT_EQ(editor->text(), QString("12"));

    // Moving the field moves the editor; removing it takes the editor away.
    field.setY(200);
    s.sync();
    EXPECT_EQ(editor->geometry().top(), 370);
    field.removeSelf();
    s.sync();
    EXPECT_TRUE(s.children<QLineEdit>().isEmpty());
}

TEST(NativeWidgets, AnAlertIsAMessageBoxThatReportsTheButtonIndex) {
    WindowStage s;
    int pressed = -1;
    s.stage.runtime.alerts().show("提示", "要開始測驗嗎?", {"取消", "確定"},
                                  [&](const engine::AlertEvent& event) { pressed = event.index; });
    s.sync();
    ASSERT_EQ(s.children<QMessageBox>().size(), 1);
    QMessageBox* box = s.children<QMessageBox>().front();
    EXPECT_EQ(box->text(), QString("要開始測驗嗎?"));
    QPushButton* yes = nullptr;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == QString("確定")) {
            yes = qobject_cast<QPushButton*>(button);
        }
    }
    ASSERT_NE(yes, nullptr);
    yes->click();
    s.sync();
    // Indexes count from one: 確定 is the second label given, hence 2, while -1 would mean that no
    // answer came.
    EXPECT_EQ(pressed, 2);
    EXPECT_TRUE(s.stage.runtime.alerts().open().empty());

    // An alert the app cancels closes its box.
    const auto id = s.stage.runtime.alerts().show("提示", "稍候", {"好"});
    s.sync();
    ASSERT_FALSE(s.children<QMessageBox>().isEmpty());
    s.stage.runtime.alerts().cancel(id);
    s.sync();
    // deleteLater() takes effect only when deferred deletes are delivered, so they are pushed
    // through here; a box still under the window after that must at least be hidden.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QMessageBox* left : s.children<QMessageBox>()) {
        EXPECT_FALSE(left->isVisible());
    }
}

TEST(NativeWidgets, CopiesReachTheSystemClipboardAndPastesReadIt) {
    WindowStage s;
    s.stage.runtime.clipboard().copy("抄下的字");
    s.sync();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("抄下的字"));

    QGuiApplication::clipboard()->setText("貼上的字");
    std::string pasted;
    s.stage.runtime.clipboard().paste(
        [&](const engine::ClipboardContent& content) { pasted = content.text; });
    s.sync();
    EXPECT_EQ(pasted, "貼上的字");
}

} // namespace
