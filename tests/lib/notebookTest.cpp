/*
 * Runs the note editor of a quiz question from opening to closing and compares the screen with the
 * stored table of notes. The editor is either reading, at y 0, or writing, at y -80 with the
 * keyboard up. Typing brings up the save button, and while that button shows, a touch outside does
 * not close the editor. The hide pill stores the note at once, adding the hidden marker or taking
 * it away. Opening, saving and checkNotebook all work on the same file, which the tests also
 * damage on purpose.
 */
#include "app/lib/view/notebook.h"

#include "MarksRig.h"
#include "app/StoredKeys.h"
#include "app/lib/questionMarks.h"

#include <filesystem>
#include <gtest/gtest.h>

using engine::Json;

namespace {

constexpr double kLineY = 40;
// Held as a std::string so that the tests can join it to literals with +.
const std::string kMarker(app::marks::kHiddenMarker);
// The padding spaces belong to the label, and the driver is asked for the text with them included.
constexpr const char* kSave = "   儲存   ";
constexpr const char* kCancel = "   取消   ";

// The quiz's note line: an indicator at x 268 in the header group.
struct NoteRig : stars::MarksRig {
    // The base class is constructed before this member, so display() and header are ready to use
    // here.
    engine::DisplayObject indicator = display().newRect(header, 268, kLineY, 41, 41);

