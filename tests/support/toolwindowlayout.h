#pragma once
// What the window tests check of a program's tool windows on a real X server: that no two of them
// cover much of each other, that none lies over another's buttons, and that after a restart every
// window came back where it was. Frames are read from the window manager (x11desktop.h).

#include "buttonsinsight.h"
#include "x11desktop.h"

#include <QAbstractButton>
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

// No two frames overlap by more than a fifth of the smaller, but for pairs of the windows let be.
inline void expectLittleOverlap(const Frames& frames, const std::set<std::string>& letBe = {})
{
    for (auto a = frames.begin(); a != frames.end(); ++a)
        for (auto b = std::next(a); b != frames.end(); ++b)
            if (!letBe.count(a->first) || !letBe.count(b->first)) {
                EXPECT_LE(areaOf(a->second & b->second) * 5, std::min(areaOf(a->second), areaOf(b->second)))
                    << a->first << " at " << x11test::described(a->second) << " and " << b->first << " at "
                    << x11test::described(b->second);
            }
}

// None of the window's buttons in sight (the ones tool windows' places keep clear of) lies under
// another window, as the X server stacks them.
inline void expectButtonsUncovered(const std::string& name, const QWidget& window)
{
    const auto over = x11test::framesOver(QString::number(window.winId()));
    ASSERT_TRUE(over) << name << " is among the top-level windows";
    for (const QAbstractButton* button : buttonsInSight(window)) {
        const QRect place = buttonOnScreen(*button);
        for (const auto& [id, frame] : *over)
            EXPECT_FALSE(frame.intersects(place))
                << name << "'s button " << button->objectName().toStdString() << " \"" << button->text().toStdString()
                << "\" at " << x11test::described(place) << " under the window " << id.toStdString() << " at "
                << x11test::described(frame);
    }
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
