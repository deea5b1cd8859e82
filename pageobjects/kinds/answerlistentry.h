#pragma once
// The text-list entry of an answer kind that keeps a list of answers (field, menu): its name in
// bold, and below it a grid of its 200 slots, a text and a mark in each row, in the text editor's
// font. The kind reacts to a mouse release on either (a list carried from the pasteboard window
// is dropped there), to an edited cell and to the focus leaving the grid.

#include "answerlist.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>

#include <functional>
#include <string>

namespace answerlistentry {

// The name label at (left, top), the given width and its text's height; empty for the empty name.
QLabel* makeLabel(QWidget* parent, const std::string& name, int left, int top, int width, std::function<void()> released);

struct GridHandlers {
    std::function<void()> released;
    std::function<void()> left;
    // column 0 the text, 1 the mark; row as the grid counts it, 1 for slot 0.
    std::function<void(int column, int row, const std::string& value)> edited;
};

// The grid in bounds, its text column headed by language text textHeader, the marks' column by
// language text 41.
QTableWidget* makeGrid(QWidget* parent, const QRect& bounds, int textHeader, GridHandlers handlers);

// Every row of the grid from the slots, without reporting edits.
void fill(QTableWidget* grid, const marking::AnswerSlots& answers);

// The text cell of slot shows text again, without reporting an edit (a refused value).
void showText(QTableWidget* grid, int slot, const std::string& text);

} // namespace answerlistentry
