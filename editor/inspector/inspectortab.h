#pragma once
// A tab sheet of the inspector: a page of the page control whose controls come from a table
// (inspectorform.h). Each kind's sheet is a class of its own that lists its table; that kind's
// panel (the show operation that fills the sheet from a property text) is the inspector's, in a
// file of its own (pagepanel.cpp, textpanel.cpp, ...), since it needs the window's state. The
// sheet's window title is its tab's caption, set by the language file.

#include "inspectorform.h"

#include <QWidget>

#include <span>
#include <string_view>
#include <vector>

class InspectorTab : public QWidget {
    Q_OBJECT
public:
    InspectorTab(std::string_view name, QWidget* parent);

    // The sheet's controls in table order.
    const std::vector<inspectorform::Built>& controls() const { return made; }
    // The control of that name on the sheet; nullptr when it has none.
    QWidget* control(std::string_view name) const;
    template <typename T>
    T* controlAs(std::string_view name) const
    {
        return qobject_cast<T*>(control(name));
    }

protected:
    // Makes the controls of table on parent (the sheet itself when parent is null).
    void addControls(std::span<const inspectorform::Control> table, QWidget* parent = nullptr);

private:
    std::vector<inspectorform::Built> made;
};
