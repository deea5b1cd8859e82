#pragma once
// A radio group of the class library: a frame whose items are radio buttons, one of them chosen
// (the item index, -1 for none). The language file gives its items ("Item1", "Item2", ...); the
// chosen index stays when the items are given again, and an index set before its item exists is
// chosen once the item is added.

#include <QGroupBox>

class QButtonGroup;

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void clearItems();
    void addItem(const QString& text);
    int itemCount() const;

    // The items in that many columns, filled one column after the other (one column by default).
    void setColumns(int count);

    int itemIndex() const;
    // An index outside the items chooses none.
    void setItemIndex(int index);

signals:
    // The chosen item changed, by the author or by code.
    void itemIndexChanged(int index);

private:
    // The items placed in the columns of the grid that setColumns made.
    void placeInColumns();

    QButtonGroup* buttons;
    int columns = 1;
    int wantedIndex = -1;
};
