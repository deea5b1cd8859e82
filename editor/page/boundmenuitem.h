#pragma once
// A menu item of its own name that carries out another action: triggering it triggers the action,
// and it shows what the action shows (caption, shortcut, enabled, visible, checked) without taking
// the action's shortcut, so each shortcut exists once however many menus offer the command.

class QAction;
class QMenu;

// The bound item, appended to menu; its property boundActionProperty holds the action.
QAction* addBoundItem(QMenu* menu, const char* name, QAction* action);

inline constexpr const char* boundActionProperty = "boundAction";
