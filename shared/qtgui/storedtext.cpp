/*
 * Converts between stored bytes and QString, changing the line ends on the Unicode side in both
 * directions.
 */
#include "storedtext.h"

#include "codepage.h"

QString toShownText(std::string_view stored)
{
    return toShownText(stored, codepage::current());
}

QString toShownText(std::string_view stored, int codePage)
{
    QString shown = codepage::toQString(stored, codePage);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

std::string toStoredText(const QString& shown)
{
    QString lines = shown;
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // Existing CR LF pairs are reduced to LF first; otherwise the next step would turn them into
    // CR CR LF.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return codepage::fromQString(lines);
}
