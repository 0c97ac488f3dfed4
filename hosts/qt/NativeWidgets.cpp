/*
 * Keeps real Qt widgets and desktop services in step with the engine's models. Each call of sync
 * goes through the models: it makes widgets for controls that are new, updates those that remain,
 * deletes those whose control is gone, and carries out queued commands for web pages, sound,
 * clipboard and links. The other way, Qt signals report typing, focus, alert answers, loaded pages
 * and ended sounds to the models and then call wake_, so that the engine gets to act on them.
 * Widgets are matched to controls by identity, alerts and sounds by their ids.
 */
#include "hosts/qt/NativeWidgets.h"

#include "hosts/qt/Fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <set>
#include <unistd.h>

#ifdef VELTRANO_HAS_WEBENGINE
#include <QWebEngineHistory>
#include <QWebEngineView>
#endif
#ifdef VELTRANO_HAS_MULTIMEDIA
#include <QAudioOutput>
#include <QMediaPlayer>
#endif

namespace qthost {

namespace {

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// A file the resources do not have gives an empty URL, which syncAudio tests for before it starts
// a player.
QUrl resourceUrl(const engine::ResourceFolder& resources, const std::string& file) {
    const auto path = resources.lookup(file);
    return path ? QUrl::fromLocalFile(QString::fromStdString(path->string())) : QUrl();
}

// What a field of the kind lets the user type, as the model takes it; none for free text.
QValidator* validatorFor(engine::InputType type, QObject* parent) {
    switch (type) {
    case engine::InputType::number:
        return new QRegularExpressionValidator(QRegularExpression("[0-9]*"), parent);
    case engine::InputType::decimal:
        // Both digit runs and the point are optional, so that half-typed values pass: "", "3.",
        // ".5" and "3.14" are accepted, "1.2.3" is not.
        return new QRegularExpressionValidator(QRegularExpression("[0-9]*\\.?[0-9]*"), parent);
    case engine::InputType::text:
        break;
    }
    return nullptr;
}

} // namespace

// Has to run before the QApplication is made, since Qt takes the context sharing attribute into
// account only at that time.
void prepareNativeWidgets() {
#ifdef VELTRANO_HAS_WEBENGINE
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium, which the web engine is built on, refuses to start as root while its sandbox is
    // on.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
#endif
}

// Ties a text input of the model to its widget. Deleting the editor deletes the widget, which also
// takes it out of the window's children; the window must therefore still exist then, or the widget
// would be deleted twice.
struct NativeWidgets::Editor {
    engine::TextInput input;
    QWidget* widget = nullptr; // a QLineEdit or a QPlainTextEdit, owned by the window
    std::uint64_t revision = 0;
    // A new editor must get its look once even if the model's revision happens to equal the
    // starting 0.
    bool fresh = true;
    ~Editor() { delete widget; }
};

// The same tie for a web view; the widget is a web page or, in builds without the web engine, a
// label.
struct NativeWidgets::Browser {
    engine::WebView view;
    QWidget* widget = nullptr;
    ~Browser() { delete widget; }
};

// One playing sound. The player and its output live and end together; without multimedia the type
// is empty and none is created.
struct NativeWidgets::Player {
#ifdef VELTRANO_HAS_MULTIMEDIA
    QMediaPlayer player;
    QAudioOutput output;
#endif
};

NativeWidgets::NativeWidgets(engine::Runtime& runtime, QWidget& window, engine::ResourceFolder resources,
                             std::function<void()> wake)
    : runtime_(runtime), window_(window), resources_(std::move(resources)), wake_(std::move(wake)) {
    // A click into an editor is the user focusing that control.
    focusWatch_ =
        QObject::connect(qApp, &QApplication::focusChanged, &window_, [this](QWidget*, QWidget* now) {
            for (const auto& [key, editor] : editors_) {
                // The hasFocus test tells a click from the focus that syncTextInputs sets itself:
                // in the latter case the model has the focus already and needs no report. When the
                // focus leaves the application, now is null and matches no editor.
                if (editor->widget == now && !editor->input.hasFocus()) {
                    editor->input.userFocus();
                    wake_();
                }
            }
        });
}

NativeWidgets::~NativeWidgets() {
    // The handler uses this object and its editors, while the application and the window can live
    // longer. It is cut off first because deleting editors can move the focus and would call it in
    // the middle of the teardown.
    QObject::disconnect(focusWatch_);
    for (auto& [id, alert] : alerts_) {
        // The boxes belong to the window and their handlers hold this object, so they must not
        // outlive it.
        delete alert.box.data();
    }
}

// The scale for font sizes, taken from the height alone; a window twice as high as the content
// gives 2.
double NativeWidgets::pixelsPerUnit() const {
    return window_.height() / engine::kContentHeight;
}

QRect NativeWidgets::pixelBox(const engine::DisplayObject& object) const {
    const engine::Bounds box = object.contentBounds();
    const double sx = window_.width() / engine::kContentWidth;
    const double sy = window_.height() / engine::kContentHeight;
    // Each axis has its own scale, so boxes stretch with the window. Rounding goes outwards so
    // that nothing is cut off: edges at 10.4 and 20.2 become 10 and 21.
    return QRectF(box.xMin * sx, box.yMin * sy, box.width() * sx, box.height() * sy).toAlignedRect();
}

// Works on widgets, so it belongs on Qt's GUI thread. It can be called as often as wanted: what
// already matches the model is kept rather than made anew.
void NativeWidgets::sync() {
    syncTextInputs();
    syncAlerts();
    syncWebViews();
    syncAudio();
    syncClipboard();
    syncSystem();
}

void NativeWidgets::syncTextInputs() {
    std::set<std::uintptr_t> live;
    const engine::TextInput focus = runtime_.native().keyboardFocus();
    for (const engine::TextInput& input : runtime_.native().textInputs()) {
        live.insert(input.identity());
        // Indexing adds an empty slot for an input not seen before, which the next step fills.
        auto& slot = editors_[input.identity()];
        if (!slot)
            slot = newEditor(input);
        Editor& editor = *slot;
        // The look is applied again only when the model's revision has moved, whereas place and
        // visibility are set in each pass, since they also depend on the window's size and on the
        // view around the control.
        if (editor.fresh || editor.revision != input.revision()) {
            editor.fresh = false;
            editor.revision = input.revision();
            applyLook(editor);
        }
        editor.widget->setGeometry(pixelBox(input));
        // The widget does not fade with its view; it is shown or hidden as a whole, with 0.05 as
        // the threshold.
        editor.widget->setVisible(input.isShown() && input.effectiveAlpha() > 0.05);
        // Asking for the focus again while the widget has it would be needless, and a hidden
        // widget cannot take it yet. It gets the focus in a later pass, once it is visible, if the
        // model still wants it there.
        if (input == focus && QApplication::focusWidget() != editor.widget && editor.widget->isVisible()) {
            editor.widget->setFocus(Qt::OtherFocusReason);
        }
    }
    // Erasing an editor deletes its widget, so inputs that have left the model vanish from the
    // window here.
    std::erase_if(editors_, [&live](const auto& entry) { return !live.contains(entry.first); });
    // The model dropped the keyboard: the window takes the keys back (Escape is the back key).
    if (!focus && QApplication::focusWidget() != &window_) {
        for (const auto& [key, editor] : editors_) {
            // The focus is taken back only from the editors made here; an alert box or a web page
            // that holds it is left alone.
            if (QApplication::focusWidget() == editor->widget) {
                window_.setFocus(Qt::OtherFocusReason);
            }
        }
    }
}

// Builds the widget and its signal handlers; text, font and colours follow in applyLook, which the
// caller runs because the editor is still fresh. The widget itself is the context of the
// connections, so they end with it.
std::unique_ptr<NativeWidgets::Editor> NativeWidgets::newEditor(const engine::TextInput& input) {
    auto editor = std::make_unique<Editor>();
    editor->input = input;
    if (input.inputKind() == engine::TextInputKind::field) {
        auto* line = new QLineEdit(&window_);
        // textEdited comes only from the user's typing and not from setText, so putting the
        // model's text back does not call this handler again.
        QObject::connect(line, &QLineEdit::textEdited, line, [this, input, line](const QString& text) {
            // A refused edit (e.g. letters in a number field) puts the model's text back.
            if (!input.userEdit(text.toStdString())) {
                line->setText(qText(input.text()));
            }
            wake_();
        });
        QObject::connect(line, &QLineEdit::returnPressed, line, [this, input] {
            input.userSubmit();
            wake_();
        });
        editor->widget = line;
    } else {
        auto* box = new QPlainTextEdit(&window_);
        QObject::connect(box, &QPlainTextEdit::textChanged, box, [this, input, box] {
            const std::string text = box->toPlainText().toStdString();
            // Unlike textEdited, textChanged also fires when the program sets the text. Comparing
            // with the model first keeps text that came from there from being reported as an edit,
            // and ends the round when a refused edit is put back.
            if (text != input.text() && !input.userEdit(text)) {
                box->setPlainText(qText(input.text()));
            }
            wake_();
        });
        editor->widget = box;
    }
    return editor;
}

// Copies the model's text, font, colour and settings to the widget. Text typed by the user is in
// both places already, so it passes through here without being set again.
void NativeWidgets::applyLook(Editor& editor) {
    const engine::TextInput& input = editor.input;
    QFont font = fontFor({input.fontName(), input.fontSize()});
    // The pixel size replaces the point size from fontFor, so that the text grows with the window:
    // size 12 at 2 pixels per unit gives 24. It is held at 1 or more because Qt refuses a pixel
    // size of zero.
    font.setPixelSize(std::max(1, int(std::lround(input.fontSize() * pixelsPerUnit()))));
    editor.widget->setFont(font);
    QPalette palette = editor.widget->palette();
    const engine::Color c = input.textColor();
    palette.setColor(QPalette::Text, QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)));
    editor.widget->setPalette(palette);
    const Qt::Alignment across = input.align() == engine::TextAlign::center  ? Qt::AlignHCenter
                                 : input.align() == engine::TextAlign::right ? Qt::AlignRight
                                                                             : Qt::AlignLeft;
    if (auto* line = qobject_cast<QLineEdit*>(editor.widget)) {
        // Setting the text moves the cursor, so it is done only when the two differ; otherwise the
        // cursor would jump while the user types in the middle.
        if (line->text().toStdString() != input.text()) {
            line->setText(qText(input.text()));
        }
        line->setPlaceholderText(qText(input.placeholder()));
        line->setAlignment(across | Qt::AlignVCenter);
        line->setFrame(input.hasBackground());
        line->setValidator(validatorFor(input.inputType(), line));
        // The hints only choose the layout of an on-screen keyboard; the validator above is what
        // keeps characters out.
        line->setInputMethodHints(input.inputType() == engine::InputType::number ? Qt::ImhDigitsOnly
                                  : input.inputType() == engine::InputType::decimal
                                      ? Qt::ImhFormattedNumbersOnly
                                      : Qt::ImhNone);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(editor.widget)) {
        // As with the line edit, setting equal text would throw the cursor back to the start and
        // clear the undo history.
        if (box->toPlainText().toStdString() != input.text()) {
            box->setPlainText(qText(input.text()));
        }
        box->setPlaceholderText(qText(input.placeholder()));
        box->setReadOnly(!input.isEditable());
        box->setFrameShape(input.hasBackground() ? QFrame::StyledPanel : QFrame::NoFrame);
    }
    // Without a background the control shows the view under it.
    editor.widget->setStyleSheet(input.hasBackground() ? "" : "background: transparent; border: none;");
}

