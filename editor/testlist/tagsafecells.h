#pragma once
// In-place editing of a grid whose cells go into a tag text: an edited value that refusal()
// declines is never stored, so the cell keeps its previous text, and refused() tells the author
// why once the editor has closed (a message shown while the editor commits would commit it again).

#include <QStyledItemDelegate>

#include <functional>

class TagSafeCells final : public QStyledItemDelegate {
public:
    // refusal(column, typed text) gives 0 for a value it takes, else the number of the language
    // text that says why not; refused(that number) shows the message.
    TagSafeCells(std::function<int(int, const QString&)> refusal, std::function<void(int)> refused, QObject* parent);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<int(int, const QString&)> refusal;
    std::function<void(int)> refused;
};
