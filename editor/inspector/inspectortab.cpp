/*
 * Builds a sheet's controls from tables and keeps them in one list, which the lookup by name
 * searches.
 */
#include "inspectortab.h"

InspectorTab::InspectorTab(std::string_view name, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // The language file captions a tab sheet through its window title.
    setProperty("vclKind", QStringLiteral("tabsheet"));
}

QWidget* InspectorTab::control(std::string_view name) const
{
    // The list is searched in order, so of two controls with one name the earlier is found.
    for (const inspectorform::Built& built : made)
        if (built.name == name)
            return built.widget;
    return nullptr;
}

void InspectorTab::addControls(std::span<const inspectorform::Control> table, QWidget* parent)
{
    std::vector<inspectorform::Built> built = inspectorform::build(table, parent ? parent : this);
    made.insert(made.end(), built.begin(), built.end());
}
