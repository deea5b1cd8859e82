/*
 * Shortens a tree label by cutting the folder in it from the left. Painting goes through
 * initStyleOption, which takes the folder from the node's data, works out the room and lets fitted
 * choose the text; shownText runs the same path without drawing.
 */
#include "setlabeldelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

namespace {

const QChar ellipsis(0x2026);

} // namespace

QString SetLabelDelegate::fitted(const QString& label, const QString& folder, const QFontMetrics& metrics, int width)
{
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    // The last match is taken because the folder stands behind the name, which might contain the
    // same text.
    const qsizetype at = folder.isEmpty() ? -1 : label.lastIndexOf(folder);
    if (fits(label) || at < 0)
        return metrics.elidedText(label, Qt::ElideRight, width);
    const QString before = label.left(at) + ellipsis;
    const QString after = label.mid(at + folder.size());
    // The longest end of the folder that fits.
    qsizetype kept = 0;
    // Halving works because a longer end takes more room. The whole folder is known not to fit, so
    // for 13 characters the range is 1 to 12: 6 is tried first, then 9 if that fitted.
    for (qsizetype low = 1, high = folder.size() - 1; low <= high;) {
        const qsizetype tried = (low + high) / 2;
        if (fits(before + folder.right(tried) + after)) {
            kept = tried;
            low = tried + 1;
        } else {
            high = tried - 1;
        }
    }
    const QString cut = before + folder.right(kept) + after;
    // With nothing kept, the bare ellipsis still has to fit.
    return kept > 0 || fits(cut) ? cut : metrics.elidedText(label, Qt::ElideRight, width);
}

QString SetLabelDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    return shown.text;
}

void SetLabelDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QString folder = index.data(folderRole).toString();
    if (folder.isEmpty())
        return;
    const QStyle* style = option->widget ? option->widget->style() : QApplication::style();
    // The room the style draws the text in, less the margins it keeps on both sides.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, option->widget) + 1;
    const int width = style->subElementRect(QStyle::SE_ItemViewItemText, option, option->widget).width() - 2 * margin;
    option->text = fitted(option->text, folder, option->fontMetrics, width);
}
