#pragma once
// Printing the results: the printer chosen and set up in the standard dialogs, a view's document
// or a window printed on it. Without a display no dialog can be shown: the printer then writes a
// PDF file ($ORVANDEL_PRINT_PDF, else "Results.pdf" in the documents folder). Tests answer the
// dialogs through a hook.

#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

namespace resultsprinter {

enum class Dialog { Print, PageSetup };

// The print dialog over parent; true when the candidate chose to print.
bool askPrinter(QPrinter& printer, QWidget* parent);
// The page setup dialog over parent; true when confirmed.
bool askPageSetup(QPrinter& printer, QWidget* parent);

// Answers every dialog instead of showing it: the hook sets up the printer and returns true for
// OK, false for Cancel. An empty function removes the hook.
void setDialogHook(std::function<bool(Dialog, QPrinter&)> hook);

// The document's pages, under the document title.
void printDocument(QPrinter& printer, const QTextDocument& document, const char* title);
// The window as it is on screen, scaled to fit the page.
void printWidget(QPrinter& printer, QWidget& widget);

} // namespace resultsprinter
