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
    panelrules::selectEntry(controlAs<QComboBox>(list), std::int64_t{getTagInt(props, list, fallback)} + offset);
}

void PanelFiller::listedEntry(std::string_view list, std::int32_t fallback) const
{
    panelrules::selectListedEntry(controlAs<QComboBox>(list), getTagInt(props, list, fallback));
}

void PanelFiller::entryByText(std::string_view list, std::string_view tag) const
{
    panelrules::selectEntryByText(controlAs<QComboBox>(list), getTag(props, tag));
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

void PanelFiller::showControls(std::span<const std::string_view> names, bool visible) const
{
    for (const std::string_view name : names)
        control(name).setVisible(visible);
}
