#pragma once
// The page object tests' page: the editor's real page window (TMDIChild), offscreen, with a fake
// main window behind it. What it adds holds no rule of a page: the objects of each table by their
// kind, the creation commands handing back what they made, the undo steps as number and caption,
// and the edits and selection switches recorded as they reach the window.

#include "fakepageeditorhost.h"
#include "ovbackground.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "pagecalls.h"
#include "tmdichild.h"

#include <QCheckBox>
#include <QMenu>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The objects of one table as their kind; null for a free slot or one past the table.
template <typename Kind>
class KindTable {
public:
    KindTable(TMDIChild& page, KindIndex kind) : page(page), kind(kind) {}
    Kind* operator[](std::size_t slot) const
    {
        const TMDIChild::Table& objects = page.table(kind);
        return slot < objects.size() ? static_cast<Kind*>(objects[slot].get()) : nullptr;
    }

private:
    TMDIChild& page;
    KindIndex kind;
};

// What reaches the page through its page calls, recorded in order.
struct PageCallRecord {
    // Every changeSetting call.
    struct ChangedSetting {
        std::string tag, value;
        bool all = false;
        bool operator==(const ChangedSetting&) const = default;
    };
    std::vector<ChangedSetting> changedSettings;
    bool selectionCommandsEnabled = false;
    // The inspector's relays to the objects and its pasted lists, as "name arguments".
    std::vector<std::string> calls;
    // How often the page view was built.
    int pageViewsBuilt = 0;
    // The undo steps opened, as step number and caption, oldest first.
    std::vector<std::pair<std::int32_t, std::string>> steps;
};

// The page window's relays, the answers grids' cells and the pasted lists recorded before they go on.
class RecordingRelays final : public ObjectRelayCalls {
public:
    RecordingRelays(TMDIChild& window, PageCallRecord& record) : window(window), record(record) {}
    void broadcastDragTargetSelect(int index) override;
    void broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value) override;
    void broadcastMenuTargetEdit(int index, int column, const std::string& value) override;
    void broadcastFieldTargetEdit(int index, int column, const std::string& value) override;
    void broadcastTextStyle(const std::string& letter) override { window.relays().broadcastTextStyle(letter); }
    void broadcastTextFont(const std::string& letter, const std::string& value) override
    {
        window.relays().broadcastTextFont(letter, value);
    }
    void pasteTargetList(const std::string& gridName) override;
    std::string expandTextReference(const std::string& value) override
    {
        return window.relays().expandTextReference(value);
    }

private:
    TMDIChild& window;
    PageCallRecord& record;
};

// The page window's selection, the switches of its commands recorded before they go on.
class RecordingSelection final : public SelectionCalls {
public:
    RecordingSelection(TMDIChild& window, PageCallRecord& record) : window(window), record(record) {}
    void deselectAll() override { window.selection().deselectAll(); }
    void enableSelectionCommands(bool enabled) override;
    void showGroupFrames(const std::string& group) override { window.selection().showGroupFrames(group); }
    ovObject* currentObject() const override { return window.selection().currentObject(); }
    void setCurrentObject(ovObject* object) override { window.selection().setCurrentObject(object); }
    void setXYoffsetPriorToDrag(int x, int y, const std::string& group) override
    {
        window.selection().setXYoffsetPriorToDrag(x, y, group);
    }
    void mouseDrag(int x, int y, const std::string& group, Qt::KeyboardModifiers keys) override
    {
        window.selection().mouseDrag(x, y, group, keys);
    }
    void storeMovedObjects(const std::string& group) override { window.selection().storeMovedObjects(group); }

private:
    TMDIChild& window;
    PageCallRecord& record;
};

// The page window's own calls, each recorded before it goes on.
class RecordingPageCalls final : public PageCalls {
public:
    RecordingPageCalls(TMDIChild& window, PageCallRecord& record)
        : PageCalls(window), window(window), record(record), recordingRelays(window, record),
          recordingSelection(window, record)
    {
    }
    using PageWindow::changeSetting;
    void changeSetting(const std::string& tag, const std::string& value, bool all) override;
    void refreshPageView() override;
    ObjectRelayCalls& relays() override { return recordingRelays; }
    SelectionCalls& selection() override { return recordingSelection; }
    void openStepFor(const PageDocument::Changing& changing, const std::string& caption) override;

private:
    TMDIChild& window;
    PageCallRecord& record;
    RecordingRelays recordingRelays;
    RecordingSelection recordingSelection;
};

// The main window side the page window is made with, made before it; new pages start with notes
// hidden. The record of its page calls is made before it too.
struct TestPageEditorHost {
    TestPageEditorHost() { editorHost.notesShown = false; }
    FakePageEditorHost editorHost;
    PageCallRecord record;
};

class TestPageHost : private TestPageEditorHost, public TMDIChild {
public:
    TestPageHost();

