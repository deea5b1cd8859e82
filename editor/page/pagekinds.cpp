/*
 * Holds one table row for each kind of page object, with the functions that make such an object
 * and the steps that follow its creation. The page window looks a row up by index or by element
 * name and calls through it, so it needs no branch for each kind. The order lists beside the table
 * fix the sequence in which the window walks its object tables for each task.
 */
#include "pagekinds.h"

#include "inspector.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "pagewindow.h"
#include "tagtext.h"

// A kind plugs in by giving its row makers (and, where its creation command does more,
// afterCreation).
namespace {

void showPictureTab(PageWindow&, ovObject* made)
{
    // made is null when the table was full, and the inspector may not be installed; in either case
    // there is no tab to show.
    if (made && inspectorInstalled())
        inspector().showInspectorTab("p");
}

void refillFeedbackList(PageWindow& page, ovObject*)
{
    // The list is refilled even when no box was made, since made is not looked at here.
    page.feedbackBoxes().fillFeedbackList();
}

// Only a new video asks for its file: with a full table the file would go to whichever video
// happens to be selected.
void askForVideoFile(PageWindow&, ovObject* made)
{
    if (made && inspectorInstalled())
        inspector().LoadVideoClick();
}

void enableSelection(PageWindow& page, ovObject*)
{
    // This too runs whether or not a drag item was made.
    page.selection().enableSelectionCommands(true);
}

// The rows must stand in the order of KindIndex, because pageKind uses the enum value as the row
// number. A row gives the element, caption number, feedback box flag, layer flag, maker of a new
// object, maker from a stored text, last creation step and panel. An empty pair of braces leaves
// an empty std::function, which throws when called, so the last two must be tested before use.
const std::array<PageKind, kindCount> kinds = {{
    {"ovField", 8, false, false,
     [](const NewObject& made) { return ovField::CreateDefault(made.model, made.parent, made.state, made.position, made.slot); },
     [](const StoredObject& stored) {
         // Fields are the one kind here whose stored maker is also given the slot. A field keeps
         // its slotIndex, which the tab order relies on.
         return ovField::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select, stored.slot);
     },
     {}, {}},
    {"ovMenu", 444, false, false,
     [](const NewObject& made) { return ovMenu::CreateDefault(made.model, made.parent, made.state, made.position, made.slot + 1); },
     [](const StoredObject& stored) {
         return ovMenu::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     {}, {}},
    {"ovText", 9, true, true,
     [](const NewObject& made) {
         // CreateDefault gets a number counted from 1 here, so the text in slot 0 is made with 1.
         // The feedback box id goes along because a text can be made inside a box.
         return ovText::CreateDefault(made.model, made.parent, made.state, made.position, made.slot + 1, made.feedbackId);
     },
     [](const StoredObject& stored) {
         return ovText::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     {}, {}},
    {"ovPicture", 10, true, true,
     [](const NewObject& made) {
         // As with texts, the number counts from 1 and the box id is passed on: slot 2 gives 3.
         return ovPicture::CreateDefault(made.model, made.parent, made.state, made.position, made.slot + 1, made.feedbackId);
     },
     [](const StoredObject& stored) {
         return ovPicture::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     showPictureTab, {}},
    {"ovShape", 11, true, true,
     [](const NewObject& made) { return ovShape::CreateDefault(made.model, made.parent, made.state, made.position); },
     [](const StoredObject& stored) {
         // Shapes take neither a slot nor a box id, in this maker or in the one for new shapes,
         // although a new shape may go in a feedback box.
         return ovShape::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     {}, {}},
    {"ovFeedback", 12, false, false,
     [](const NewObject& made) { return ovFeedback::CreateDefault(made.model, made.parent, made.state, made.position, made.slot); },
     [](const StoredObject& stored) {
         return ovFeedback::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     refillFeedbackList, [](ovObject& box) -> QWidget* { return static_cast<ovFeedback&>(box).boxPanel(); }},
    {"ovVideo", 13, true, false,
     [](const NewObject& made) { return ovVideo::CreateDefault(made.model, made.parent, made.state, made.position); },
     [](const StoredObject& stored) {
         // The stored maker asks for no file; that request belongs to afterCreation, which follows
         // the creation command.
         return ovVideo::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     askForVideoFile, {}},
    {"ovButton", 14, false, true,
     [](const NewObject& made) { return ovButton::CreateDefault(made.model, made.parent, made.state, made.position, made.slot); },
     [](const StoredObject& stored) {
         return ovButton::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     {}, {}},
    {"ovDrag", 15, false, false,
     [](const NewObject& made) { return ovDrag::CreateDefault(made.model, made.parent, made.state, made.position, made.slot + 1); },
     [](const StoredObject& stored) {
         return ovDrag::LoadFromProps(stored.model, stored.parent, stored.state, stored.position, stored.text, stored.select);
     },
     enableSelection, {}},
}};

} // namespace

// A full order must name each kind exactly once: the array's size is fixed, so a kind named twice
// pushes another out and its objects are passed over.
const KindOrder savedOrder = {KindIndex::field,    KindIndex::menu,  KindIndex::text,   KindIndex::picture, KindIndex::shape,
                              KindIndex::feedback, KindIndex::video, KindIndex::button, KindIndex::drag};
// PageHistory frees and truncates in this order when a step opens, beginning with pictures and
// ending with feedback boxes.
const KindOrder historyOrder = {KindIndex::picture, KindIndex::shape, KindIndex::video, KindIndex::button,  KindIndex::text,
                                KindIndex::field,   KindIndex::menu,  KindIndex::drag,  KindIndex::feedback};
const KindOrder inspectorEditOrder = {KindIndex::picture, KindIndex::shape, KindIndex::feedback,
                                      KindIndex::video,   KindIndex::button, KindIndex::text,
                                      KindIndex::field,   KindIndex::menu,  KindIndex::drag};
const KindOrder pressOrder = {KindIndex::field, KindIndex::menu,  KindIndex::text, KindIndex::picture, KindIndex::shape,
                              KindIndex::video, KindIndex::button, KindIndex::drag, KindIndex::feedback};
// This is a copy of the inspector's order, so a change made there changes drags as well.
const KindOrder dragOrder = inspectorEditOrder;
const KindOrder helpTopicOrder = {KindIndex::field, KindIndex::menu,  KindIndex::text, KindIndex::button, KindIndex::picture,
                                  KindIndex::shape, KindIndex::video, KindIndex::drag, KindIndex::feedback};
// One entry shorter than the others, because feedback boxes are left out; code that needs every
// kind must not walk this list.
const std::array<KindIndex, kindCount - 1> alignmentOrder = {KindIndex::field, KindIndex::menu,  KindIndex::text,
                                                             KindIndex::picture, KindIndex::video, KindIndex::drag,
                                                             KindIndex::button,  KindIndex::shape};

const PageKind& pageKind(KindIndex kind)
{
    // The index is not checked, so kind must be one of the nine table kinds.
    return kinds[static_cast<std::size_t>(kind)];
}

const PageKind* pageKindOf(std::string_view element, KindIndex* index)
{
    for (int k = 0; k < kindCount; ++k) {
        if (kinds[static_cast<std::size_t>(k)].element == element) {
            // index is optional and is written only on a match. When no element matches, the
            // caller's variable keeps its old value, so the returned pointer must be tested first.
            if (index)
                *index = static_cast<KindIndex>(k);
            return &kinds[static_cast<std::size_t>(k)];
        }
    }
    return nullptr;
}

bool isOfKind(const DocumentObject& object, KindIndex kind)
{
    // The comparison is by element name, so a document object can be tested before any page object
    // exists for it.
    return object.element == pageKind(kind).element;
}

std::string nameOf(const ovObject& object)
{
    // The name is read from the property text on each call, so it follows an edit of props at
    // once.
    return getTag(object.props, object.kind().nameTag);
}
