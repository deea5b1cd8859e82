#pragma once
// Where a window's frame goes among the other windows on the screen: clear of what must stay in
// sight, over as little as it can of what had better stay in sight, and as near as it can to where
// it was wanted. Screen coordinates; no window is touched.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <vector>

// Each rectangle list has a default, so that a room names only what it holds.
struct SpotRoom {
    QRect screen;                         // the frame stays inside (where its size lets it)
    std::vector<QRect> keepClear = {};    // covered only when there is no other way (a menu bar, a text being shown)
    std::vector<QRect> buttons = {};      // then as few as can be met (buttons a user must reach)
    std::vector<QRect> controls = {};     // once ratherClear is covered little, as little as can be (other controls)
    std::vector<QRect> scrolled = {};     // then as little as can be (what other windows' scroll areas show)
    std::vector<QRect> ownButtons = {};   // the frame's own buttons, from its top left corner,
    std::vector<QRect> toCome = {};       // after column, as few as can be put over these (places of windows to come)
    std::vector<QRect> ratherClear = {};  // then covered as little as can be (other tool windows)
    std::vector<QRect> thenClear = {};    // then as little as can be (buttons kept in sight where there is room)
    std::vector<QRect> column = {};       // then as little as can be (tool windows kept in a column at one place)
    std::vector<QRect> kept = {};         // then as few as can be met (room kept for the main window's own windows)
    std::vector<QRect> work = {};         // then as little as can be (the main window)
};

inline std::int64_t areaOf(const QRect& rect)
{
    return rect.isEmpty() ? 0 : std::int64_t{rect.width()} * rect.height();
}

// Whether a frame covers more than a part (a half, a third...) of another rectangle or the other
// of it, of the smaller of the two. Inline: a plan of first places weighs it for every spot it tries.
inline bool coversMoreThan(int part, const QRect& frame, const QRect& other)
{
    const std::int64_t width = std::min(frame.right(), other.right()) - std::max(frame.left(), other.left()) + 1;
    const std::int64_t height = std::min(frame.bottom(), other.bottom()) - std::max(frame.top(), other.top()) + 1;
    const std::int64_t under = width > 0 && height > 0 ? width * height : 0;
    return under * part > std::min(areaOf(frame), areaOf(other));
}

// Whether a frame covers much of another rectangle or the other much of it: more than a fifth.
inline bool coversMuch(const QRect& frame, const QRect& other)
{
    return coversMoreThan(5, frame, other);
}

// The top left corner of the frame: the spot that covers least of keepClear, then meets the fewest
// rectangles of buttons and covers least of them, then covers much of the fewest rectangles of
// ratherClear, then covers least of controls, then of scrolled, then of ratherClear, then of thenClear, then of
// column, then puts the fewest of ownButtons over toCome, then meets the fewest rectangles of kept,
// then covers least of work, then lies nearest to wanted.
QPoint freeSpot(QSize frame, const SpotRoom& room, QPoint wanted);
