/*
 * Puts a check between a cell's editor and the model: a refused text never reaches the model, and
 * a text that passes is stored by the base class as usual.
 */
#include "tagsafecells.h"

#include <QLineEdit>
#include <QTimer>

TagSafeCells::TagSafeCells(std::function<int(int, const QString&)> refusal, std::function<void(int)> refused,
                           QObject* parent)
    : QStyledItemDelegate(parent), refusal(std::move(refusal)), refused(std::move(refused))
{
}

void TagSafeCells::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    // An editor that is not a line edit has no text to check here and goes straight to the base
    // class.
    if (const int reason = edit ? refusal(index.column(), edit->text()) : 0; reason != 0) {
        // With this as the context object, the call is dropped if the delegate is destroyed before
        // the timer fires.
        QTimer::singleShot(0, this, [this, reason] { refused(reason); });
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
