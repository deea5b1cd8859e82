#include "componenttext.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "radiogroup.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace componenttext {
namespace {

QString qt(std::string_view text)
{
    return QString::fromStdString(codepage::toUtf8(text));
}

bool hasKind(const QObject* object, const char* kind)
{
    return object->property("vclKind").toString() == QLatin1String(kind);
}

// The item number of "Item12" (0 when the rest is no number).
int itemNumber(std::string_view property)
{
    bool ok = false;
    const int n = QString::fromStdString(std::string(property.size() > 4 ? property.substr(4) : "")).toInt(&ok);
    return ok ? n : 0;
}

// A caption that must fit: the control is widened to the text width + 12 when narrower.
void setFittingCaption(QAbstractButton* button, const QString& text)
{
    button->setText(text);
    const int needed = button->fontMetrics().horizontalAdvance(text) + 12;
    if (button->width() < needed)
        button->setMinimumWidth(needed);
}

// "Item1" empties the list first; every Item line adds its text as the last item.
template <typename AddItem, typename Clear>
void applyItem(std::string_view property, const QString& text, Clear clear, AddItem add)
{
    if (!property.starts_with("Item"))
        return;
    if (property == "Item1")
        clear();
    add(text);
}

void applyToRadioGroup(RadioGroup* group, std::string_view property, const QString& text)
{
    if (property == "Hint")
        group->setToolTip(text);
    else if (property == "Caption")
        group->setTitle(text);
    else
        applyItem(property, text, [group] { group->clearItems(); }, [group](const QString& item) { group->addItem(item); });
}

// A drop-down given its items again keeps its chosen entry; the language changes no choice, so
// nothing is announced.
void applyToComboBox(QComboBox* combo, std::string_view property, const QString& text)
{
    const QSignalBlocker quiet(combo);
    applyItem(
        property, text,
        [combo] {
            combo->setProperty("keptIndex", combo->count() > 0 ? combo->currentIndex() : 0);
            combo->clear();
        },
        [combo](const QString& item) {
            combo->addItem(item);
            const int kept = combo->property("keptIndex").toInt();
            combo->setCurrentIndex(kept >= 0 && kept < combo->count() ? kept : 0);
        });
}

// The tab widget that shows page as one of its tabs, or nullptr.
QTabWidget* tabWidgetOf(QWidget* page)
{
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void applyToWidget(QWidget* widget, std::string_view property, const QString& text)
{
    const bool hint = property == "Hint";
    const bool caption = property == "Caption";
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        hint ? label->setToolTip(text) : label->setText(text);
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget)
               || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
        if (hint)
            widget->setToolTip(text);
    } else if (auto* radios = qobject_cast<RadioGroup*>(widget)) {
        applyToRadioGroup(radios, property, text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        hint ? group->setToolTip(text) : group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (hint)
            combo->setToolTip(text);
        else if (!caption)
            applyToComboBox(combo, property, text);
    } else if (isColourButton(widget)) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (hint)
            widget->setToolTip(text);
        else if (button)
            setFittingCaption(button, text);
    } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
        if (hint)
            push->setToolTip(text);
        else if (caption)
            push->setText(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        hint ? check->setToolTip(text) : check->setText(text);
    } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        if (hint)
            radio->setToolTip(text);
        else if (caption)
            radio->setText(text);
    } else if (auto* speed = qobject_cast<QToolButton*>(widget)) {
        if (hint)
            speed->setToolTip(text);
        else if (caption)
            setFittingCaption(speed, text);
    } else if (hasKind(widget, "tabsheet")) {
        // A tab sheet of a page control other than QTabWidget: its window title is its caption.
        if (caption)
            widget->setWindowTitle(text);
    } else if (auto* tabs = tabWidgetOf(widget)) {
        if (caption)
            tabs->setTabText(tabs->indexOf(widget), text);
    } else if (auto* tabBar = qobject_cast<QTabBar*>(widget)) {
        if (property.find("Item") != std::string_view::npos)
            tabBar->setTabText(itemNumber(property), text);
    } else if (auto* toolBar = qobject_cast<QToolBar*>(widget)) {
        if (caption)
            toolBar->setWindowTitle(text);
    }
}

// Another form inside this one (a page window in the MDI area, a tool window) owns its own
// components.
bool isOtherForm(const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return false;
    // Menus pop up and tool bars float as windows of their own, yet belong to their form.
    const bool partOfForm = qobject_cast<const QMenu*>(widget) || qobject_cast<const QToolBar*>(widget);
    return widget->inherits("QMdiSubWindow") || (widget->isWindow() && !partOfForm);
}

QObject* findOwned(const QObject* owner, const QString& name)
{
    for (QObject* child : owner->children()) {
        if (isOtherForm(child))
            continue;
        if (child->objectName() == name)
            return child;
        if (QObject* found = findOwned(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void setComponentProperty(QObject* component, std::string_view property, std::string_view text)
{
    if (!component)
        return;
    const QString value = qt(text);
    const bool hint = property == "Hint";
    if (auto* menu = qobject_cast<QMenu*>(component)) {
        hint ? menu->menuAction()->setToolTip(value) : menu->setTitle(value);
    } else if (auto* action = qobject_cast<QAction*>(component)) {
        // A menu item and an action alike: a hint line gives the hint, any other the caption.
        hint ? action->setToolTip(value) : action->setText(value);
    } else if (auto* dialog = qobject_cast<DialogComponent*>(component)) {
        if (property == "Title")
            dialog->title = value;
        else if (property == "Filter")
            dialog->filter = value;
    } else if (auto* widget = qobject_cast<QWidget*>(component)) {
        applyToWidget(widget, property, value);
    }
}

QObject* findComponent(const QWidget* window, std::string_view name)
{
    if (!window || name.empty())
        return nullptr;
    return findOwned(window, QString::fromStdString(std::string(name)));
}

QObject* findInWindows(const std::vector<QWidget*>& windows, std::string_view name)
{
    for (const QWidget* window : windows)
        if (QObject* found = findComponent(window, name))
            return found;
    return nullptr;
}

void setWindowCaption(QWidget* window, std::string_view text)
{
    if (window)
        window->setWindowTitle(qt(text));
}

bool isColourButton(const QObject* component)
{
    return component->inherits("TzColorBtn") || hasKind(component, "colourbutton");
}

} // namespace componenttext
