#pragma once
// Language texts applied to windows by component name. The language files name the
// components of the class library's forms and that library's properties ("Caption", "Hint",
// "Item1", "Title", "Filter", ...); this is the one place where those names meet Qt.
//
// Component kinds, as Qt classes:
//   menu item, action  QMenu, QAction
//   label           QLabel                       group box      QGroupBox
//   edit box        QLineEdit                    memo           QTextEdit, QPlainTextEdit
//   combo box       QComboBox                    list, grid, tree views  QAbstractItemView
//   check box       QCheckBox                    radio button   QRadioButton
//   radio group     RadioGroup (radiogroup.h)  button         QPushButton
//   colour button   a class "TzColorBtn", or any widget with "vclKind" "colourbutton"
//   speed button    QToolButton                  tool bar       QToolBar
//   tab sheet       a page of a QTabWidget, or a widget with "vclKind" "tabsheet" (its window title)
//   tab control     QTabBar
//   open/save dialog  DialogComponent
// Texts are 8-bit in the current code page. Drop-downs and radio groups given their items again
// keep their chosen entry.

#include <QObject>
#include <QWidget>

#include <string_view>
#include <vector>

namespace componenttext {

// Sets one property of one component by its kind; names the kind does not know change nothing.
void setComponentProperty(QObject* component, std::string_view property, std::string_view text);

// The component of that name owned by window (at any depth, but not inside the other windows
// it holds, such as page windows in its MDI area), or nullptr.
QObject* findComponent(const QWidget* window, std::string_view name);

// The component of that name in the first of windows (in order; null entries skipped) that has
// one, or nullptr.
QObject* findInWindows(const std::vector<QWidget*>& windows, std::string_view name);

// A window's caption ("FormCaption").
void setWindowCaption(QWidget* window, std::string_view text);

// Whether a component is of the colour button kind (see above).
bool isColourButton(const QObject* component);

} // namespace componenttext
