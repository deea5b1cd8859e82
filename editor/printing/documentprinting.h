#pragma once
// A text document printed page by page within a rectangle of the paper.

class QPrinter;
class QRect;
class QString;
class QTextDocument;

// Lays the document out for the printer (its page size becomes the rectangle's) and prints it
// within pageRect (device pixels from the corner of the printable area) as one job under
// jobTitle; false when the printer cannot start the job.
bool printDocument(QTextDocument& document, QPrinter& printer, const QRect& pageRect, const QString& jobTitle);
