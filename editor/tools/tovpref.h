#pragma once
// The preferences window (TovPref, form ovPref): on/off preferences, each stored in the registry
// as 0 or 1 the moment its box is clicked and handed to the program to take effect, and the box
// ListOpensWith, which switches the program that opens test lists from the desktop. The window
// keeps no state of its own: the boxes show it, and the program that builds the window sets them
// at start from the values it read and holds the flags the rest of it reads.

#include "registry.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;

class TovPref final : public QWidget {
    Q_OBJECT
public:
    // A box of the window and the integer value under the window's key that stores it.
    struct Preference {
        std::string box, value;
    };
    // What a stored click changes in the program: the box's name and its new state.
    using Effect = std::function<void(std::string_view box, bool checked)>;

    // The boxes in their order, then ListOpensWith, whose state comes from the test list type's
    // open command before its click handler is connected (so setting it writes nothing).
    TovPref(QWidget* owner, std::string settingsKey, std::vector<Preference> preferences, Effect effect);

    QCheckBox* ListOpensWith;

    // The preference box of that name, or nullptr.
    QCheckBox* box(std::string_view name) const;

    // Left 180, top 200 on the screen (at creation and when the tool windows go home).
    void positionPref();
    // A preference box was clicked: its value written, then its effect; nothing stored and no
    // effect when the key cannot be opened or written, so the box alone changes.
    void PrefChange(QCheckBox* sender);
    // ListOpensWith was clicked: the open command names the simple set editor while it is checked,
    // the editor while not.
    void OpenChange();

private:
    std::string key;
    std::vector<Preference> preferences;
    Effect effect;
    platform::Registry registry;
};
