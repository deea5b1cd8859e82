#pragma once
// The editor's printer. One printer serves every print command and the printer set-up dialog, so
// a printer, paper or margin chosen for one job holds for the next, as a program's printer does.

class QPrintDialog;
class QPrinter;
class QRect;

// Made on first use; it lives until the application object is destroyed.
QPrinter& editorPrinter();

// Shows the print dialog through the modal seam with collation on (a dialog made for
// editorPrinter()); false when the author cancels.
bool choosePrinter(QPrintDialog& dialog);

// The rectangle, in the printer's device pixels from the corner of its printable area, whose left
// and top edges lie one inch from the paper's left and top edges and whose right and bottom edges
// lie as far inside the printable area.
QRect oneInchPageRect(const QPrinter& printer);
