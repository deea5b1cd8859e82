#pragma once
// The text-list entry of an answer kind that keeps a list (field, menu, drag item): its name in
// bold, and below it a grid of its slots, a text and a mark in each row, in the text editor's
// font. The kind reacts to a mouse release on either (a list carried from the pasteboard window
// is dropped there), to an edited cell and to the focus leaving the grid.

#include "answerlist.h"
#include "ovobject.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <string>

namespace answerlistentry {

struct Handlers {
    // A mouse release on the label or the grid, given the one released on.
    std::function<void(QObject* part)> released;
    // The focus left the grid.
    std::function<void()> left;
    // column 0 the text, 1 the mark; row as the grid counts it, 1 for slot 0.
    std::function<void(int column, int row, const std::string& value)> edited;
};

// The parts one at a time, for a kind that lays out or fills its grid its own way: the name label
// at the top of bounds (empty for the empty name); a grid of rows rows filling bounds, its columns
// headed as make's.
QLabel* makeLabel(QWidget* parent, const std::string& name, const QRect& bounds, const Handlers& handlers);
QTableWidget* makeGrid(QWidget* parent, const QRect& bounds, int rows, int textHeader, const Handlers& handlers);

// The entry within bounds, each part unless made already: the name label on top (empty for the
// empty name), below it the grid filled from answers, its text column headed by language text
// textHeader and the marks' column by language text 41.
void make(QPointer<QLabel>& label, QPointer<QTableWidget>& grid, QWidget* parent, const QRect& bounds,
          const std::string& name, int textHeader, const marking::AnswerSlots& answers, Handlers handlers);

// Every row of the grid from the slots, without reporting edits.
void fill(QTableWidget* grid, const marking::AnswerSlots& answers);

// After an edit of the grid's cell (column, row): a typed text the working copy did not take (a
// refused one) shows the copy's text and mark again, without reporting an edit.
void showRefusedText(QTableWidget* grid, const marking::AnswerSlots& answers, int column, int row, const std::string& typed);

// The parts gone, each without a word to its handlers (the owner may be going too).
void free(QPointer<QLabel>& label, QPointer<QTableWidget>& grid);

// A mouse release on the entry's part released while a list is carried from the pasteboard
// window: a list the owner accepts as author text becomes the owner's name on the label, or goes
// to dropOnGrid on the grid. The pasteboard is emptied either way.
void dropCarried(ovObject& owner, QObject* released, QLabel* label, QTableWidget* grid,
                 const std::function<bool(const std::string&)>& accepts,
                 const std::function<void(const std::string&)>& dropOnGrid);

} // namespace answerlistentry
