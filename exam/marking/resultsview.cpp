/*
 * Fills a rich text view from a formatted report and reads such a report back from a view's
 * document. The report counts in twips and half-points and Qt in points, so each direction
 * converts with the helpers at the top or their inverse. A format property added to one direction
 * needs its counterpart in the other, or it is lost when the view is read back.
 */
#include "resultsview.h"

#include "codepage.h"
#include "resultslines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <cmath>

namespace {

double pointsOf(int twips)
{
    return twips / static_cast<double>(richtext::twipsPerPoint);
}

int twipsOf(double points)
{
    // Rounds instead of cutting off, so that a value slightly below a whole twip after the
    // division by 20 returns to the number it came from.
    return static_cast<int>(std::lround(points * richtext::twipsPerPoint));
}

QTextBlockFormat paragraphFormat(const richtext::Paragraph& paragraph)
{
    QTextBlockFormat format;
    QList<QTextOption::Tab> tabs;
    for (const int stop : paragraph.tabStops)
        tabs.append(QTextOption::Tab(pointsOf(stop), QTextOption::LeftTab));
    format.setTabPositions(tabs);
    format.setLeftMargin(pointsOf(paragraph.leftIndent));
    format.setTextIndent(pointsOf(paragraph.firstIndent));
    return format;
}

QTextCharFormat characterFormat(const richtext::Run& run)
{
    QTextCharFormat format;
    format.setFontFamilies({QString::fromLatin1(resultsFont)});
    // The floating divisor keeps half sizes: 17 half-points are 8.5 points.
    format.setFontPointSize(run.halfPoints / 2.0);
    format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(run.italic);
    return format;
}

// Gives a paragraph without runs a character format, so that the empty line has the height of
// default-size text.
richtext::Run plainRun()
{
    return {"", resultslines::defaultSize * 2, false, false};
}

} // namespace

void showRichText(QTextEdit* view, const richtext::Document& document)
{
    if (!view)
        return;
    view->clear();
    QTextDocument* shown = view->document();
    QFont font(QString::fromLatin1(resultsFont));
    font.setPointSize(resultslines::defaultSize);
    shown->setDefaultFont(font);

    QTextCursor cursor(shown);
    QTextList* bullets = nullptr;
    bool first = true;
    for (const richtext::Paragraph& paragraph : document.paragraphs) {
        const QTextCharFormat opening = characterFormat(paragraph.runs.empty() ? plainRun() : paragraph.runs.front());
        // A cleared document still has one empty block. The first paragraph formats that block;
        // inserting a new one would leave an empty line on top.
        if (first) {
            cursor.setBlockFormat(paragraphFormat(paragraph));
            cursor.setBlockCharFormat(opening);
            first = false;
        } else {
            cursor.insertBlock(paragraphFormat(paragraph), opening);
        }
        for (const richtext::Run& run : paragraph.runs)
            cursor.insertText(codepage::toQString(run.text), characterFormat(run));
        // Consecutive bulleted paragraphs share one list, and a plain paragraph ends it, so the
        // next bullet starts a new list. A freshly inserted block belongs to no list, which is why
        // it has to be added here.
        if (!paragraph.bullet)
            bullets = nullptr;
        else if (bullets)
            bullets->add(cursor.block());
        else
            bullets = cursor.createList(QTextListFormat::ListDisc);
    }
}

void renderResultsRtf(QTextEdit* view, const std::vector<std::string>& lines)
{
    showRichText(view, resultsDocument(lines));
}

richtext::Document richTextOf(const QTextDocument& document)
{
    richtext::Document read;
    // Stands in for text that carries no size of its own, for which Qt reports a size of 0.
    const double defaultPoints = document.defaultFont().pointSizeF();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        richtext::Paragraph paragraph;
        const QTextBlockFormat format = block.blockFormat();
        paragraph.leftIndent = twipsOf(format.leftMargin());
        paragraph.firstIndent = twipsOf(format.textIndent());
        paragraph.bullet = block.textList() != nullptr;
        for (const QTextOption::Tab& tab : format.tabPositions())
            paragraph.tabStops.push_back(twipsOf(tab.position));
        // Each fragment is a stretch of text in one format and becomes one run. A block without
        // text has no fragments and gives a paragraph without runs.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat characters = fragment.fragment().charFormat();
            const double points = characters.fontPointSize() > 0 ? characters.fontPointSize() : defaultPoints;
            // Sizes return to half-points, so 8.5 points become 17. A weight above medium counts
            // as bold, which includes demi-bold.
            paragraph.runs.push_back({codepage::fromQString(fragment.fragment().text()),
                                      static_cast<int>(std::lround(points * 2)),
                                      characters.fontWeight() > QFont::Medium, characters.fontItalic()});
        }
        read.paragraphs.push_back(std::move(paragraph));
    }
    return read;
}
