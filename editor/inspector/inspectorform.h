#pragma once
// The inspector's controls as data. Each tab sheet lists its controls in a table: name (the tag
// the control edits, or the form's name for labels and buttons), kind, place in pixels, and the
// entries of a drop-down. The kind decides the widget, its maximum length and which input
// handlers the window binds to it (inspectorinput.cpp), so a tab's table is all a tab needs.

#include <QRect>

#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace inspectorform {

enum class Kind {
    Label,        // a caption or a file name (QLabel)
    FileLabel,    // the file name of a stored path, in a sunken box
    Bevel,        // a dividing line
    FreeEdit,     // free text, 100 characters: names, links, initial values
    NumberEdit,   // whole number, 4 characters: positions, sizes, snap steps
    MarkEdit,     // decimal mark, 9 characters
    ResultsMemo,  // results text, 400 characters
    ReadOnlyMemo, // the marking report
    Check,        // three-state check box that sends "1" or "0"
    OwnCheck,     // check box with a handler of its own (grid switches, video controls)
    IndexList,    // drop-down that sends the chosen entry's index
    TextList,     // drop-down that sends the chosen entry's text
    OwnList,      // drop-down with a handler of its own (fonts, pen width, button type)
    EditableList, // drop-down whose text can be typed (animation seconds)
    Colour,       // colour list
    FileButton,   // small button beside a file name: "...Add" picks a file, "...Min" removes it
    Toggle,       // formatting button that stays down
    PushButton,
    Grid,         // string grid
};

struct Control {
    std::string_view name;
    Kind kind;
    QRect place;
    // Fixed entries of a drop-down; a list whose entries come from the language file has
    // placeholders entries instead, which its "Item" lines replace.
    std::span<const std::string_view> entries = {};
    int placeholders = 0;
};

// The maximum length of an edit or memo of that kind; 0 for no limit.
int maxLength(Kind kind);

struct Built {
    std::string name;
    Kind kind;
    QWidget* widget;
};

// Makes the controls of a table on parent, named after the table.
std::vector<Built> build(std::span<const Control> table, QWidget* parent);

// Common entries.
extern const std::span<const std::string_view> layerEntries;      // "0" ... "9"
extern const std::span<const std::string_view> fontSizeEntries;   // "8" ... "72"
extern const std::span<const std::string_view> zeroToTwenty;      // "0" ... "20"

} // namespace inspectorform
