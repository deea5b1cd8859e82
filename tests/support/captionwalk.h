#pragma once
// The words a window shows, for tests that look for captions a language file forgot: the texts
// of actions, menus, windows, buttons, labels, group boxes, drop-down items, tabs, grid headers
// and hints, each with the control that shows it ("&" marks dropped), and every object name met
// on the way (a caption equal to one is a placeholder).

#include <QObject>

#include <set>
#include <string>
#include <vector>

class CaptionWalk {
public:
    // Takes in a window and everything it owns; a window walked already is passed over.
    void walk(QObject& object);

    struct Caption {
        std::string where; // the control's name and class
        std::string text;
    };
    std::set<std::string> names;
    std::vector<Caption> captions;
    std::set<const QObject*> visited;

private:
    void add(const QObject& control, QString text);
};
