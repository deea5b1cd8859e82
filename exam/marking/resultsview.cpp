#include "resultsview.h"

#include "codepage.h"
#include "resultslines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

namespace {

constexpr double firstTabStop = 240;
constexpr double secondTabStop = 241;

QTextBlockFormat paragraphFormat(int indent)
{
    QTextBlockFormat format;
    format.setTabPositions({QTextOption::Tab(firstTabStop, QTextOption::LeftTab),
                            QTextOption::Tab(secondTabStop, QTextOption::LeftTab)});
    format.setLeftMargin(indent);
    format.setTextIndent(0);
    return format;
}

QTextCharFormat characterFormat(const resultslines::Format& line)
{
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(resultsFont)});
    format.setFontPointSize(line.size);
    format.setFontWeight(line.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(line.italic);
    return format;
}

} // namespace

void renderResultsRtf(QTextEdit* view, const std::vector<std::string>& lines)
{
    if (!view)
        return;
    view->clear();
    QTextDocument* document = view->document();
    QFont font(QString::fromLatin1(resultsFont));
    font.setPointSize(resultslines::defaultSize);
    document->setDefaultFont(font);

    QTextCursor cursor(document);
    cursor.setBlockFormat(paragraphFormat(0));
    cursor.insertText(QStringLiteral(" "), characterFormat({}));
    QTextList* bullets = nullptr;
    for (const std::string& line : lines) {
        if (line.empty())
            break;
        const resultslines::Format format = resultslines::formatOf(line);
        const QTextBlockFormat paragraph = paragraphFormat(format.indent);
        const QTextCharFormat characters = characterFormat(format);
        const QStringList parts = codepage::toQString(format.text).split(QStringLiteral("\r\n"));
        for (const QString& part : parts) {
            cursor.insertBlock(paragraph, characters);
            cursor.insertText(part, characters);
            if (!format.bullet) {
                bullets = nullptr;
            } else if (bullets) {
                bullets->add(cursor.block());
            } else {
                bullets = cursor.createList(QTextListFormat::ListDisc);
            }
        }
    }
}
