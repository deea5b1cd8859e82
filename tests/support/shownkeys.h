#pragma once
// What the tests of keys use: the keys a window's menus show, each with the action it should fire,
// a recorder of the actions a pressed key reaches (which keeps the commands from running), and
// the mnemonics ("&F") two entries of one menu share.

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

#include <map>
#include <string>
#include <vector>

namespace shownkeys {

// The action a menu entry fires: the action a bound entry carries out (its "boundAction"
// property), else the entry itself.
inline QAction* firedBy(QAction* entry)
{
    auto* bound = qobject_cast<QAction*>(entry->property("boundAction").value<QObject*>());
    return bound ? bound : entry;
}

inline std::string nameOf(const QObject* object)
{
    const QString name = object->objectName();
    return name.isEmpty() ? object->metaObject()->className() : name.toStdString();
}

struct ShownKey {
    QAction* entry;
    QAction* fired;
    QKeySequence key;
    std::string menu; // the path of menus to the entry, for a failure's message
};

// The enabled, visible entries of the bar's menus (opened from enabled menus only) that show a key.
inline std::vector<ShownKey> shownKeys(const QMenuBar& bar)
{
    std::vector<ShownKey> keys;
    std::vector<std::pair<QMenu*, std::string>> open;
    for (QAction* top : bar.actions())
        if (top->menu() && top->isEnabled() && top->isVisible())
            open.emplace_back(top->menu(), nameOf(top->menu()));
    while (!open.empty()) {
        const auto [menu, path] = open.back();
        open.pop_back();
        for (QAction* entry : menu->actions()) {
            if (!entry->isVisible() || !entry->isEnabled() || entry->isSeparator())
                continue;
            if (entry->menu()) {
                open.emplace_back(entry->menu(), path + " > " + nameOf(entry->menu()));
                continue;
            }
            QAction* fired = firedBy(entry);
            if (!fired->shortcut().isEmpty() && fired->isEnabled())
                keys.push_back({entry, fired, fired->shortcut(), path});
        }
    }
    return keys;
}

// The actions a shown key reaches when pressed in a window of the bar: the entry's; none for an
// edit entry (cut, copy, paste, select all) whose key is left to the focused text control, which
// takes it itself.
inline std::vector<std::string> reachedBy(const ShownKey& shown)
{
    bool editKey = false;
    for (const QKeySequence::StandardKey edit :
         {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll})
        editKey = editKey || QKeySequence::keyBindings(edit).contains(shown.key);
    if (editKey && shown.fired->shortcutContext() == Qt::WidgetShortcut)
        return {};
    return {nameOf(shown.fired)};
}

// "menu: &X in a, b" for each mnemonic that two visible entries of one menu (or of the bar) share.
inline std::vector<std::string> sharedMnemonics(const QMenuBar& bar)
{
    std::vector<std::string> clashes;
    const auto check = [&clashes](const QWidget& holder, const QList<QAction*>& entries) {
        std::map<QChar, std::vector<std::string>> byLetter;
        for (const QAction* entry : entries) {
            if (!entry->isVisible() || entry->isSeparator())
                continue;
            const QString text = entry->text();
            for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size(); i = text.indexOf('&', i + 2))
                if (text[i + 1] != '&') {
                    byLetter[text[i + 1].toUpper()].push_back(text.toStdString());
                    break;
                }
        }
        for (const auto& [letter, texts] : byLetter)
            if (texts.size() > 1) {
                std::string both;
                for (const std::string& text : texts)
                    both += (both.empty() ? "" : ", ") + text;
                clashes.push_back(nameOf(&holder) + ": &" + QString(letter).toStdString() + " in " + both);
            }
    };
    check(bar, bar.actions());
    std::vector<const QMenu*> open;
    for (const QAction* top : bar.actions())
        if (top->menu())
            open.push_back(top->menu());
    while (!open.empty()) {
        const QMenu* menu = open.back();
        open.pop_back();
        check(*menu, menu->actions());
        for (const QAction* entry : menu->actions())
            if (entry->menu())
                open.push_back(entry->menu());
    }
    return clashes;
}

// The window shown, made active and given the focus, again before each key (a key may close it:
// C cancels a choice window); false for a window that never takes the keyboard.
inline bool activate(QWidget& window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    window.setFocus();
    return QApplication::activeWindow() == &window;
}

// Records which actions a pressed key reaches, and keeps their commands from running.
class ShortcutRecorder final : public QObject {
public:
    explicit ShortcutRecorder(const QList<QAction*>& actions)
    {
        for (QAction* action : actions)
            action->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        reached.push_back(nameOf(watched) + (shortcut->isAmbiguous() ? " (ambiguous)" : ""));
        return true;
    }

    std::vector<std::string> reached;
};

} // namespace shownkeys
