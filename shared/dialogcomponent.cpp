#include "dialogcomponent.h"

DialogComponent::DialogComponent(Kind kind, const QString& name, QObject* parent)
    : QObject(parent), dialogKind(kind)
{
    setObjectName(name);
}

QStringList DialogComponent::nameFilters() const
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}
