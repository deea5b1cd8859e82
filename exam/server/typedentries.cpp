/*
 * Reads a box into a trimmed code-page string; name tests for blanks on the Unicode text, before
 * the conversion.
 */
#include "typedentries.h"

#include "blanktext.h"
#include "codepage.h"
#include "textoperations.h"

#include <QLineEdit>

namespace typedentries {

std::string entry(const QLineEdit& box)
{
    return std::string(trimText(codepage::fromQString(box.text())));
}

std::string name(const QLineEdit& box)
{
    return blanktext::onlyBlanks(box.text()) ? std::string() : entry(box);
}

} // namespace typedentries
