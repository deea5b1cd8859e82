#pragma once
// Runs of an author's moves on the editor's real page window (TMDIChild, offscreen, with the page
// tests' fakes of the main window and the inspector behind it), each move checked as it ends: the
// page reads modified exactly when what a save would write differs from what the last save wrote;
// a close asks exactly then, and Yes writes what a save would have written; every change the
// author makes is a step of its own, which undo takes back and redo makes again. The edit
// sequence test draws runs from seeds and names the runs that once lost typing; the page window's
// fuzz target takes them from bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pageedits {

enum class MoveKind : std::uint8_t {
    typeInPlace,    // a word typed at the end of a text edited in place (the edit opened first)
    save,           // File > Save (Ctrl+S)
    undo,           // the Undo item
    redo,           // the Redo item
    rename,         // an object clicked, then its name changed as the inspector changes it
    arrowKey,       // an object clicked, then Left or Right pressed and released
    mouseDrag,      // an object dragged by its middle, right or left
    group,          // an object clicked, another Shift-clicked, Group
    ungroup,        // an object clicked, Ungroup
    paste,          // an object clicked, copied and pasted
    deleteObject,   // an object clicked, Delete
    typeAnswer,     // an answer typed into a field's, a menu's or a drag item's list (the inspector's grid)
    fieldOrder,     // a field clicked, Ctrl+Down
    replaceAll,     // a tool's replacing in every text, as one step
    pressPage,      // a press on the bare page: the selection and the edits in progress end
    closeCancelled, // the window's close, answered Cancel
    count
};

struct Move {
    MoveKind kind;
    // Which object, word or direction, as the move takes it modulo what there is.
    int choice = 0;
};

// The moves bytes name: each byte a move (byte modulo the number of kinds) and its choice (the rest).
std::vector<Move> movesOf(std::string_view bytes);

class EditSequence {
public:
    // A page of two texts, a shape, two fields, a menu, a button and a drag item, saved in folder
    // and opened in a page window as the editor opens a page.
    explicit EditSequence(const std::string& folder);
    ~EditSequence();
    EditSequence(const EditSequence&) = delete;
    EditSequence& operator=(const EditSequence&) = delete;

    // Runs the moves, then closes the window answering Yes (saveAtClose) or No; what broke, one
    // line each, naming the moves up to it (none when everything held).
    std::vector<std::string> run(const std::vector<Move>& moves, bool saveAtClose);

private:
    struct Run;
    std::unique_ptr<Run> state;
};

} // namespace pageedits