    void open(std::string_view id = "q1") {
        app::addNotebook(context, id, indicator, header);
        driver.advance(100); // fade-in and any slide
    }
    engine::Json notes() const { return file(app::keys::kNotebookFile); }
    bool isOpen() const {
        // An empty handle and a handle whose group has been removed both count as closed.
        return context.viewState.notebookGroup && !context.viewState.notebookGroup.isRemoved();
    }
    double editorY() const { return context.viewState.notebookGroup.y(); }
    bool shows(std::string_view text) const {
        auto found = driver.topmostVisibleText(text);
        return found.has_value();
    }
    engine::TextInput box() { return driver.textInputs().at(0); }
    // Into the text box, which gives it the keyboard.
    void tapBox() {
        // The box moves with the editor between y 0 and -80, so its centre is worked out from the
        // bounds at the time of the tap.
        auto bounds = box().contentBounds();
        driver.tapAt((bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2);
        driver.advance(100);
    }
    void tapOutside() {
        // This point lies below the editor's frame, while 160, 114 in the tests below lies on it.
        driver.tapAt(160, 450);
        driver.runUntilIdle();
    }
    // The note icon drawn last in the header.
    std::string lastIcon() const {
        // Walks from the newest child to the oldest, because the hidden sign may have been added
        // after the icon. The test i-- > 0 compares before it decrements, so the unsigned index
        // ends the loop at 0 and an empty header is never read.
        for (std::size_t i = header.numChildren(); i-- > 0;) {
            const std::string& file = header.child(i).state().file;
            if (file.starts_with("lib/notebook/note"))
                return file;
        }
        return "";
    }
};

} // namespace

TEST(Notebook, ANoteIsTypedSavedHiddenAndShownAgain) {
    NoteRig rig;
    rig.open();
    // Without a note the editor opens for writing, with the keyboard up.
    EXPECT_TRUE(rig.notes() == Json::object());
    EXPECT_TRUE(rig.driver.focusedInput().has_value());
    // Writing raises the editor by 80. Saving below brings it back to 0, so this value tells the
    // two modes apart.
    EXPECT_DOUBLE_EQ(rig.editorY(), -80);
    EXPECT_TRUE(rig.shows(kCancel));
    EXPECT_FALSE(rig.shows(kSave));

    ASSERT_TRUE(rig.driver.type("單位換算"));
    // The save button comes up with the first typed text. Before that there is only cancel.
    EXPECT_TRUE(rig.shows(kSave));
    EXPECT_EQ(rig.notes(), Json::object()); // typing alone stores nothing
    ASSERT_TRUE(rig.driver.tap(kSave));
    rig.driver.advance(100);
    EXPECT_EQ(rig.notes(), (Json{{"q1", "單位換算"}}));
    EXPECT_FALSE(rig.driver.focusedInput().has_value());
    EXPECT_DOUBLE_EQ(rig.editorY(), 0);
    EXPECT_FALSE(rig.shows(kSave));
    EXPECT_FALSE(rig.shows(kCancel));
    EXPECT_EQ(rig.indicator.alpha(), 1);
    EXPECT_EQ(rig.lastIcon(), "lib/notebook/note000w.png");

    ASSERT_TRUE(rig.driver.tap("隱藏本題"));
    // The pill stores the note without a tap on save, and the box shows the same text as the file.
    EXPECT_EQ(rig.notes(), (Json{{"q1", "單位換算" + kMarker}}));
    EXPECT_EQ(rig.box().text(), "單位換算" + kMarker);
    // The pill is opaque while the question is hidden and half transparent, at 0.5, while it is
    // not.
    EXPECT_EQ(rig.driver.topmostVisibleText("隱藏本題")->alpha, 1);
    ASSERT_TRUE(rig.context.viewState.forbiddenImage);
    EXPECT_EQ(rig.driver.describe(rig.context.viewState.forbiddenImage).x, 125);

    ASSERT_TRUE(rig.driver.tap("隱藏本題"));
    EXPECT_EQ(rig.notes(), (Json{{"q1", "單位換算"}}));
    EXPECT_DOUBLE_EQ(rig.driver.topmostVisibleText("隱藏本題")->alpha, 0.5);
    EXPECT_FALSE(rig.context.viewState.forbiddenImage);

    // Opened again, the stored note shows for reading.
    rig.tapOutside();
    EXPECT_FALSE(rig.isOpen());
    rig.open();
    EXPECT_EQ(rig.box().text(), "單位換算");
    EXPECT_DOUBLE_EQ(rig.editorY(), 0);
    // A question that already has a note opens for reading, so the keyboard stays down until the
    // box is tapped.
    EXPECT_FALSE(rig.driver.focusedInput().has_value());
}

TEST(Notebook, TheHidePillOnAQuestionWithoutANoteStoresTheMarkerAlone) {
    NoteRig rig;
    // The marker is spelled out in this raw text with its full-width brackets. It has to change
    // together with kHiddenMarker, or the expected tables below no longer match.
    rig.documents.write(app::keys::kNotebookFile, R"({"q1":"a（此題已隱藏）b（此題已隱藏）"})");
    rig.open("q2");
    ASSERT_TRUE(rig.driver.tap("隱藏本題"));
    // The empty box plus the marker makes a note of its own for q2. The markers already in q1 are
    // left as they are.
    EXPECT_EQ(rig.notes(), (Json{{"q1", "a" + kMarker + "b" + kMarker}, {"q2", kMarker}}));
    // The pill saves without ending the writing.
    EXPECT_TRUE(rig.driver.focusedInput().has_value());
    ASSERT_TRUE(rig.driver.tap("隱藏本題"));
    // Without the marker the text of q2 is empty, and an empty note deletes the entry instead of
    // storing "".
    EXPECT_EQ(rig.notes(), (Json{{"q1", "a" + kMarker + "b" + kMarker}}));
    app::closeNotebook(rig.context);

    rig.open("q1");
    ASSERT_TRUE(rig.driver.tap("隱藏本題"));
    // One tap takes out both markers, the one in the middle as well as the one at the end, which
    // leaves "ab".
    EXPECT_EQ(rig.notes(), (Json{{"q1", "ab"}}));
}

TEST(Notebook, TypingThenThePillSavesTheTypedTextAndKeepsTheSaveButton) {
    NoteRig rig;
    rig.open();
    rig.driver.type("重點");
    ASSERT_TRUE(rig.driver.tap("隱藏本題"));
    EXPECT_EQ(rig.notes(), (Json{{"q1", "重點" + kMarker}}));
    // The pill stored the typed text too, yet the editor is still in writing mode, so the save
    // button stays.
    EXPECT_TRUE(rig.shows(kSave));
}

TEST(Notebook, ATouchOutsideClosesTheEditorOnlyWhileTheSaveButtonIsHidden) {
    NoteRig rig;
    rig.documents.write(app::keys::kNotebookFile, R"({"q1":"舊筆記"})");

    // Viewing: a touch on the frame keeps it, one outside closes it.
    rig.open();
    rig.driver.tapAt(160, 114);
    EXPECT_TRUE(rig.isOpen());
    rig.tapOutside();
    EXPECT_FALSE(rig.isOpen());
    // Closing has to empty the overlay layer. Anything left there could go on taking touches meant
    // for the scene.
    EXPECT_TRUE(rig.display().overlayLayer().numChildren() == 0);

    // Tapped into the box without typing: still closes, the keyboard with it.
    rig.open();
    rig.tapBox();
    EXPECT_DOUBLE_EQ(rig.editorY(), -80);
    EXPECT_TRUE(rig.shows(kCancel));
    rig.tapOutside();
    EXPECT_FALSE(rig.isOpen());
    EXPECT_FALSE(rig.driver.focusedInput().has_value());

    // Typed: a touch outside is ignored until cancel ends the writing.
    rig.open();
    rig.tapBox();
    rig.driver.type("新");
    rig.tapOutside();
    // The typed text is not stored yet. Keeping the editor open means a stray touch cannot lose
    // it.
    EXPECT_TRUE(rig.isOpen());
    ASSERT_TRUE(rig.driver.tap(kCancel));
    rig.driver.advance(100);
    // Cancel puts the stored note back into the box and returns to reading, after which a touch
    // outside closes the editor again.
    EXPECT_EQ(rig.box().text(), "舊筆記");
    EXPECT_DOUBLE_EQ(rig.editorY(), 0);
    rig.tapOutside();
    EXPECT_FALSE(rig.isOpen());
    EXPECT_EQ(rig.notes(), (Json{{"q1", "舊筆記"}}));
}

TEST(Notebook, TheEditorTakesEveryTouchFromTheSceneBelow) {
    NoteRig rig;
    int sceneTouches = 0;
    engine::DisplayObject below = rig.display().newRect(rig.header, 160, 240, 320, 480);
    // Counts each event of a touch, not just its beginning, so a single phase that slips through
    // fails the test.
    below.addTouchListener([&](const engine::TouchEvent&) { return ++sceneTouches, true; });
    rig.open();
    // With text typed, the touch outside is swallowed without closing the editor, so the editor is
    // still there for the second touch on its frame.
    rig.driver.type("x");
    rig.tapOutside();
    rig.driver.tapAt(160, 114);
    EXPECT_EQ(sceneTouches, 0);
}

TEST(Notebook, ClosingWhileWritingKeepsTheStoredNote) {
    NoteRig rig;
    rig.documents.write(app::keys::kNotebookFile, R"({"q1":"留著"})");
    // The return value says whether an editor was closed: false here and at the end with none
    // open, true for the call in between.
    EXPECT_FALSE(app::closeNotebook(rig.context));
    rig.open();
    rig.tapBox();
    rig.driver.type("丟掉");
    EXPECT_TRUE(app::closeNotebook(rig.context));
    rig.driver.runUntilIdle();
    EXPECT_FALSE(rig.context.viewState.notebookGroup);
    EXPECT_FALSE(rig.driver.focusedInput().has_value());
    // Closing in code drops the typed text, while a touch outside would have been ignored in the
    // same state.
    EXPECT_EQ(rig.notes(), (Json{{"q1", "留著"}}));
    EXPECT_FALSE(app::closeNotebook(rig.context));
}

TEST(Notebook, SavingAnEmptyNoteDeletesTheEntryAndHidesTheIndicator) {
    NoteRig rig;
    rig.documents.write(app::keys::kNotebookFile, R"({"q1":"短","q2":"別的"})");
    // Lights the indicator first, so that the 0 at the end is a real change and not its starting
    // value.
    app::checkNotebook(rig.context, "q1", rig.indicator, rig.header);
    EXPECT_EQ(rig.indicator.alpha(), 1);
    rig.open();
    rig.tapBox();
    // The stored note is a single character, so one backspace empties the box.
    rig.driver.backspace();
    ASSERT_TRUE(rig.driver.tap(kSave));
    rig.driver.runUntilIdle();
    EXPECT_EQ(rig.notes(), (Json{{"q2", "別的"}}));
    EXPECT_EQ(rig.indicator.alpha(), 0);
    EXPECT_EQ(rig.lastIcon(), "lib/notebook/note000.png");
}

TEST(Notebook, ANoteThatCannotBeSavedIsNotShownAsSaved) {
    NoteRig rig;
    rig.open();
    rig.driver.type("重要");
    // A damaged table that cannot be kept aside is never written over.
    rig.documents.write(app::keys::kNotebookFile, "{\"q9\":");
    // A folder with something in it occupies the name of the kept copy, so the damaged file cannot
    // be moved there and the save has to fail.
    std::filesystem::create_directories(rig.folder.path() / "notebook.json.bad" / "x");
    ASSERT_TRUE(rig.driver.tap(kSave));
    rig.driver.runUntilIdle();
    EXPECT_TRUE(rig.printed("toast: 筆記無法儲存，請再試一次"));
    // A failed save leaves the editor in writing mode with the text in its box. The touch outside
    // is then still ignored, and the text can be saved later.
    EXPECT_TRUE(rig.shows(kSave));
    EXPECT_EQ(rig.box().text(), "重要");
    rig.tapOutside();
    EXPECT_TRUE(rig.isOpen());
    EXPECT_EQ(rig.documents.read(app::keys::kNotebookFile), "{\"q9\":");

    // Once the table can be kept aside, the same save goes through.
    std::filesystem::remove_all(rig.folder.path() / "notebook.json.bad");
    ASSERT_TRUE(rig.driver.tap(kSave));
    // The table starts anew from the one saved note, and the damaged text survives beside it under
    // the .bad name.
    EXPECT_EQ(rig.notes(), (Json{{"q1", "重要"}}));
    EXPECT_EQ(rig.documents.read("notebook.json.bad"), "{\"q9\":");
}

TEST(Notebook, CheckNotebookDrawsTheNoteStateOnTheIndicatorsLine) {
    struct Case {
        const char* note; // nullptr: none stored
        bool dark;
        double indicator;
        const char* icon;
        engine::Color tint;
        bool hidden;
    };
    // A default colour stands for an icon that was given no tint.
    const engine::Color untinted{};
    // Light mode shows a note by another icon file. Dark mode keeps note000.png and changes its
    // tint, from grey 1 without a note to grey 0.2 with one. The indicator is fully opaque in
    // light mode and 0.82 in dark mode.
    const Case cases[] = {
        {nullptr, false, 0, "lib/notebook/note000.png", untinted, false},
        {"看圖", false, 1, "lib/notebook/note000w.png", untinted, false},
        {"（此題已隱藏）", false, 1, "lib/notebook/note000w.png", untinted, true},
        {nullptr, true, 0, "lib/notebook/note000.png", engine::Color::grey(1), false},
        {"看圖（此題已隱藏）", true, 0.82, "lib/notebook/note000.png", engine::Color::grey(0.2), true},
    };
    for (const auto& c : cases) {
        // A new rig for each case, because checkNotebook adds children to the header and their
        // order is checked below.
        NoteRig rig;
        if (c.dark)
            rig.useDark();
        // Without a note no file is written at all, so these cases also run the path that creates
        // the table.
        if (c.note)
            rig.documents.write(app::keys::kNotebookFile, Json{{"q1", c.note}}.dump());
        app::checkNotebook(rig.context, "q1", rig.indicator, rig.header);
        const std::string label = std::string(c.note ? c.note : "none") + (c.dark ? " dark" : " light");
        EXPECT_DOUBLE_EQ(rig.indicator.alpha(), c.indicator) << label;
        EXPECT_EQ(rig.lastIcon(), c.icon) << label;
        // The hidden sign is added after the icon, which makes the icon the last child but one
        // when the sign is there.
        EXPECT_EQ(rig.header.child(rig.header.numChildren() - (c.hidden ? 2 : 1)).fillColor(), c.tint)
            << label;
        ASSERT_EQ(static_cast<bool>(rig.context.viewState.forbiddenImage), c.hidden) << label;
        if (c.hidden) {
            auto sign = rig.driver.describe(rig.context.viewState.forbiddenImage);
            EXPECT_EQ(sign.x, 124);
            EXPECT_EQ(sign.y, kLineY + 0.5);
        }
        // A missing table is created empty.
        EXPECT_TRUE(rig.documents.exists(app::keys::kNotebookFile)) << label;
    }
}

TEST(Notebook, ADamagedNotebookIsKeptAsideWhenTheFirstNoteIsSaved) {
    NoteRig rig;
    rig.documents.write(app::keys::kNotebookFile, "{\"q9\":\"舊");
    rig.open();
    // Compared as raw text, since the damaged file cannot be read as a table.
    EXPECT_EQ(rig.documents.read(app::keys::kNotebookFile), "{\"q9\":\"舊"); // opening writes nothing
    rig.driver.type("新");
    ASSERT_TRUE(rig.driver.tap(kSave));
    EXPECT_EQ(rig.documents.read("notebook.json.bad"), "{\"q9\":\"舊");
    // Only the new note is in the table. Nothing is recovered from the damaged text, which stays
    // complete in the kept copy.
    EXPECT_EQ(rig.notes(), (Json{{"q1", "新"}}));
}
