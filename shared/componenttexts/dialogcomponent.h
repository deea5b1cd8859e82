#pragma once
// An open or save dialog as a form component: it keeps the title and the filter that the
// language file gives it ("Title", "Filter") under its component name, and turns the class
// library's filter text ("Pages|*.ovq|All files|*.*") into Qt's name filters when the dialog
// is shown.
//
// Every dialog is shown through one seam, setExecuteHook, so tests choose a file (or cancel)
// without a window waiting for a person.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class DialogComponent : public QObject {
    Q_OBJECT
public:
    enum class Kind { Open, Save };

    DialogComponent(Kind kind, const QString& name, QObject* parent);

    Kind kind() const { return dialogKind; }
    QString title;
    QString filter; // "Description|pattern;pattern|Description|pattern"
    QString defaultExt; // without the dot; added to a chosen name that has no extension
    QString initialDir;
    QString fileName; // proposed before execute, the chosen file's full path after OK
    bool confirmOverwrite = true; // a save dialog asks before an existing file is chosen
    bool multiSelect = false; // an open dialog that takes several files
    QStringList fileNames;    // every chosen file after OK, fileName first

    // "Description (pattern pattern)" per pair of the filter; empty when the filter is.
    QStringList nameFilters() const;

    // Shows the dialog modally over parent; true when a file was chosen (then in fileName).
    bool execute(QWidget* parent);

    // Answers every dialog instead of showing it: the hook sets fileName and returns true for
    // OK, or returns false for Cancel. An empty function removes the hook.
    static void setExecuteHook(std::function<bool(DialogComponent&)> hook);

private:
    Kind dialogKind;
};
