#pragma once
// In-place editing of a grid whose cells go into a tag text: an edited value that refuses()
// declines is never stored, so the cell keeps its previous text, and refused() tells the author
// once the editor has closed (a message shown while the editor commits would commit it again).

#include <QStyledItemDelegate>

#include <functional>
#include <string>

class TagSafeCells final : public QStyledItemDelegate {
public:
    // refuses(column, value) with the value as 8-bit text; refused() shows the message.
    TagSafeCells(std::function<bool(int, const std::string&)> refuses, std::function<void()> refused, QObject* parent);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<bool(int, const std::string&)> refuses;
    std::function<void()> refused;
};
