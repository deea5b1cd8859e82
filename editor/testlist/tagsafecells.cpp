#include "tagsafecells.h"

#include "codepage.h"

#include <QLineEdit>
#include <QTimer>

TagSafeCells::TagSafeCells(std::function<bool(int, const std::string&)> refuses, std::function<void()> refused,
                           QObject* parent)
    : QStyledItemDelegate(parent), refuses(std::move(refuses)), refused(std::move(refused))
{
}

void TagSafeCells::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    if (edit && refuses(index.column(), codepage::fromQString(edit->text()))) {
        QTimer::singleShot(0, this, refused);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
