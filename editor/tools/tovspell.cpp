/*
 * Takes a list of texts from the open pages through the base window's spelling check and stores
 * those that changed. startSpellRun builds the list, then nextSpellItem loops: it writes back the
 * item being left, moves currentItem on and calls checkSpellItem, and it returns while a check is
 * still in progress. spellTextComplete enters that loop again when a text is done. foundText, the
 * text as loaded, is what showSpellEdit and writeBackSpellItem compare with to see whether there
 * is anything to show or store.
 */
#include "tovspell.h"

#include "codepage.h"
#include "colourtext.h"
#include "editablepage.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "highlight.h"
#include "inspector.h"
#include "messageboxes.h"
#include "ovdrag.h"
#include "ovtext.h"
#include "pagewindows.h"
#include "radiogroup.h"
#include "searchedvalues.h"
#include "storedtext.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tinspector.h"
#include "toolhost.h"
#include "toolpages.h"
#include "toolwindowplace.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>


namespace {

// The inspector controls a run colours, in the order they lose the colour again.
constexpr const char* markedControls[] = {
    "textName", "PictureName", "ButtonName", "buttonResultsText", "FieldName", "FieldResultsText", "DragName",
    "DragResultsText", "MenuName", "MenuResultsText", "ResultsText", "DragTargetGrid", "FieldTargetGrid",
    "MenuTargetGrid"};

// Entries from here on have no row of their own in the inspector's grids: they are listed but not
// checked.
constexpr int checkedEntries = 100;
// What a text shows when its text is empty (the text object's own rule).
constexpr int defaultTextNumber = 400;

// One row of names for each kind of object. A null pointer means the kind has no such property: a
// button has no grid, and a text has neither results text nor grid.
struct KindTags {
    KindIndex table;
    const char* tab;      // the inspector tab
    const char* name;     // property 1
    const char* results;  // property 2
    const char* grid;     // property 3
};

// The page has no row here, so controlOf gives nullptr for it. addPageSpellItems uses the result
// without a test, which holds because the kinds it loops over all have a case below.
std::optional<KindTags> tagsOf(int kind)
{
    switch (kind) {
    case TovSpell::textKind: return KindTags{KindIndex::text, "TextTab", "textName", nullptr, nullptr};
    case TovSpell::buttonKind: return KindTags{KindIndex::button, "ButtonTab", "ButtonName", "buttonResultsText", nullptr};
    case TovSpell::fieldKind:
        return KindTags{KindIndex::field, "FieldTab", "FieldName", "FieldResultsText", "FieldTargetGrid"};
    case TovSpell::dragKind: return KindTags{KindIndex::drag, "DragTab", "DragName", "DragResultsText", "DragTargetGrid"};
    case TovSpell::menuKind: return KindTags{KindIndex::menu, "MenuTab", "MenuName", "MenuResultsText", "MenuTargetGrid"};
    default: return std::nullopt;
    }
}

// The inspector control that shows the item's property; nullptr for a text's own text and the
// page.
const char* controlOf(const TovSpell::SpellItem& item)
{
    const std::optional<KindTags> tags = tagsOf(item.kind);
    if (!tags)
        return nullptr;
    // A field's results text gives "FieldResultsText" and a menu's entry gives "MenuTargetGrid".
    switch (item.property) {
    case TovSpell::name: return tags->name;
    case TovSpell::resultsText: return tags->results;
    case TovSpell::entry: return tags->grid;
    default: return nullptr;
    }
}

std::int32_t namedColour(const char* name)
{
    return colourFromText(name).value_or(0);
}

std::string orEmptyValue(const std::string& text)
{
    // The trim only decides: a text of nothing but blanks becomes emptyValue, while any other text
    // keeps the blanks at its ends.
    return trimText(text).empty() ? std::string(emptyValue) : text;
}

} // namespace

TovSpell::TovSpell(ToolHost& toolHost) : SpellForm(&toolHost.mainWindow(), toolHost.settingsStore()), host(toolHost) {}

void TovSpell::startSpellRun()
{
    buildSpellList();
    nextSpellItem();
}