    KindTable<ovShape> shapes{*this, KindIndex::shape};
    KindTable<ovText> texts{*this, KindIndex::text};
    KindTable<ovField> fields{*this, KindIndex::field};
    KindTable<ovPicture> pictures{*this, KindIndex::picture};
    KindTable<ovFeedback> feedbacks{*this, KindIndex::feedback};
    KindTable<ovVideo> videos{*this, KindIndex::video};
    KindTable<ovDrag> drags{*this, KindIndex::drag};
    KindTable<ovButton> buttons{*this, KindIndex::button};
    KindTable<ovMenu> menus{*this, KindIndex::menu};

    // The creation commands (one undo step each), handing back the object made; null when none was.
    ovShape* CreateNewShape() { return made<ovShape>(KindIndex::shape); }
    ovText* CreateNewTextArea() { return made<ovText>(KindIndex::text); }
    ovField* CreateNewField() { return made<ovField>(KindIndex::field); }
    ovPicture* CreateNewPicture() { return made<ovPicture>(KindIndex::picture); }
    ovFeedback* CreateNewFeedback() { return made<ovFeedback>(KindIndex::feedback); }
    ovVideo* CreateNewVideo() { return made<ovVideo>(KindIndex::video); }
    ovButton* CreateNewButton() { return made<ovButton>(KindIndex::button); }
    ovMenu* CreateNewMenu() { return made<ovMenu>(KindIndex::menu); }
    ovDrag* CreateNewDrag() { return made<ovDrag>(KindIndex::drag); }

    // Objects from an element's property text, as a page is read (no undo step, no view).
    ovShape* CreateShape(const std::string& text) { return stored<ovShape>(KindIndex::shape, text); }
    ovText* CreateTextArea(const std::string& text) { return stored<ovText>(KindIndex::text, text); }
    ovField* CreateField(const std::string& text) { return stored<ovField>(KindIndex::field, text); }
    ovPicture* CreatePicture(const std::string& text) { return stored<ovPicture>(KindIndex::picture, text); }
    ovFeedback* CreateFeedback(const std::string& text) { return stored<ovFeedback>(KindIndex::feedback, text); }
    ovVideo* CreateVideo(const std::string& text) { return stored<ovVideo>(KindIndex::video, text); }
    ovButton* CreateButton(const std::string& text) { return stored<ovButton>(KindIndex::button, text); }
    ovMenu* CreateMenu(const std::string& text) { return stored<ovMenu>(KindIndex::menu, text); }
    ovDrag* CreateDrag(const std::string& text) { return stored<ovDrag>(KindIndex::drag, text); }

    // A shape from a stored text with its controls built, as a page read and shown has it.
    ovShape* placeShape(const std::string& text, bool select = false);
    // The page's background, with text as its property text ("" keeps it as it is).
    ovBackground& createBackground(const std::string& text = "");
    // The objects of a page's elements, as the window reads a page.
    void loadObjects(const std::string& elements) { pageFile().createObjectsFromText(elements, true, false); }

    void setState(int newState) { switchToState(newState); }
    void undo() { UndoClick(); }
    void redo() { RedoClick(); }
    // GroupMC with a name, UngroupMC with "".
    void groupSelection(bool group);
    // An item of the buttons' mark pop-ups ("SelectButtonMenuCorrect", ...).
    void buttonPopItem(const std::string& name);
    // The entry of the targets pop-up whose caption ends with name, chosen as a click on it would.
    void chooseTargetsEntry(const std::string& name);
    // The page text the window saves; its elements (after the settings), and its objects' elements
    // (after the background's).
    std::string savedText();
    std::string savedElements();
    std::string savedObjects();

    // The undo steps opened, as step number and caption, oldest first.
    std::vector<std::pair<std::int32_t, std::string>> undoSteps() const { return record.steps; }

    // What reached the page through its calls (PageCallRecord).
    using ChangedSetting = PageCallRecord::ChangedSetting;
    std::vector<PageCallRecord::ChangedSetting>& changedSettings = record.changedSettings;
    bool& selectionCommandsEnabled = record.selectionCommandsEnabled;
    std::vector<std::string>& calls = record.calls;
    int& pageViewsBuilt = record.pageViewsBuilt;

    // The page's calls, as objects and tools make them.
    void changeSetting(const std::string& tag, const std::string& value, bool all = false)
    {
        page().changeSetting(tag, value, all);
    }
    void refreshPageView() { page().refreshPageView(); }

private:
    template <typename Kind>
    Kind* made(KindIndex kind)
    {
        return dynamic_cast<Kind*>(createNewObject(kind));
    }
    template <typename Kind>
    Kind* stored(KindIndex kind, const std::string& text, bool select = false)
    {
        return dynamic_cast<Kind*>(createStoredObject(kind, text, select, "0"));
    }
};