// Opens a box for each alert that has none yet, then goes through the boxes for alerts that are no
// longer open. The alert's id links the two, so a box that is already up is not opened twice.
void NativeWidgets::syncAlerts() {
    auto& alerts = runtime_.alerts();
    std::set<engine::AlertId> open;
    for (const engine::OpenAlert& alert : alerts.open()) {
        open.insert(alert.id);
        if (alerts_.contains(alert.id)) {
            continue;
        }
        auto* box = new QMessageBox(QMessageBox::NoIcon, qText(alert.title), qText(alert.message),
                                    QMessageBox::NoButton, &window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        QList<QPushButton*> buttons;
        for (const std::string& label : alert.buttons) {
            // All buttons get the same role, and the list keeps them in the model's order, so that
            // a button's place in it gives the answer whatever the layout on screen.
            buttons.append(box->addButton(qText(label), QMessageBox::AcceptRole));
        }
        // The box closes before a button's own signal would arrive, so the answer is read here:
        // the button pressed, or none when it was closed some other way (cancelled).
        QObject::connect(box, &QMessageBox::finished, box, [this, box, buttons, id = alert.id] {
            // Without a clicked button the search is for null, which is not in the list, so the
            // index is -1 and the alert counts as cancelled. The model counts buttons from 1: the
            // first has index 0 and is reported as 1.
            const auto index = buttons.indexOf(qobject_cast<QPushButton*>(box->clickedButton()));
            if (index >= 0) {
                runtime_.alerts().press(id, int(index) + 1);
            } else {
                runtime_.alerts().cancel(id);
            }
            // The keyboard goes back to the window, also where no window manager hands it back.
            window_.activateWindow();
            wake_();
        });
        alerts_[alert.id] = {box, buttons};
        // open returns at once, where exec would wait in a loop of its own and hold up the frame
        // that called sync.
        box->open();
    }
    // The iterator is advanced by hand because erase already returns the next entry; stepping
    // again after it would skip one.
    for (auto it = alerts_.begin(); it != alerts_.end();) {
        if (open.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second.box) {
            it->second.box->close();
        }
        it = alerts_.erase(it);
    }
}

// Finds the on-screen button for an alert, counted from 1 as in the model. With two buttons 1 and
// 2 are valid; another index, an unknown alert or a box that is not visible gives null.
QAbstractButton* NativeWidgets::alertButton(engine::AlertId alert, int index) const {
    const auto found = alerts_.find(alert);
    if (found == alerts_.end() || !found->second.box || !found->second.box->isVisible() || index < 1 ||
        index > found->second.buttons.size()) {
        return nullptr;
    }
    return found->second.buttons[index - 1];
}

void NativeWidgets::syncWebViews() {
    std::set<std::uintptr_t> live;
    for (const engine::WebView& view : runtime_.native().webViews()) {
        live.insert(view.identity());
        auto& slot = browsers_[view.identity()];
        if (!slot) {
            // The widget is made before the commands are read, because a new view can already have
            // its first address waiting.
            slot = std::make_unique<Browser>();
            slot->view = view;
#ifdef VELTRANO_HAS_WEBENGINE
            auto* page = new QWebEngineView(&window_);
            QObject::connect(page, &QWebEngineView::loadFinished, page, [this, view, page](bool) {
                // The result of the load is not looked at: the model gets the page's address and
                // whether back and forward are possible after a failed load as well.
                view.reportLoaded(page->url().toString().toStdString(), page->history()->canGoBack(),
                                  page->history()->canGoForward());
                wake_();
            });
            slot->widget = page;
#else
            auto* label = new QLabel(&window_);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            label->setStyleSheet("background: #f5f5f5; color: #555; border: 1px solid #bbb;");
            slot->widget = label;
#endif
        }
        Browser& browser = *slot;
        for (const engine::WebCommand& command : view.takeCommands()) {
            // Resource files become local file URLs. Back, forward and reload make no use of the
            // address.
            const QUrl address = command.type == engine::WebCommandType::loadResource
                                     ? resourceUrl(resources_, command.address)
                                     : QUrl(qText(command.address));
#ifdef VELTRANO_HAS_WEBENGINE
            // The cast needs no check, since in this build the widget of a browser is made as a
            // QWebEngineView above.
            auto* page = static_cast<QWebEngineView*>(browser.widget);
            switch (command.type) {
            case engine::WebCommandType::load:
            case engine::WebCommandType::loadResource:
                page->setUrl(address);
                break;
            case engine::WebCommandType::back:
                page->back();
                break;
            case engine::WebCommandType::forward:
                page->forward();
                break;
            case engine::WebCommandType::reload:
                page->reload();
                break;
            }
#else
            // No web engine here: the system browser shows the page, the box says where.
            if (command.type == engine::WebCommandType::load ||
                command.type == engine::WebCommandType::loadResource) {
                QDesktopServices::openUrl(address);
                static_cast<QLabel*>(browser.widget)->setText(address.toString());
                // There is no page whose end of loading could be awaited, so the load is reported
                // at once, with no history to go back or forward in. The other commands do nothing
                // in this build.
                view.reportLoaded(address.toString().toStdString(), false, false);
            }
#endif
        }
        browser.widget->setGeometry(pixelBox(view));
        browser.widget->setVisible(view.isShown() && view.effectiveAlpha() > 0.05);
    }
    std::erase_if(browsers_, [&live](const auto& entry) { return !live.contains(entry.first); });
}

// Commands run in their order, so a stop followed by a new sound on the same channel leaves the
// new one playing. Each sound that cannot be started is reported as finished without success, so
// that the model does not wait for it.
void NativeWidgets::syncAudio() {
    auto& audio = runtime_.audio();
    for (const engine::AudioCommand& command : audio.takeCommands()) {
        if (command.type == engine::AudioCommandType::stop) {
            // Deleting the player ends the sound and its connection, so a stopped sound does not
            // report an end from here.
            players_.erase(command.channel);
            continue;
        }
#ifdef VELTRANO_HAS_MULTIMEDIA
        const QUrl source = resourceUrl(resources_, command.file);
        if (source.isEmpty()) {
            audio.finish(command.channel, false);
            continue;
        }
        auto player = std::make_unique<Player>();
        player->player.setAudioOutput(&player->output);
        const engine::ChannelId channel = command.channel;
        // The handler only reports the end and leaves the player in place: deleting it here would
        // destroy the object whose signal is being handled. The wake brings a later sync, which
        // removes it.
        QObject::connect(&player->player, &QMediaPlayer::mediaStatusChanged, &window_,
                         [this, channel](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) {
                                 runtime_.audio().finish(channel, status == QMediaPlayer::EndOfMedia);
                                 wake_();
                             }
                         });
        player->player.setSource(source);
        player->player.play();
        // A player still held for this channel is replaced and so deleted.
        players_[channel] = std::move(player);
#else
        audio.finish(command.channel, false);
#endif
    }
    // Players whose sound has ended go.
    std::erase_if(players_, [&audio](const auto& entry) {
        const auto& playing = audio.playing();
        return std::none_of(playing.begin(), playing.end(),
                            [&entry](const engine::Audio::Playing& p) { return p.channel == entry.first; });
    });
}

