/*
 * Turns one property text into what a panel's controls show: the filling methods read values by
 * tag and pass them to a rule in panelrules or straight to the control. Controls are found in the
 * inspector by name and cast to the kind expected; a wrong name or kind throws instead of leaving
 * the control unfilled. The filler holds only a reference to the inspector and a view of the text,
 * so both must outlive it.
 */
#include "panelfiller.h"

#include "codepage.h"
#include "colourlist.h"
#include "panelrules.h"
#include "tagtext.h"
#include "tinspector.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <stdexcept>

PanelFiller::PanelFiller(const TInspector& inspector, std::string_view props) : inspector(inspector), props(props) {}

QWidget& PanelFiller::control(std::string_view name) const
{
    QWidget* found = inspector.control(name);
    if (!found)
        throw std::logic_error("the inspector has no control " + std::string(name));
    return *found;
}

template <typename T>
T& PanelFiller::controlAs(std::string_view name) const
{
    T* found = qobject_cast<T*>(&control(name));
    if (!found)
        throw std::logic_error("the inspector's control " + std::string(name) + " is of another kind");
    return *found;
}

void PanelFiller::storedText(std::string_view edit) const
{
    controlAs<QLineEdit>(edit).setText(codepage::toQString(getTag(props, edit)));
}

void PanelFiller::entry(std::string_view list, std::int32_t fallback, int offset) const
{
    // Widened to 64 bits before the offset is added, so a stored number near the 32-bit limit
    // cannot overflow. With qFinish's offset of 2, a stored -2 selects entry 0 and a stored 3
    // selects entry 5.
    panelrules::selectEntry(controlAs<QComboBox>(list), std::int64_t{getTagInt(props, list, fallback)} + offset);
}

void PanelFiller::listedEntry(std::string_view list, std::int32_t fallback) const
{
    panelrules::selectListedEntry(controlAs<QComboBox>(list), getTagInt(props, list, fallback));
}

void PanelFiller::entryByText(std::string_view list, std::string_view tag, std::string_view whenEmpty) const
{
    const std::string stored = getTag(props, tag);
    // The choice yields a view, so stored has to be a named string that lives until the call is
    // done.
    panelrules::selectEntryByText(controlAs<QComboBox>(list), stored.empty() ? whenEmpty : stored);
}

bool PanelFiller::style(std::string_view list, const std::vector<std::string>& styleNames) const
{
    auto& styles = controlAs<QComboBox>(list);
    panelrules::selectStyleEntry(styles, getTag(props, list), styleNames);
    return panelrules::looksOwn(styles);
}

void PanelFiller::checkByOne(std::string_view box, std::string_view tag) const
{
    panelrules::checkByOne(controlAs<QAbstractButton>(box), getTag(props, tag));
}

void PanelFiller::checkByNumber(std::string_view box, std::int32_t fallback) const
{
    panelrules::checkByNumber(controlAs<QAbstractButton>(box), getTagInt(props, box, fallback));
}

void PanelFiller::fileLabel(std::string_view label, std::string_view tag) const
{
    controlAs<QLabel>(label).setText(codepage::toQString(panelrules::fileLabel(getTag(props, tag))));
}

void PanelFiller::colour(std::string_view list, std::string_view tag, std::string_view fallback) const
{
    panelrules::showColour(controlAs<ColourList>(list), getTag(props, tag), fallback);
}

void PanelFiller::styleAndLook(std::string_view list, const std::vector<std::string>& styleNames,
                               std::span<const std::string_view> lookControls,
                               std::span<const LookPlace> placesBelow) const
{
    const bool ownLook = style(list, styleNames);
    for (const std::string_view name : lookControls)
        control(name).setVisible(ownLook);
    for (const LookPlace& place : placesBelow) {
        QWidget& moved = control(place.name);
        const int top = ownLook ? place.withLook : place.withoutLook;
        // QRect::bottom() is one less than top plus height, hence the + 1. The menu grid at 288,
        // 160 high, ends at 448; moved up to 157 it becomes 291 high, and moving back gives 160
        // again, so repeated calls do not drift.
        if (qobject_cast<QTableWidget*>(&moved))
            moved.setGeometry(moved.x(), top, moved.width(), moved.geometry().bottom() + 1 - top);
        else
            moved.move(moved.x(), top);
    }
}

void PanelFiller::answerRows(std::string_view grid, const marking::AnswerSlots& rows) const
{
    auto& table = controlAs<QTableWidget>(grid);
    // Set before the current cell is cleared, so that neither this step nor the new texts make the
    // table emit its change signals.
    const QSignalBlocker quiet(table);
    table.setCurrentItem(nullptr);
    const auto setCell = [&table](int row, int column, const std::string& text) {
        if (!table.item(row, column))
            table.setItem(row, column, new QTableWidgetItem);
        table.item(row, column)->setText(codepage::toQString(text));
    };
    // Row 0 is left alone. Ten texts in a table of eight rows give min(10, 7) = 7, so slots 0 to 6
    // fill rows 1 to 7 and the rest are not shown.
    const int lastRow = std::min(static_cast<int>(rows.texts.size()), table.rowCount() - 1);
    for (int row = 1; row <= lastRow; ++row) {
        const auto slot = static_cast<std::size_t>(row - 1);
        setCell(row, 0, rows.texts[slot]);
        setCell(row, 1, rows.marks[slot]);
    }
    table.setCurrentCell(1, 0);
}
