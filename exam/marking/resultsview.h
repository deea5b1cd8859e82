#pragma once
// The results report shown in a rich text view: each paragraph in Verdana with its size, bold,
// italic, indents, bullet and tab stops. Sizes, indents and tab stops are kept in points in the
// view's document, so that whatever writes it out (rich text, printing, PDF) finds them as the
// report gives them; the view's content read back gives the same report.

#include "resultsdocument.h"

#include <string>
#include <vector>

class QTextDocument;
class QTextEdit;

// Replaces what view shows by the document. Nothing happens without a view.
void showRichText(QTextEdit* view, const richtext::Document& document);

// Replaces what view shows by the results lines (resultsDocument).
void renderResultsRtf(QTextEdit* view, const std::vector<std::string>& lines);

// What a view's document holds, texts in the language's code page.
richtext::Document richTextOf(const QTextDocument& document);
