#pragma once
// The nine kinds of page object a page window holds in fixed tables (the background is the
// tenth, one per page), and what the window needs of each: its element, how it is made new and
// from a stored text, and what follows its creation command. A kind plugs into the page window by
// filling in its row in pagekinds.cpp; the size of its table and the texts it takes are the page
// document's (objecttexts.h).

#include "kindindex.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ovObject;
class PageWindow;
struct DocumentObject;

// What a kind's maker of a new object is given.
struct NewObject {
    DocumentObject& model;   // the document object the new object shows, its text still empty
    QWidget* parent;
    int state;
    std::int32_t position;   // the history step that creates it
    int slot;                // 0-based table slot
    std::string feedbackId;  // the box it is made in ("0" texts and pictures, "" other kinds: none)
};

// What a kind's maker from a stored property text is given.
struct StoredObject {
    DocumentObject& model;   // the document object the object shows
    QWidget* parent;
    int state;
    std::int32_t position;
    const std::string& text;
    bool select;
    int slot;
    std::string feedbackId;
};

struct PageKind {
    std::string_view element;     // "ovShape"
    int newCaption;               // language text of the creation command's undo step
    bool goesInFeedbackBox;       // made inside a selected, shown feedback box
    bool stackedByLayer;          // drawn by its layer: a new one goes to its place among the others
    std::function<std::unique_ptr<ovObject>(const NewObject&)> makeNew;
    std::function<std::unique_ptr<ovObject>(const StoredObject&)> makeStored;
    // What the creation command does last (made is null when the table was full).
    std::function<void(PageWindow&, ovObject* made)> afterCreation;
    // Feedback boxes: the panel their members are built in.
    std::function<QWidget*(ovObject&)> panelOf;
};

const PageKind& pageKind(KindIndex kind);
// The kind of an element name; nullptr for none of the nine.
const PageKind* pageKindOf(std::string_view element, KindIndex* index = nullptr);
// Whether the document object is one of kind.
bool isOfKind(const DocumentObject& object, KindIndex kind);

// The orders the page window walks its tables in.
using KindOrder = std::array<KindIndex, kindCount>;
// Saving, freeing, grouping, deleting: fields, menus, texts, pictures, shapes, feedback boxes, videos, buttons, drags.
extern const KindOrder savedOrder;
// History steps and jumps, clearing the selection: pictures, shapes, videos, buttons, texts,
// fields, menus, drags, boxes.
extern const KindOrder historyOrder;
// Edits of the inspector and the tools: pictures, shapes, boxes, videos, buttons, texts, fields,
// menus, drags.
extern const KindOrder inspectorEditOrder;
// Preparing a drag: fields, menus, texts, pictures, shapes, videos, buttons, drags, boxes.
extern const KindOrder pressOrder;
// Following a drag and the copies an Alt drag leaves: the inspector's edit order.
extern const KindOrder dragOrder;
// The help topic's search: fields, menus, texts, buttons, pictures, shapes, videos, drags, boxes.
extern const KindOrder helpTopicOrder;
// Alignment's collection: fields, menus, texts, pictures, videos, drags, buttons, shapes; feedback
// boxes never take part.
extern const std::array<KindIndex, kindCount - 1> alignmentOrder;

// The object's name: the value of its kind's name tag.
std::string nameOf(const ovObject& object);
