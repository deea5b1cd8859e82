// Copy, cut, paste, duplicate and select all. Page objects travel as their stored blocks in the
// main window's object clipboard, shared by every page window; the system clipboard is emptied
// by an object copy, so that a picture put there afterwards is what a paste takes.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "objecttexts.h"
#include "ovtext.h"
#include "pageeditorhost.h"
#include "pagestate.h"
#include "tagtext.h"
#include "textoperations.h"
#include "uniquename.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <set>

namespace {

constexpr int pasteCaption = 32;
constexpr int cutCaption = 33;
constexpr int duplicateCaption = 34;
constexpr std::size_t groupsCompleted = 20;
// A block shorter than this ends its kind.
constexpr std::size_t shortestBlock = 20;
// Where a pasted object that lies outside its feedback box goes.
constexpr int insideBox = 10;

// The order of the blocks in the object clipboard.
const KindOrder clipboardOrder = {KindIndex::field,  KindIndex::menu,  KindIndex::text,
                                  KindIndex::button, KindIndex::picture, KindIndex::shape,
                                  KindIndex::video,  KindIndex::drag,  KindIndex::feedback};

// How a paste takes the blocks of one kind, in the order it takes the kinds.
struct PastedKind {
    KindIndex kind;
    std::size_t limit;
    const char* idPrefix;
    const char* leftTag;  // nullptr: never moved aside
    const char* topTag;
};

constexpr PastedKind pastedKinds[] = {
    {KindIndex::button, 200, "B", "buttonLeft", "buttonTop"},
    {KindIndex::picture, 100, "P", "PictureLeft", "PictureTop"},
    {KindIndex::shape, 100, "S", "ShapeLeft", "ShapeTop"},
    {KindIndex::video, 10, "V", "VideoLeft", "VideoTop"},
    {KindIndex::text, 100, "T", "textLeft", "textTop"},
    {KindIndex::field, 100, "F", "FieldLeft", "FieldTop"},
    {KindIndex::menu, 100, "M", "MenuLeft", "MenuTop"},
    {KindIndex::drag, 100, "D", "DragLeft", "DragTop"},
    {KindIndex::feedback, 20, "FB", nullptr, nullptr},
};

// The blocks of one kind cut from the front of text, up to the first short one or the limit.
std::vector<std::string> cutBlocks(std::string& text, const PastedKind& pasted)
{
    std::vector<std::string> blocks;
    const std::string element(pageKind(pasted.kind).element);
    while (blocks.size() < pasted.limit) {
        std::string block = cutTag(text, element);
        if (block.size() < shortestBlock)
            break;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// The group ids the text's objects carry, in order, each once; ungrouped objects (an empty
// groupID) are passed over, so that a group behind one is still completed.
std::vector<std::string> groupsIn(std::string text)
{
    std::vector<std::string> groups;
    std::string group;
    while (groups.size() < groupsCompleted && cutNextTag(text, "groupID", group))
        if (!group.empty() && std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    return groups;
}

// The block moved by the snap steps when an existing object of its kind stands at its place.
std::string movedAsideFromTwin(const TMDIChild::Table& existing, const PastedKind& pasted, std::string block,
                               int xStep, int yStep)
{
    const int left = getTagInt(block, pasted.leftTag, 0);
    const int top = getTagInt(block, pasted.topTag, 0);
    for (const auto& object : existing) {
        if (object && object->history.exists && getTagInt(object->props, pasted.leftTag, 0) == left &&
            getTagInt(object->props, pasted.topTag, 0) == top) {
            block = setTag(block, pasted.leftTag, std::to_string(left + xStep));
            return setTag(block, pasted.topTag, std::to_string(top + yStep));
        }
    }
    return block;
}

// The block placed inside a feedback box of that size: a left or top beyond it (or none) becomes 10.
std::string keptInside(std::string block, const PastedKind& pasted, std::pair<int, int> boxSize)
{
    const auto inside = [&block](const char* tag, int extent) {
        if (getTag(block, tag).empty() || getTagInt(block, tag, insideBox) > extent)
            block = setTag(block, tag, std::to_string(insideBox));
    };
    inside(pasted.leftTag, boxSize.first);
    inside(pasted.topTag, boxSize.second);
    return block;
}

// Where pasted pictures, shapes, videos and texts go: the selected shown box ("0" the page) and
// its size, and the boxes pasted along (old id, new id).
struct PasteTarget {
    std::string boxId;
    bool inBox;
    std::pair<int, int> boxSize;
    std::vector<std::pair<std::string, std::string>> renamedBoxes;
};

// The block's feedback: the new id of its own box when that comes along, else the target, which
// keeps it inside.
std::string placedForBox(std::string block, const PastedKind& pasted, const PasteTarget& target)
{
    const std::string ownBox = getTag(block, "feedback");
    for (const auto& [oldId, newId] : target.renamedBoxes)
        if (!oldId.empty() && oldId == ownBox)
            return setTag(block, "feedback", newId);
    if (target.inBox)
        block = keptInside(std::move(block), pasted, target.boxSize);
    return setTag(block, "feedback", target.boxId);
}

// The control a routed command goes to: an edit box or a memo.
bool runEditCommand(QWidget* control, EditCommand command, bool liftReadOnly)
{
    static const char* const commandSlots[] = {"", "copy", "cut", "paste", "selectAll"};
    auto* line = qobject_cast<QLineEdit*>(control);
    auto* text = qobject_cast<QTextEdit*>(control);
    auto* plain = qobject_cast<QPlainTextEdit*>(control);
    if (!line && !text && !plain)
        return false;
    const bool readOnly = control->property("readOnly").toBool();
    if (liftReadOnly)
        control->setProperty("readOnly", false);
    QMetaObject::invokeMethod(control, commandSlots[static_cast<int>(command)]);
    if (liftReadOnly)
        control->setProperty("readOnly", readOnly);
    return true;
}

} // namespace

bool TMDIChild::routedElsewhere(EditCommand command)
{
    if (QWidget* pasteboard = host.pasteboardWindow(); pasteboard && pasteboard->isActiveWindow()) {
        if (auto* memo = pasteboard->findChild<QWidget*>(QStringLiteral("PasteBoard")))
            runEditCommand(memo, command, false);
        return true;
    }
    QWidget* active = QApplication::focusWidget();
    const bool ours = active && isAncestorOf(active);
    if (state == pagestate::textList) {
        if (ours)
            runEditCommand(active, command, false);
        return true;
    }
    if (state == pagestate::preview && command == EditCommand::paste) {
        if (ours)
            runEditCommand(active, command, true);
        return true;
    }
    if (pageKeys.textEditingState() >= 2) {
        for (auto& text : table(KindIndex::text))
            if (auto* ofKind = dynamic_cast<ovText*>(text.get()))
                ofKind->EditorClipboard(static_cast<int>(command));
        return true;
    }
    return false;
}

std::string TMDIChild::buildSelectionText()
{
    std::string text;
    std::set<std::string> ids;
    forEachObject(clipboardOrder, [&](ovObject& object) {
        if (!object.selected)
            return;
        const std::string block = object.SaveToText();
        if (block.empty())
            return;
        text += block;
        ids.insert(getTag(object.props, "id"));
    });
    for (const std::string& group : groupsIn(text)) {
        forEachObject(clipboardOrder, [&](ovObject& object) {
            if (object.groupID != group || !ids.insert(getTag(object.props, "id")).second)
                return;
            text += object.SaveToText();
        });
        text = replaceAll(text, group, uniqueName("gp"));
    }
    return text;
}

void TMDIChild::takeIntoObjectClipboard(const std::string& text)
{
    if (text.empty())
        return;
    host.setObjectClipboard(text);
    QGuiApplication::clipboard()->clear();
}

void TMDIChild::CopyClick()
{
    if (routedElsewhere(EditCommand::copy))
        return;
    page().broadcastHistoryNumber();
    takeIntoObjectClipboard(buildSelectionText());
}

void TMDIChild::CutClick()
{
    if (routedElsewhere(EditCommand::cut))
        return;
    takeIntoObjectClipboard(buildSelectionText());
    pageSelection.deleteSelectedObjects(languageText(cutCaption));
}

void TMDIChild::pasteIntoPage()
{
    if (routedElsewhere(EditCommand::paste))
        return;
    const QMimeData* system = QGuiApplication::clipboard()->mimeData();
    if (system && system->hasImage()) {
        pastePicture(qvariant_cast<QImage>(system->imageData()));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    page().openStepFor({}, languageText(pasteCaption));
    pasteObjects(host.objectClipboard());
    showStepMade();
    QApplication::restoreOverrideCursor();
}

void TMDIChild::DuplicateClick()
{
    if (pageKeys.textEditingState() >= 2)
        return;
    page().openStepFor({}, languageText(duplicateCaption));
    if (const std::string text = buildSelectionText(); !text.empty())
        pasteObjects(text);
    showStepMade();
}

void TMDIChild::SelectAllClick()
{
    if (routedElsewhere(EditCommand::selectAll))
        return;
    pageSelection.deselectAll();
    forEachObject(savedOrder, [](ovObject& object) {
        // Members of feedback boxes come with their box.
        if (object.history.exists && !shownOnFeedbackBox(object))
            object.SetSelected(true);
    });
    page().selection().enableSelectionCommands(true);
}

void TMDIChild::pasteObjects(const std::string& text)
{
    const auto [targetPanel, targetId] = feedbackBoxes_.feedbackBoxForNewObject();
    PasteTarget target{targetId.empty() ? "0" : targetId, targetPanel != nullptr, {0, 0}, {}};
    for (auto& box : table(KindIndex::feedback))
        if (box && target.inBox && getTag(box->props, "id") == targetId)
            target.boxSize = {getTagInt(box->props, "FeedbackWidth", 0), getTagInt(box->props, "FeedbackHeight", 0)};
    pageSelection.deselectAll();

    std::string working = text;
    std::vector<std::vector<std::string>> blocks;
    for (const PastedKind& pasted : pastedKinds)
        blocks.push_back(cutBlocks(working, pasted));
    // A box pasted with objects that belonged to it takes them along under its new id; a box that
    // finds no free slot takes none.
    const Table& boxes = table(KindIndex::feedback);
    auto freeBoxSlots = static_cast<std::size_t>(std::count(boxes.begin(), boxes.end(), nullptr));
    std::vector<std::string> boxIds;
    for (const std::string& box : blocks.back()) {
        boxIds.push_back(uniqueName("FB"));
        if (freeBoxSlots > 0 && objecttexts::makesObject(pageKind(KindIndex::feedback).element, box)) {
            target.renamedBoxes.emplace_back(getTag(box, "id"), boxIds.back());
            --freeBoxSlots;
        }
    }

    for (std::size_t k = 0; k < std::size(pastedKinds); ++k) {
        const PastedKind& pasted = pastedKinds[k];
        const PageKind& info = pageKind(pasted.kind);
        for (std::size_t b = 0; b < blocks[k].size(); ++b) {
            std::string block = blocks[k][b];
            if (pasted.leftTag)
                block = movedAsideFromTwin(table(pasted.kind), pasted, block, snapX, snapY);
            if (pasted.kind == KindIndex::feedback) {
                createStoredObject(pasted.kind, setTag(block, "id", boxIds[b]), true, "");
            } else if (info.goesInFeedbackBox) {
                block = placedForBox(setTag(block, "id", uniqueName(pasted.idPrefix)), pasted, target);
                createStoredObject(pasted.kind, block, true, getTag(block, "feedback"));
            } else {
                createStoredObject(pasted.kind, setTag(block, "id", uniqueName(pasted.idPrefix)), true, "");
            }
        }
    }
    feedbackBoxes_.fillFeedbackList();
}
