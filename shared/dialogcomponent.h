#pragma once
// An open or save dialog as a form component: it keeps the title and the filter that the
// language file gives it ("Title", "Filter") under its component name, and turns the class
// library's filter text ("Pages|*.ovq|All files|*.*") into Qt's name filters when the dialog
// is shown.

#include <QObject>
#include <QString>
#include <QStringList>

class DialogComponent : public QObject {
    Q_OBJECT
public:
    enum class Kind { Open, Save };

    DialogComponent(Kind kind, const QString& name, QObject* parent);

    Kind kind() const { return dialogKind; }
    QString title;
    QString filter; // "Description|pattern;pattern|Description|pattern"

    // "Description (pattern pattern)" per pair of the filter; empty when the filter is.
    QStringList nameFilters() const;

private:
    Kind dialogKind;
};