void NativeWidgets::syncClipboard() {
    auto& clipboard = runtime_.clipboard();
    std::string copied;
    // Copies go out before pastes are answered, so that a paste asked for together with a copy
    // gets the text just copied.
    if (clipboard.takeCopied(copied)) {
        QGuiApplication::clipboard()->setText(qText(copied));
    }
    // The system clipboard is read only when a paste is waiting. If it holds no text, the pastes
    // are answered with the content left at its defaults, so they do not stay open.
    if (clipboard.hasPendingPastes()) {
        const QString text = QGuiApplication::clipboard()->text();
        engine::ClipboardContent content;
        if (!text.isEmpty()) {
            content.type = engine::ClipboardType::text;
            content.text = text.toStdString();
        }
        clipboard.setContent(std::move(content));
        clipboard.answerPastes();
    }
}

void NativeWidgets::syncSystem() {
    auto& system = runtime_.system();
    const auto& urls = system.openedUrls();
    // openedUrls_ counts the entries handled so far, so each address is opened once: with 2
    // handled and 3 in the list, only the third is opened. This relies on the list growing at its
    // end and not being cleared.
    for (; openedUrls_ < urls.size(); ++openedUrls_) {
        QDesktopServices::openUrl(QUrl(qText(urls[openedUrls_])));
    }
    // The desktop has no store pop-up; the store's page opens in the browser instead.
    const auto& requests = system.storeRequests();
    // Counted in the same way; a request without an Android package name is passed over but still
    // counts as handled.
    for (; storeRequests_ < requests.size(); ++storeRequests_) {
        const auto& request = requests[storeRequests_];
        if (!request.androidPackageName.empty()) {
            QDesktopServices::openUrl(
                QUrl("https://play.google.com/store/apps/details?id=" + qText(request.androidPackageName)));
        }
    }
    // The bar is made when first needed and later just hidden and shown again.
    if (system.activityIndicator() && !activity_) {
        activity_ = new QProgressBar(&window_);
        // An empty range makes Qt show a moving busy bar instead of a share of work done.
        activity_->setRange(0, 0);
        activity_->setTextVisible(false);
    }
    if (activity_) {
        // Centred anew in each pass to follow the window's size: in a window 800 wide the left
        // edge is 400 - 40 = 360.
        activity_->setGeometry(window_.width() / 2 - 40, window_.height() / 2 - 6, 80, 12);
        activity_->setVisible(system.activityIndicator());
        // Editors and pages made later would otherwise lie above it.
        activity_->raise();
    }
    if (system.exitRequested()) {
        // Ends Qt's event loop; the call itself returns, so the current sync still completes.
        QApplication::quit();
    }
}

} // namespace qthost
