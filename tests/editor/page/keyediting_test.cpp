// The keys on the real page window: arrow nudges stored once on release, the group that follows,
// Ctrl+arrows, the tab order of fields, the typing hint and the keys a text box keeps.
#include "realpagetest.h"

#include "ovfield.h"
#include "pagedocumentfile.h"
#include "ovtext.h"
#include "tagtext.h"
#include "textmemo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

class KeyEditing : public RealPageTest {
protected:
    ovObject* shapeAt(int left, const std::string& group = {})
    {
        ovObject* made = page->createNewObject(KindIndex::shape);
        made->props = setTag(setTag(made->props, "ShapeLeft", std::to_string(left)), "ShapeTop", "100");
        made->groupID = group;
        made->props = setTag(made->props, "groupID", group);
        page->selection().deselectAll();
        page->refreshPageView();
        return made;
    }

    static int storedLeft(const ovObject* object) { return getTagInt(object->props, "ShapeLeft", -999); }

    void key(QEvent::Type type, int code, Qt::KeyboardModifiers keys = Qt::NoModifier, bool repeat = false,
             const QString& text = {})
    {
        QKeyEvent event(type, code, keys, text, repeat);
        QApplication::sendEvent(page.get(), &event);
    }
    void press(int code, Qt::KeyboardModifiers keys = Qt::NoModifier) { key(QEvent::KeyPress, code, keys); }
    void release(int code, Qt::KeyboardModifiers keys = Qt::NoModifier) { key(QEvent::KeyRelease, code, keys); }

    ovField& field(int slot) { return static_cast<ovField&>(*page->table(KindIndex::field)[static_cast<std::size_t>(slot)]); }
};

// X11 sends a release before every repeated press of a held key: only the last, real release stores.
TEST_F(KeyEditing, TenRepeatedPressesAndOneReleaseMoveTenPixelsInOneRow)
{
    ovObject* shape = shapeAt(100);
    shape->SetSelected(true);
    const std::int32_t before = page->document().numbers.current();
    press(Qt::Key_Right);
    for (int i = 1; i < 10; ++i) {
        key(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, true);
        key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, true);
    }
    EXPECT_EQ(shape->frame->x(), 110);
    EXPECT_EQ(page->document().numbers.current(), before) << "nothing stored while the key is down";
    release(Qt::Key_Right);
    EXPECT_EQ(storedLeft(shape), 110);
    EXPECT_EQ(page->document().numbers.current(), before + 1);
}

// The group of the first selected object that has one follows, even when an ungrouped selected
// object comes first in the tables; the second group stays.
TEST_F(KeyEditing, OnlyTheGroupOfTheFirstGroupedSelectedObjectFollows)
{
    ovObject* ungrouped = shapeAt(10);
    ovObject* firstGrouped = shapeAt(60, "gpOne");
    ovObject* firstsMember = shapeAt(110, "gpOne");
    ovObject* secondGrouped = shapeAt(160, "gpTwo");
    ovObject* secondsMember = shapeAt(210, "gpTwo");
    for (ovObject* chosen : {ungrouped, firstGrouped, secondGrouped})
        chosen->SetSelected(true);

    press(Qt::Key_Right);
    release(Qt::Key_Right);

    EXPECT_EQ(storedLeft(ungrouped), 11);
    EXPECT_EQ(storedLeft(firstGrouped), 61);
    EXPECT_EQ(storedLeft(firstsMember), 111);
    EXPECT_EQ(storedLeft(secondGrouped), 161);
    EXPECT_EQ(storedLeft(secondsMember), 210);
    EXPECT_EQ(secondsMember->frame->x(), 210);
}