void TovSpell::buildSpellList()
{
    // Both indexes go to -1 before the list is rebuilt, so shownItem gives nullptr and the
    // write-back that opens nextSpellItem cannot put an old text into an item of the new list.
    lastItem = -1;
    currentItem = -1;
    foundText.reset();
    spellItems.clear();
    if (SpellCheckExtent->itemIndex() == 0)
        addPageSpellItems(activeToolPage(host.pageWindows()));
    else
        for (ToolPage* page : toolPages(host.pageWindows()))
            addPageSpellItems(page);
    // An empty list leaves -1 here. The first step then makes currentItem 0, which is past the
    // end, and the run closes with its message.
    lastItem = static_cast<int>(spellItems.size()) - 1;
}

void TovSpell::addPageSpellItems(ToolPage* page)
{
    if (!isSpellablePage(page))
        return;
    const auto add = [this, page](int kind, const DocumentObject* object, int property, int row) {
        // Once the list holds 4000 items, further texts are dropped without a message and the run
        // does not check them.
        if (static_cast<int>(spellItems.size()) < maxItems)
            spellItems.push_back({page, kind, object, property, row});
    };
    add(pageKind, nullptr, content, -1);
    // The run goes by kind and not by place on the page: every text first, then every button, and
    // so on.
    for (const int kind : {textKind, buttonKind, fieldKind, dragKind, menuKind}) {
        for (const DocumentObject& object : page->document().objects) {
            if (!isOfKind(object, tagsOf(kind)->table))
                continue;
            // A text gives its own words and then its name; the other kinds give their name and
            // then their results text.
            add(kind, &object, kind == textKind ? content : name, -1);
            add(kind, &object, kind == textKind ? name : resultsText, -1);
            const std::span<const std::string> entries = listEntries(*page, object);
            // Empty entries are skipped but the rows keep their numbers: entries "a", "" and "b"
            // give rows 0 and 2, which the write-back needs to reach the right entry.
            for (std::size_t row = 0; row < entries.size(); ++row)
                if (!entries[row].empty())
                    add(kind, &object, entry, static_cast<int>(row));
        }
    }
}

bool TovSpell::isSpellablePage(ToolPage* page)
{
    // Asked when the list is built and again before an item is used, since the page may have
    // changed while a check was waiting.
    return editablePage(host.pageWindows(), page);
}

const TovSpell::SpellItem* TovSpell::shownItem() const
{
    // Before the first item and after the last one this is nullptr, so callers need only test for
    // null. The pointer leads into spellItems and is not valid once the list is rebuilt.
    return currentItem >= 0 && currentItem <= lastItem ? &spellItems[static_cast<std::size_t>(currentItem)] : nullptr;
}

ovObject* TovSpell::itemObject(const SpellItem& item) const
{
    // The live object is looked up at each use and not kept in the item, so an object that has
    // gone since the list was built is passed over.
    return item.object && item.page ? existingObjectShowing(*item.page, item.object) : nullptr;
}

void TovSpell::nextSpellItem()
{
    // A loop rather than checks nested in one another: a text checked to its end at once goes on
    // with the next item here.
    while (true) {
        // This must come first: it needs currentItem and foundText as they stand for the item
        // being left, and the next two lines change both.
        writeBackSpellItem();
        foundText.reset();
        ++currentItem;
        // currentItem stays one past lastItem, so shownItem is nullptr after the run and a late
        // write-back or edit does nothing.
        if (currentItem > lastItem) {
            resetSpell();
            messageBoxes().showMessageBox(host.messageText(editorTexts.complete), MessageBoxes::modeNotice, 1);
            return;
        }
        if (!isSpellablePage(shownItem()->page.get()))
            continue;
        FocusText->setEnabled(true);
        SpellText->setEnabled(true);
        // False means there is nothing to check here. The write-back at the top of the loop still
        // runs for this item: it finds the text unchanged and only takes the yellow off its
        // control.
        if (!checkSpellItem())
            continue;
        // A check in progress waits for the author, and spellTextComplete comes back to this loop
        // later. Otherwise the text was finished within startCheck, so the lines below tidy up and
        // the loop goes on, without one call nested in another for each text.
        if (Spell.inProgress())
            return;
        SpellText->clear();
        deselectPageObjects(shownItem()->page.get());
        stopCheck();
    }
}

