#pragma once
// What the window tests check of a program's tool windows on a real X server: that no two of them
// cover much of each other, that none lies over another's controls, that none was made smaller than
// what it shows, and that after a restart every window came back where it was. Frames are read from
// the window manager (x11desktop.h).

#include "controlsinsight.h"
#include "x11desktop.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace toolwindowlayout {

using Frames = std::map<std::string, QRect>;

inline std::int64_t areaOf(const QRect& rect)
{
    return rect.isEmpty() ? 0 : std::int64_t{rect.width()} * rect.height();
}

// No two frames overlap by more than a part (5: a fifth) of the smaller.
inline void expectLittleOverlap(const Frames& frames, int part = 5)
{
    for (auto a = frames.begin(); a != frames.end(); ++a)
        for (auto b = std::next(a); b != frames.end(); ++b)
            EXPECT_LE(areaOf(a->second & b->second) * part, std::min(areaOf(a->second), areaOf(b->second)))
                << a->first << " at " << x11test::described(a->second) << " and " << b->first << " at "
                << x11test::described(b->second);
}

// None of the window's controls in sight of the kinds (for a tool window all it shows, what its
// scroll areas show included; for a main window its buttons and the rows of its lists) lies under
// another window, as the X server stacks them (shown: the stacking read once for several windows).
inline void expectControlsUncovered(const std::string& name, const QWidget& window, Controls kinds = Controls::all,
                                    const x11test::TopLevels& shown = x11test::shownTopLevels())
{
    const auto over = x11test::framesOver(QString::number(window.winId()), shown);
    ASSERT_TRUE(over) << name << " is among the top-level windows";
    for (const QWidget* control : controlsInSight(window, kinds)) {
        const QRect place = controlOnScreen(*control);
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const auto* label = qobject_cast<const QLabel*>(control);
        const QString text = button ? button->text() : label ? label->text() : QString();
        for (const auto& [id, frame] : *over)
            EXPECT_FALSE(frame.intersects(place))
                << name << "'s " << control->metaObject()->className() << " " << control->objectName().toStdString()
                << " \"" << text.toStdString() << "\" at " << x11test::described(place) << " under the window "
                << id.toStdString() << " at " << x11test::described(frame);
    }
}

// The window was not made smaller than what it shows: its minimum size hint, what its controls and
// names need whole.
inline void expectWhole(const std::string& name, const QWidget& window)
{
    const QSize least = window.minimumSizeHint();
    EXPECT_TRUE(!least.isValid() || (window.width() >= least.width() && window.height() >= least.height()))
        << name << " made " << window.width() << "x" << window.height() << ", below the " << least.width() << "x"
        << least.height() << " it shows";
}

// Every window of before is in after, within 2 pixels of where it was, and as large (but for the
// height of a window whose layout sets it, one that opens as it did not close).
inline void expectBackWhereTheyWere(const Frames& before, const Frames& after, const std::set<std::string>& laidOut = {})
{
    for (const auto& [name, frame] : before) {
        const auto again = after.find(name);
        ASSERT_NE(again, after.end()) << name << " is shown again";
        const QRect place = again->second;
        const bool bottom = laidOut.count(name) || std::abs(place.bottom() - frame.bottom()) <= 2;
        EXPECT_TRUE(std::abs(place.left() - frame.left()) <= 2 && std::abs(place.top() - frame.top()) <= 2
                    && std::abs(place.right() - frame.right()) <= 2 && bottom)
            << name << " was at " << x11test::described(frame) << ", is at " << x11test::described(place);
    }
}

} // namespace toolwindowlayout