// Ctrl+Left used to move the object on the page and store nothing on release.
TEST_F(KeyEditing, CtrlArrowMovesAreStoredOnRelease)
{
    ovObject* shape = shapeAt(100);
    shape->SetSelected(true);
    const std::int32_t before = page->document().numbers.current();
    press(Qt::Key_Left, Qt::ControlModifier);
    release(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(shape->frame->x(), 99);
    EXPECT_EQ(storedLeft(shape), 99);
    EXPECT_EQ(page->document().numbers.current(), before + 1);

    release(Qt::Key_Left); // a release with no nudge before it stores nothing
    EXPECT_EQ(page->document().numbers.current(), before + 1);
}

TEST_F(KeyEditing, CtrlUpAndDownMoveTheSelectedFieldPastSelectedOnesToTheNextFree)
{
    for (int i = 0; i < 3; ++i)
        page->createNewObject(KindIndex::field);
    page->selection().deselectAll();
    ovField* first = &field(0);
    ovField* second = &field(1);
    ovField* third = &field(2);
    const std::int32_t before = page->document().numbers.current();

    struct Row {
        const char* name;
        std::vector<ovField*> selected;
        int key;
        std::vector<ovField*> order;
    } rows[] = {
        {"Ctrl+Up on slot 0", {first}, Qt::Key_Up, {first, second, third}},
        {"Ctrl+Down with only selected fields and gaps below", {second, third}, Qt::Key_Down, {first, second, third}},
        {"Ctrl+Down passes a selected field", {first, second}, Qt::Key_Down, {third, second, first}},
    };
    for (const Row& row : rows) {
        page->selection().deselectAll();
        for (ovField* chosen : row.selected)
            chosen->SetSelected(true);
        press(row.key, Qt::ControlModifier);
        release(row.key, Qt::ControlModifier);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(&field(slot), row.order[static_cast<std::size_t>(slot)]) << row.name << " slot " << slot;
            EXPECT_EQ(field(slot).slotIndex, slot) << row.name;
        }
    }
    EXPECT_EQ(page->document().numbers.current(), before) << "the tab order is no history step";
    EXPECT_TRUE(page->modified()) << "but closing asks to save";
    // The save writes the fields in the tab order, which a page opened again takes as it reads
    // them. The page wrote the order it was opened in, and the tab order was lost at the next opening.
    const std::string saved = pagedocumentfile::write(page->document());
    const auto place = [&](int slot) { return saved.find("<id>" + getTag(field(slot).props, "id") + "</id>"); };
    for (int slot = 1; slot < 3; ++slot)
        EXPECT_LT(place(slot - 1), place(slot)) << slot;

    // A deleted field, kept in its slot for undo, is passed over as a gap: the selected field
    // took its slot, and nothing the author sees moved.
    page->selection().deselectAll();
    second->SetSelected(true);
    page->selection().DeleteObjects();
    third->SetSelected(true);
    press(Qt::Key_Down, Qt::ControlModifier);
    release(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(&field(1), second);
    EXPECT_EQ(&field(2), third) << "past the deleted field to the next one";
}

TEST_F(KeyEditing, TypingOnASelectedTextShowsHowToEditIt)
{
    page->createNewObject(KindIndex::text); // made selected
    key(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, false, "A");
    EXPECT_TRUE(pageHost.messages.empty()) << "with Shift nothing happens";

    key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, false, "a");
    EXPECT_EQ(pageHost.messages, std::vector<std::string>{"text 27"});
    EXPECT_EQ(pageHost.calls.back(), "setMessageHelpTopic 2");
}

TEST_F(KeyEditing, ATextEditedInPlaceKeepsTheArrowsAndDelete)
{
    auto* text = static_cast<ovText*>(page->createNewObject(KindIndex::text));
    const std::int32_t before = page->document().numbers.current();
    text->StartInPlaceEdit();
    ASSERT_NE(text->editMemo, nullptr);
    const QPoint shown = text->frame->pos();
    TextMemo* memo = text->editMemo;
    memo->setPlainText("abc");
    memo->moveCursor(QTextCursor::Start);
    for (int code : {Qt::Key_Right, Qt::Key_Delete, Qt::Key_Backspace})
        QTest::keyClick(memo, static_cast<Qt::Key>(code));
    EXPECT_EQ(memo->toPlainText(), "c");
    // Keys the memo leaves reach the page, which leaves them too.
    press(Qt::Key_Left);
    press(Qt::Key_Delete);
    release(Qt::Key_Left);
    EXPECT_TRUE(text->history.exists);
    EXPECT_EQ(text->frame->pos(), shown);
    EXPECT_EQ(page->document().numbers.current(), before);
}

// Whether the page has changes is asked on every close and save question: the text typed in place
// counts as a save would store it, and asking shows nothing. A text holding a tag marker, which
// storing refuses with a message, is no change until the author mends it.
TEST_F(KeyEditing, AskingForChangesTakesTheTypingInPlaceAsAStoreWouldAndSaysNothing)
{
    struct Row {
        const char* typed;
        bool change;
    };
    for (const Row& row : {Row{"if a < b then b > a", true}, Row{"Bold <b>here</b>", false}}) {
        auto* text = static_cast<ovText*>(page->createNewObject(KindIndex::text));
        page->document().markSaved();
        text->StartInPlaceEdit();
        QTest::keyClicks(text->editMemo, QString::fromLatin1(row.typed));
        mainWindow.messages.clear();
        EXPECT_EQ(page->modified(), row.change) << row.typed;
        EXPECT_EQ(page->modified(), row.change) << row.typed << ", asked again";
        EXPECT_TRUE(mainWindow.messages.empty()) << row.typed;
        page->selection().deselectAll();
        EXPECT_EQ(page->modified(), row.change) << row.typed << ", stored";
        EXPECT_EQ(mainWindow.messages.size(), row.change ? 0u : 1u) << row.typed << ": refused once, as it is stored";
    }
}

TEST_F(KeyEditing, DeleteInABoxOfTheTextListEditsTheBoxOnly)
{
    auto* text = static_cast<ovText*>(page->createNewObject(KindIndex::text));
    const std::int32_t before = page->document().numbers.current();
    page->switchToState(0);
    TextMemo* box = text->listMemo;
    ASSERT_NE(box, nullptr);
    box->setPlainText("xy");
    box->moveCursor(QTextCursor::Start);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->toPlainText(), "y");
    EXPECT_TRUE(text->history.exists);
    EXPECT_EQ(page->document().numbers.current(), before);
}

TEST_F(KeyEditing, DeleteAndBackspaceDeleteTheSelection)
{
    for (int code : {Qt::Key_Delete, Qt::Key_Backspace}) {
        ovObject* shape = shapeAt(100);
        shape->SetSelected(true);
        press(code);
        EXPECT_FALSE(shape->history.exists) << code;
    }
}

} // namespace
