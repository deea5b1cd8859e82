#include "radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), buttons(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    connect(buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        wantedIndex = id;
        emit itemIndexChanged(id);
    });
}

void RadioGroup::clearItems()
{
    const int kept = wantedIndex;
    const QList<QAbstractButton*> items = buttons->buttons();
    for (QAbstractButton* item : items) {
        buttons->removeButton(item);
        delete item;
    }
    wantedIndex = kept;
}

void RadioGroup::addItem(const QString& text)
{
    auto* item = new QRadioButton(text, this);
    const int index = itemCount();
    buttons->addButton(item, index);
    if (columns > 1)
        placeInColumns();
    else
        layout()->addWidget(item);
    if (index == wantedIndex) {
        // The item was chosen before it existed, or before the items were given again: nothing new
        // to announce.
        const QSignalBlocker quiet(buttons);
        item->setChecked(true);
    }
}

int RadioGroup::itemCount() const
{
    return static_cast<int>(buttons->buttons().size());
}

int RadioGroup::itemIndex() const
{
    return buttons->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= itemCount()) {
        const bool hadOne = itemIndex() >= 0;
        buttons->setExclusive(false);
        if (QAbstractButton* checked = buttons->checkedButton())
            checked->setChecked(false);
        buttons->setExclusive(true);
        wantedIndex = index >= 0 ? index : -1;
        if (hadOne)
            emit itemIndexChanged(-1);
        return;
    }
    buttons->button(index)->setChecked(true);
}

void RadioGroup::setColumns(int count)
{
    if (count <= 1 || count == columns)
        return;
    columns = count;
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(margins);
    grid->setSpacing(spacing);
    placeInColumns();
}

void RadioGroup::placeInColumns()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    const QList<QAbstractButton*> items = buttons->buttons();
    const int rows = std::max(1, (static_cast<int>(items.size()) + columns - 1) / columns);
    for (int index = 0; index < items.size(); ++index) {
        grid->removeWidget(items[index]);
        grid->addWidget(items[index], index % rows, index / rows);
    }
}