void TovSpell::spellTextComplete()
{
    // The page is deselected before nextSpellItem, which moves currentItem on to an item that may
    // be on another page.
    if (const SpellItem* item = shownItem())
        deselectPageObjects(item->page.get());
    stopCheck();
    nextSpellItem();
}

void TovSpell::bringToFront(ToolPage& page, bool textContent)
{
    if (&page == activeToolPage(host.pageWindows()))
        return;
    QWidget& mainWindow = host.mainWindow();
    // The main window is activated only for items whose property is content, which covers the
    // page's own results text as well as texts.
    if (textContent && mainWindow.isVisible() && !mainWindow.isActiveWindow())
        mainWindow.activateWindow();
    // The cast gives nullptr when the page does not sit in an MDI frame, and then no window is
    // switched.
    auto* frame = qobject_cast<QMdiSubWindow*>(page.windowWidget().parentWidget());
    if (frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
}

bool TovSpell::checkSpellItem()
{
    // The result is true once startCheck has been called, even if the check has already ended;
    // nextSpellItem tells the two apart with inProgress.
    const SpellItem* item = shownItem();
    if (!item || !isSpellablePage(item->page.get()))
        return false;
    ToolPage& page = *item->page;
    bringToFront(page, item->property == content);
    std::string text;
    if (item->kind == pageKind) {
        text = getTag(page.document().settings, "ResultsText");
    } else {
        ovObject* object = itemObject(*item);
        if (!object)
            return false;
        if (item->kind == textKind) {
            // A text of a feedback box shows with its box.
            const std::string box = getTag(object->props, "feedback");
            if (box != "0")
                page.feedbackBoxes().selectById(box, true);
        }
        if (!object->selected) {
            highlightControl(object->frame, object->parentControl, true);
            object->SetSelected(true);
        }
        // The object being checked stays in sight beside the window.
        if (object->frame)
            moveClearOf(*this, QRect(object->frame->mapToGlobal(QPoint(0, 0)), object->frame->size()));
        page.selection().setCurrentObject(object);
        TInspector& shown = host.objectInspector();
        const char* control = controlOf(*item);
        if (item->property == content) {
            text = getTag(object->props, "ovString");
        } else if (item->property == entry) {
            // For row 100 and beyond, text stays empty, so the item ends at the empty test below.
            // The same happens when the entry has gone since the list was built.
            if (item->row < checkedEntries) {
                const std::span<const std::string> entries = listEntries(*object);
                if (static_cast<std::size_t>(item->row) < entries.size())
                    text = entries[static_cast<std::size_t>(item->row)];
                inspector().setControlColour(control, namedColour("clYellow"));
                shown.focusControl(control);
                inspector().showTargetRow(object->kind().inspectorLetter, item->row);
            }
        } else if (control) {
            shown.focusControl(control);
            inspector().setControlColour(control, namedColour("clYellow"));
            // The control's name is also the tag of the property, so "ButtonName" both takes the
            // focus and finds the value.
            text = getTag(object->props, control);
        }
    }
    FocusText->setPlainText(toShownText(text));
    // Read back from the field and not copied from text, because the field may change line ends.
    // Comparing like with like keeps an untouched text from counting as changed.
    foundText = FocusText->toPlainText();
    if (text.empty() || text == emptyValue)
        return false;
    if (SpellText->isEnabled() && !SpellText->hasFocus())
        SpellText->setFocus(Qt::OtherFocusReason);
    startCheck();
    return true;
}

std::string TovSpell::storedValue(const SpellItem& item) const
{
    // What an emptied value becomes depends on the property: a name or results text turns into
    // emptyValue, a text gets language text 400, and a list entry stays empty.
    const std::string typed = toStoredText(checkedText());
    switch (item.property) {
    case content:
        if (item.kind == pageKind)
            return orEmptyValue(stripChars(typed, ""));
        // As the text's own editor stores it: an emptied text shows the default text.
        return typed.empty() || typed == " " ? languageText(defaultTextNumber) : typed;
    case name: return orEmptyValue(typed);
    case resultsText: return orEmptyValue(stripChars(typed, ""));
    default: return typed;
    }
}

void TovSpell::writeBackSpellItem()
{
    const SpellItem* item = shownItem();
    if (!item || !isSpellablePage(item->page.get()))
        return;
    ToolPage& page = *item->page;
    // A text the run did not change is left as it is stored.
    const bool changed = foundText && checkedText() != *foundText;
    if (item->kind == pageKind) {
        if (changed)
            page.changeSetting("ResultsText", storedValue(*item));
        return;
    }
    ovObject* object = itemObject(*item);
    if (!object)
        return;
    const char* control = controlOf(*item);
    if (changed) {
        const std::string value = storedValue(*item);
        // The two history calls enclose the edit, so undo takes it back as one step.
        page.broadcastHistoryNumber();
        // The inspector's edits act on selected objects only.
        object->selected = true;
        // Names, results texts and a text's own words are applied to the object by tag. Entries go
        // through the page's relays, which get a row, a column and a value but no object, so they
        // depend on the selection set above: entry 2 of a menu is sent as row 2, column 0.
        if (item->property != entry)
            object->ApplyInspectorEdit(item->property == content ? "ovString" : control, value);
        else if (item->row < checkedEntries && item->kind == fieldKind)
            page.relays().broadcastFieldTargetEdit(item->row, 0, value);
        else if (item->row < checkedEntries && item->kind == menuKind)
            page.relays().broadcastMenuTargetEdit(item->row, 0, value);
        else if (item->row < checkedEntries)
            page.relays().broadcastDragTargetEdit(item->row, 0, value, "0");
        page.broadcastHistoryNumber();
    }
    // Done for changed and unchanged items alike. The colour is copied from "ResultsText", a
    // control that the check does not turn yellow.
    if (control)
        inspector().setControlColour(control, inspector().controlColour("ResultsText"));
    if (changed && item->property != name && item->property != resultsText)
        object->SetSelected(false);
}

void TovSpell::showSpellEdit()
{
    const SpellItem* item = shownItem();
    // This only shows the edit where the author would see it; writeBackSpellItem stores it later.
    // Both take the value from storedValue, so what is shown is what will be stored.
    if (!item || !foundText || checkedText() == *foundText || !isSpellablePage(item->page.get()))
        return;
    const std::string value = storedValue(*item);
    if (item->kind == pageKind) {
        inspector().setControlText("ResultsText", value);
        return;
    }
    ovObject* object = itemObject(*item);
    if (!object)
        return;
    if (item->property == content) {
        if (auto* text = dynamic_cast<ovText*>(object); text && text->textLabel)
            text->textLabel->setStoredText(value);
    } else if (item->property == entry) {
        // The grid's rows are counted one higher than the entries: entry 0 is shown in row 1.
        if (item->row < checkedEntries)
            inspector().setAnswersGridCell(object->kind().inspectorLetter, item->row + 1, 0, value);
    } else {
        // Only names and results texts come here, and the list gives results texts only to kinds
        // that have a control for them, so controlOf does not return nullptr.
        inspector().setControlText(controlOf(*item), value);
    }
}

void TovSpell::deselectPageObjects(ToolPage* page)
{
    deselectPage(host.pageWindows(), page);
}

bool TovSpell::acceptsSpelling(const QString& spelling)
{
    // The spelling is judged in its 8-bit form, after conversion, and not as the Unicode text
    // typed.
    return acceptsAuthorText(codepage::fromQString(spelling));
}

void TovSpell::restoreInspectorColours()
{
    // inspector() is called only once an inspector is known to be installed; without one there are
    // no colours to restore.
    if (!inspectorInstalled())
        return;
    const std::int32_t window = namedColour("clWindow");
    for (const char* name : markedControls)
        inspector().setControlColour(name, window);
}

void TovSpell::closeEvent(QCloseEvent* event)
{
    SpellForm::closeEvent(event);
    // Closing in the middle of a run can leave a control yellow, so every control a run may mark
    // is reset, whichever item was current.
    restoreInspectorColours();
}
