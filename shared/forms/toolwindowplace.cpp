#include "toolwindowplace.h"

#include "controlsinsight.h"
#include "firstplaceplan.h"
#include "freespot.h"
#include "onscreen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QToolButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr const char* shownProperty = "shownSinceStart";
constexpr const char* storedPlaceProperty = "waitsAtStoredPlace";
constexpr const char* notShownProperty = "notShownThisRun";
constexpr const char* columnProperty = "inToolColumn";
constexpr const char* roomProperty = "roomKeptAtTopLeft";
// The frame a plan of first places, made as an earlier window took its place, keeps for the window.
constexpr const char* plannedProperty = "plannedFirstPlace";
// The object that places a window at its first showing (FirstShowPlacer), while it waits for it.
constexpr const char* firstShowPlacerName = "firstShowPlacer";
// How much smaller a window is tried at a time when its size keeps it from a clear spot.
constexpr int shrinkStep = 8;

// Whether the window was placed at the start and is still to be shown (its placer goes later), and
// is not left out of this run.
bool waitsForFirstShow(const QWidget& window)
{
    return !window.property(shownProperty).toBool() && !window.property(notShownProperty).toBool()
           && window.findChild<QObject*>(QLatin1String(firstShowPlacerName), Qt::FindDirectChildrenOnly) != nullptr;
}

const QWidget* mainWindowOf(const QWidget& window)
{
    return window.parentWidget() ? window.parentWidget()->window() : nullptr;
}

// The main window's tool windows, but for one.
std::vector<QWidget*> toolWindowsOf(const QWidget& mainWindow, const QWidget* but)
{
    std::vector<QWidget*> tools;
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != but && other->windowType() == Qt::Tool && mainWindowOf(*other) == &mainWindow)
            tools.push_back(other);
    return tools;
}

// The frames of the main window's tool windows that are shown, but for one.
std::vector<QRect> otherWindows(const QWidget* window, const QWidget& mainWindow)
{
    std::vector<QRect> frames;
    for (const QWidget* other : toolWindowsOf(mainWindow, window))
        if (other->isVisible())
            frames.push_back(frameOnScreen(*other));
    return frames;
}

void moveFrameTo(QWidget& window, QPoint frameTopLeft)
{
    const QMargins frame = frameMargins(window);
    // The client area is placed: Qt puts it where it is asked to, framed or not, shown or not.
    window.setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window.size()));
}

std::vector<QRect> framesOfControls(const std::vector<const QWidget*>& controls)
{
    std::vector<QRect> frames;
    for (const QWidget* control : controls)
        frames.push_back(controlOnScreen(*control));
    return frames;
}

// The buttons in sight a window's place keeps clear of: those of the main window's other tool
// windows, and the main window's own but for its tool buttons (iconsOf). The placed window's own go
// with it.
std::vector<QRect> buttonsOf(const QWidget& mainWindow, const QWidget& placed)
{
    std::vector<QRect> frames;
    for (const QWidget* tool : toolWindowsOf(mainWindow, &placed)) {
        const std::vector<QRect> buttons = framesOfControls(controlsInSight(*tool, Controls::pressed));
        frames.insert(frames.end(), buttons.begin(), buttons.end());
    }
    for (const QWidget* button : controlsInSight(mainWindow, Controls::pressed))
        if (!qobject_cast<const QToolButton*>(button))
            frames.push_back(controlOnScreen(*button));
    return frames;
}

// How far apart two rows of controls may lie and still count as one band.
constexpr int bandGap = 8;

// The controls' rectangles joined into bands, from the top down: a row of controls joins the band
// above it where it starts less than bandGap below it. Few where the controls are many; a window may
// lie over the work between them.
std::vector<QRect> bandsOf(std::vector<QRect> controls)
{
    std::sort(controls.begin(), controls.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<QRect> bands;
    for (const QRect& control : controls)
        if (!bands.empty() && control.top() <= bands.back().bottom() + bandGap)
            bands.back() |= control;
        else
            bands.push_back(control);
    return bands;
}

// Where the controls of the kinds in sight of the main window's other tool windows lie, in bands.
std::vector<QRect> toolControlsOf(const QWidget& mainWindow, const QWidget* placed, Controls kinds)
{
    std::vector<QRect> bands;
    for (const QWidget* tool : toolWindowsOf(mainWindow, placed)) {
        const std::vector<QRect> shown = bandsOf(framesOfControls(controlsInSight(*tool, kinds)));
        bands.insert(bands.end(), shown.begin(), shown.end());
    }
    return bands;
}

// Every control of the other tool windows but what their scroll areas show (their check boxes,
// drop-downs, labels as well as their buttons): covered as little as can be once the buttons are
// clear and no window covers much of another.
std::vector<QRect> toolControlsOf(const QWidget& mainWindow, const QWidget* placed)
{
    return toolControlsOf(mainWindow, placed, Controls::fixed);
}

// What the other tool windows' scroll areas show (the characters' names, the pasteboard's box, the
// rows of a list): covered as little as can be after their other controls, where the screen is too
// full for all.
std::vector<QRect> toolScrolledOf(const QWidget& mainWindow, const QWidget* placed)
{
    return toolControlsOf(mainWindow, placed, Controls::scrolled);
}

// The main window's tool buttons and the rows of its lists in sight (a row of icons below its work,
// as the set editor's New question and Preview; its tree of pages): kept in sight where the screen
// leaves room, after the other buttons and the tool windows.
std::vector<QRect> iconsOf(const QWidget& mainWindow)
{
    const std::vector<const QWidget*> buttons = controlsInSight(mainWindow, Controls::pressed);
    std::vector<QRect> frames;
    for (const QWidget* control : controlsInSight(mainWindow, Controls::reached))
        if (qobject_cast<const QToolButton*>(control) || std::find(buttons.begin(), buttons.end(), control) == buttons.end())
            frames.push_back(controlOnScreen(*control));
    return frames;
}

// The rooms kept at the top left of the main window's parts for its own windows, on the screen.
std::vector<QRect> roomsKept(const QWidget& mainWindow)
{
    std::vector<QRect> rooms;
    for (const QWidget* area : mainWindow.findChildren<QWidget*>())
        if (const QVariant size = area->property(roomProperty); size.isValid() && area->isVisible()) {
            const QRect onScreen(area->mapToGlobal(QPoint(0, 0)), area->size());
            rooms.push_back(QRect(onScreen.topLeft(), size.toSize()) & onScreen);
        }
    return rooms;
}

// The lengths from one step below length down to least, a step at a time, least itself the last.
std::vector<int> shorter(int length, int least)
{
    std::vector<int> lengths;
    for (int tried = length - shrinkStep; tried > least; tried -= shrinkStep)
        lengths.push_back(tried);
    if (least < length)
        lengths.push_back(least);
    return lengths;
}

// The frames a window that can be made smaller is tried at, largest first, when its own is too
// large for a clear spot: lower down to two thirds of its height, then at that height narrower down
// to half its width, never below its minimum size nor its minimum size hint (what it shows: below
// it, its controls or names are cut).
std::vector<QSize> smallerFrames(const QWidget& window, QSize frame)
{
    const QSize margins = frame - window.size();
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint()) + margins;
    const int lowest = std::max(least.height(), frame.height() * 2 / 3);
    const int narrowest = std::max(least.width(), frame.width() / 2);
    std::vector<QSize> frames;
    int height = frame.height();
    if (window.minimumHeight() < window.maximumHeight())
        for (const int lower : shorter(frame.height(), lowest)) {
            frames.emplace_back(frame.width(), lower);
            height = lower;
        }
    if (window.minimumWidth() < window.maximumWidth())
        for (const int narrower : shorter(frame.width(), narrowest))
            frames.emplace_back(narrower, height);
    return frames;
}

// The smallest of those frames, the window's own where it cannot be made smaller.
QSize smallestFrame(const QWidget& window)
{
    const QSize frame = frameOnScreen(window).size();
    const std::vector<QSize> smaller = smallerFrames(window, frame);
    return smaller.empty() ? frame : smaller.back();
}

bool meetsAny(const QRect& frame, const std::vector<QRect>& others)
{
    return std::any_of(others.begin(), others.end(), [&frame](const QRect& other) { return frame.intersects(other); });
}

// Windows may meet at their edges: frames are known only roughly before the window manager has
// drawn them.
bool coversMuchOfAny(const QRect& frame, const std::vector<QRect>& others)
{
    return std::any_of(others.begin(), others.end(), [&frame](const QRect& other) { return coversMuch(frame, other); });
}

windowplace::Rect rectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// A stored place is the client area: it comes back as it stands where windowplace::keptAsStored
// keeps it, measured by the window's screen and its main window's menus.
bool storedPlaceFits(const QWidget& window, const QWidget& mainWindow)
{
    return windowplace::keptAsStored(rectOf(window.geometry()), rectOf(availableArea(window)),
                                     rectOf(menusOnScreen(mainWindow, windowplace::titleRoom)));
}

// The main window's other tool windows whose frames a window's place keeps clear of: those shown,
// and those that will show at the stored places they wait at, where those fit (a start shows its
// windows one after the other).
std::vector<const QWidget*> placesTaken(const QWidget* window, const QWidget& mainWindow)
{
    std::vector<const QWidget*> taken;
    for (const QWidget* other : toolWindowsOf(mainWindow, window))
        if (other->isVisible()
            || (waitsForFirstShow(*other) && other->property(storedPlaceProperty).toBool() && storedPlaceFits(*other, mainWindow)))
            taken.push_back(other);
    return taken;
}

// The places of the column's windows not shown, where they will open: the buttons of a window
// placed before them are kept off those places where the screen leaves room, so that they do not
// cover them when they open.
std::vector<QRect> columnPlacesToCome(const QWidget* window, const QWidget& mainWindow)
{
    std::vector<QRect> places;
    for (const QWidget* other : toolWindowsOf(mainWindow, window))
        if (!other->isVisible() && other->property(columnProperty).toBool())
            places.push_back(frameOnScreen(*other));
    return places;
}

// The window's controls of the kinds in sight, from the top left corner of its frame.
std::vector<QRect> ownControls(const QWidget& window, Controls kinds)
{
    std::vector<QRect> controls = controlsLaidOut(window, kinds);
    const QMargins frame = frameMargins(window);
    for (QRect& control : controls)
        control.translate(frame.left(), frame.top());
    return controls;
}

std::vector<QRect> ownButtons(const QWidget& window)
{
    return ownControls(window, Controls::pressed);
}

// The window's planned first place: its smallest frame, its buttons and its controls in bands (what
// its scroll areas show gives way in a plan: a place found for the window itself keeps it clear).
PlannedWindow plannedWindow(const QWidget& window)
{
    return {smallestFrame(window), ownButtons(window), bandsOf(ownControls(window, Controls::fixed))};
}

std::vector<QRect> framesOf(const std::vector<const QWidget*>& windows)
{
    std::vector<QRect> frames;
    for (const QWidget* window : windows)
        frames.push_back(frameOnScreen(*window));
    return frames;
}

// The main window's other tool windows still to take a first place: those placed at the start and
// not shown since, not waiting at a stored place and not of the column, whose places are its own.
std::vector<QWidget*> firstPlacesToCome(const QWidget& window, const QWidget& mainWindow)
{
    std::vector<QWidget*> windows;
    for (const QWidget* other : toolWindowsOf(mainWindow, &window))
        if (waitsForFirstShow(*other) && !other->property(storedPlaceProperty).toBool()
            && !other->property(columnProperty).toBool())
            windows.push_back(const_cast<QWidget*>(other));
    return windows;
}

std::vector<PlannedWindow> plannedWindows(const std::vector<QWidget*>& windows)
{
    std::vector<PlannedWindow> planned;
    for (const QWidget* window : windows)
        planned.push_back(plannedWindow(*window));
    return planned;
}

// The room the tool windows still to come have beside a window taking its first place. Where the
// screen is nearly full, a place taken with no thought for them leaves them only places over each
// other: the window's place leaves them room where a plan of first places for it and them together
// is found. Where none is, the screen is too full for any place to leave more room than another.
// The place taken, the plan found for the rest is kept for them (keepPlanLeftBy): where no place
// beside the main window leaves the rest room, each then opens at its place in it while that place
// is still clear, so that a search bounded for each window in turn never loses the room an earlier
// one left.
class RoomForTheRest {
public:
    RoomForTheRest(const QWidget& window, const QWidget& mainWindow)
        : window(window), own(plannedWindow(window)), toComeWindows(firstPlacesToCome(window, mainWindow)),
          toCome(plannedWindows(toComeWindows)), column(columnPlacesToCome(&window, mainWindow)), room(roomLeft(mainWindow))
    {
        std::vector<PlannedWindow> all = toCome;
        all.insert(all.begin(), own);
        const std::optional<Plan> plan = planFirstPlaces(room, all);
        if (plan) {
            planned = plan->frames.front();
            rule = plan->kept;
        }
    }

    // The window's frame, made as small as it can be, in the plan for it and the rest.
    const std::optional<QRect>& plannedPlace() const { return planned; }

    // Whether the window's frame at frame leaves the rest room: it covers little of the column's
    // places to come and none with its buttons, and the others still find first places (clear of
    // every control where the plan for them all found such places).
    bool leftBy(const QRect& frame) const { return planLeftBy(frame).has_value(); }

    // The window's place taken at frame: the rest's places in the plan that frame leaves them, clear
    // of every control, are kept for them.
    void keepPlanLeftBy(const QRect& frame) const
    {
        const std::optional<std::vector<QRect>>& plan = planLeftBy(frame);
        for (std::size_t n = 0; controlsKeptClear(rule) && plan && n < plan->size(); ++n)
            toComeWindows[n]->setProperty(plannedProperty, (*plan)[n]);
    }

private:
    // The rest's places in a plan for them beside the window's frame, searched once for the frame
    // last asked about (a place is tried, then taken).
    const std::optional<std::vector<QRect>>& planLeftBy(const QRect& frame) const
    {
        if (!searched || searched->first != frame)
            searched = {frame, searchPlanLeftBy(frame)};
        return searched->second;
    }

    // The rest's places in a plan for them beside the window's frame: none where it leaves them no
    // room, no places where no plan was found for them all.
    std::optional<std::vector<QRect>> searchPlanLeftBy(const QRect& frame) const
    {
        if (!planned || toCome.empty())
            return std::vector<QRect>();
        if (coversMuchOfAny(frame, column))
            return std::nullopt;
        PlanRoom with = room;
        for (const QRect& button : own.buttons) {
            const QRect at = button.translated(frame.topLeft());
            if (meetsAny(at, column))
                return std::nullopt;
            with.keepClear.push_back(at);
        }
        with.windows.push_back(frame);
        for (const QRect& control : own.controls)
            with.controls.push_back(control.translated(frame.topLeft()));
        std::optional<Plan> plan = planFirstPlaces(with, toCome, rule);
        return plan ? std::optional(std::move(plan->frames)) : std::nullopt;
    }

    // The screen, clear of the main window's menus and buttons and of the other tool windows'
    // buttons, over little of their places, the column's to come included, which open later.
    PlanRoom roomLeft(const QWidget& mainWindow) const
    {
        PlanRoom left{.screen = availableArea(mainWindow), .keepClear = {menusOnScreen(mainWindow)}};
        for (const std::vector<QRect>& clear : {buttonsOf(mainWindow, window), iconsOf(mainWindow)})
            left.keepClear.insert(left.keepClear.end(), clear.begin(), clear.end());
        left.windows = framesOf(placesTaken(&window, mainWindow));
        left.windows.insert(left.windows.end(), column.begin(), column.end());
        left.opensLater = column;
        left.controls = toolControlsOf(mainWindow, &window);
        return left;
    }

    const QWidget& window;
    // The window at its smallest, its buttons and its controls in bands from its frame's corner:
    // laid out once.
    const PlannedWindow own;
    const std::vector<QWidget*> toComeWindows;
    const std::vector<PlannedWindow> toCome;
    const std::vector<QRect> column;
    const PlanRoom room;
    std::optional<QRect> planned;
    // The strictest rule of overlap a plan for them all keeps: the rest's plans keep it too.
    Overlap rule = Overlap::fewestFifth;
    mutable std::optional<std::pair<QRect, std::optional<std::vector<QRect>>>> searched;
};

// Whether the window's frame at frame is on the screen, clear of the main window's menus and
// buttons and of the other tool windows' controls, and over no more than a part (5: a fifth) of
// each of the other tool windows' places.
bool clearAt(const QWidget& window, const QWidget& mainWindow, const QRect& frame, int part = 5)
{
    const std::vector<QRect> taken = framesOf(placesTaken(&window, mainWindow));
    return availableArea(window).contains(frame) && !frame.intersects(menusOnScreen(mainWindow))
           && !meetsAny(frame, buttonsOf(mainWindow, window)) && !meetsAny(frame, iconsOf(mainWindow))
           && !meetsAny(frame, toolControlsOf(mainWindow, &window)) && !meetsAny(frame, toolScrolledOf(mainWindow, &window))
           && std::none_of(taken.begin(), taken.end(), [&](const QRect& other) { return coversMoreThan(part, frame, other); });
}

// A window's own place is kept when its frame is clear there and, out of the column, leaves room
// for the rest.
bool ownPlaceFits(const QWidget& window, const QWidget& mainWindow)
{
    const QRect frame = frameOnScreen(window);
    return window.testAttribute(Qt::WA_Moved) && clearAt(window, mainWindow, frame)
           && (window.property(columnProperty).toBool() || RoomForTheRest(window, mainWindow).leftBy(frame));
}

// The window's frame at frame, its size as frame's.
void placeFrame(QWidget& window, const QRect& frame)
{
    window.resize(window.size() - (frameOnScreen(window).size() - frame.size()));
    moveFrameTo(window, frame.topLeft());
}

// The place an earlier window's plan kept for the window, where that place is still clear (a plan
// lets a window lie over up to a third of another where it covers none of its controls).
std::optional<QRect> keptPlace(const QWidget& window, const QWidget& mainWindow)
{
    const QVariant planned = window.property(plannedProperty);
    if (!planned.isValid() || !clearAt(window, mainWindow, planned.toRect(), partCovered(loosestClear)))
        return std::nullopt;
    return planned.toRect();
}

// The rooms a window's first place is sought in. In the first, the other tool windows are kept
// clear, the column at the right among them, and so are the places of the column's windows to come
// where the screen leaves room for the whole column beside the room kept for the main window's own
// windows (the column lies over little of it); else those places are covered rather than that
// room. In the second, the column is covered rather than the other windows (where the screen is
// full, those would lie over each other), and the room kept rather than the column.
struct FirstPlaceRooms {
    SpotRoom columnClear;
    SpotRoom columnCovered;
};

FirstPlaceRooms firstPlaceRooms(const QWidget& window, const QWidget& mainWindow)
{
    const std::vector<QRect> toCome = columnPlacesToCome(&window, mainWindow);
    SpotRoom room{.screen = availableArea(mainWindow),
                  .keepClear = {menusOnScreen(mainWindow)},
                  .buttons = buttonsOf(mainWindow, window),
                  .controls = toolControlsOf(mainWindow, &window),
                  .scrolled = toolScrolledOf(mainWindow, &window),
                  .ownButtons = ownButtons(window),
                  .toCome = toCome,
                  .thenClear = iconsOf(mainWindow),
                  .kept = roomsKept(mainWindow),
                  .work = {frameOnScreen(mainWindow)}};
    SpotRoom columnClear = room;
    // A window of the column itself keeps off the rest of the column first.
    const bool inColumn = window.property(columnProperty).toBool();
    QRect column;
    for (const QWidget* other : placesTaken(&window, mainWindow)) {
        const QRect taken = frameOnScreen(*other);
        const bool ofColumn = other->property(columnProperty).toBool();
        (ofColumn && !inColumn ? room.column : room.ratherClear).push_back(taken);
        columnClear.ratherClear.push_back(taken);
        if (ofColumn)
            column |= taken;
    }
    for (const QRect& place : toCome)
        column |= place;
    if (!coversMuchOfAny(column, room.kept))
        columnClear.ratherClear.insert(columnClear.ratherClear.end(), toCome.begin(), toCome.end());
    return {columnClear, room};
}

void placeOnFirstShow(QWidget& window, bool stored)
{
    const QWidget* mainWindow = mainWindowOf(window);
    if (!mainWindow) {
        keepOnScreen(window);
        return;
    }
    if (!(stored ? storedPlaceFits(window, *mainWindow) : ownPlaceFits(window, *mainWindow)))
        placeBesideMainWindow(window);
}

// Waits for the first showing of a window, placed or not; the show event comes before the window
// is on the screen, so it opens where it is put. A window the program has moved in the meantime
// stays where it was put (one only resized, as the find window is for its layout, does not). The
// window is marked as shown: only a shown window's place is stored.
class FirstShowPlacer final : public QObject {
public:
    FirstShowPlacer(QWidget& window, bool stored)
        : QObject(&window), placeWhenLeft(window.geometry().topLeft()), stored(stored)
    {
        setObjectName(QLatin1String(firstShowPlacerName));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto* window = static_cast<QWidget*>(watched);
            window->removeEventFilter(this);
            deleteLater();
            window->setProperty(shownProperty, true);
            window->setProperty(storedPlaceProperty, QVariant());
            window->setProperty(plannedProperty, QVariant());
            if (window->geometry().topLeft() == placeWhenLeft)
                placeOnFirstShow(*window, stored);
        }
        return false;
    }

private:
    const QPoint placeWhenLeft;
    const bool stored;
};

} // namespace

windowplace::Screen placesScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect available = screen ? screen->availableGeometry() : whole;
    return {whole.width(), whole.height(), {available.x(), available.y(), available.width(), available.height()}};
}

std::optional<QRect> storedPlace(const QWidget& window, std::string_view stored, windowplace::Layout layout,
                                 windowplace::Rule rule, const windowplace::Rect& defaults)
{
    const std::optional<windowplace::Rect> place =
        windowplace::apply(stored, layout, rule, defaults, rectOf(window.geometry()), placesScreen());
    if (!place)
        return std::nullopt;
    return QRect(place->left, place->top, place->width, place->height);
}

void placeToolWindow(QWidget& window, const std::optional<QRect>& place)
{
    delete window.findChild<QObject*>(QLatin1String(firstShowPlacerName), Qt::FindDirectChildrenOnly);
    if (place)
        window.setGeometry(*place);
    if (window.isVisible()) {
        window.setProperty(shownProperty, true);
        placeOnFirstShow(window, place.has_value());
    } else {
        window.setProperty(storedPlaceProperty, place.has_value() ? QVariant(true) : QVariant());
        new FirstShowPlacer(window, place.has_value());
    }
}

void notShownThisRun(QWidget& window)
{
    window.setProperty(notShownProperty, true);
}

bool shownSinceStart(const QWidget& window)
{
    return window.isVisible() || window.property(shownProperty).toBool();
}

void placeBesideMainWindow(QWidget& window)
{
    const QWidget* mainWindow = mainWindowOf(window);
    if (!mainWindow) {
        keepOnScreen(window);
        return;
    }
    const QRect mainFrame = frameOnScreen(*mainWindow);
    const QRect menus = menusOnScreen(*mainWindow);
    // Among equal spots, the one by the main window's top right corner.
    const QPoint wanted(mainFrame.right() + 1, std::max(mainFrame.top(), menus.bottom() + 1));
    const QSize frame = frameOnScreen(window).size();
    const FirstPlaceRooms rooms = firstPlaceRooms(window, *mainWindow);
    // Clear of all the room names but the column and the work (the other windows' controls
    // among them), or of all those but the room kept, or at least of the menus and the buttons.
    enum class Clear { all, allButKept, buttons };
    const auto clear = [&](const SpotRoom& room, QPoint at, QSize size, Clear of) {
        const QRect tried(at, size);
        if (meetsAny(tried, room.keepClear) || meetsAny(tried, room.buttons))
            return false;
        if (of == Clear::buttons)
            return true;
        if (meetsAny(tried, room.controls) || meetsAny(tried, room.scrolled))
            return false;
        return !meetsAny(tried, room.thenClear) && (of == Clear::allButKept || !meetsAny(tried, room.kept))
               && !coversMuchOfAny(tried, room.ratherClear);
    };
    // Where the windows cannot lie clear of each other, the other windows' controls weigh as their
    // buttons do: the window lies over what of them shows no control.
    SpotRoom controlsFirst = rooms.columnCovered;
    controlsFirst.buttons.insert(controlsFirst.buttons.end(), controlsFirst.controls.begin(), controlsFirst.controls.end());
    // Made smaller only where that takes it clear, in turn: of all, the column included, where it
    // can be; of all but the room kept, made as small as it can be there to leave the most of that
    // room; of all but the column; of the other windows' controls; else, where the screen is too
    // full for that, of the buttons.
    std::vector<QSize> largestFirst = smallerFrames(window, frame);
    largestFirst.insert(largestFirst.begin(), frame);
    const std::vector<QSize> smallestFirst(largestFirst.rbegin(), largestFirst.rend());
    struct Try {
        const SpotRoom& room;
        Clear of;
        const std::vector<QSize>& sizes;
    };
    // The frames a try finds: at the first of its sizes clear so, and at its last where that is
    // clear too (the more room it leaves).
    const auto found = [&](const Try& tried) {
        std::vector<QRect> frames;
        for (const QSize size : tried.sizes)
            if (const QRect at(freeSpot(size, tried.room, wanted), size); clear(tried.room, at.topLeft(), size, tried.of)) {
                frames.push_back(at);
                break;
            }
        const QSize last = tried.sizes.back();
        if (const QRect at(freeSpot(last, tried.room, wanted), last);
            !frames.empty() && frames.front().size() != last && clear(tried.room, at.topLeft(), last, tried.of))
            frames.push_back(at);
        return frames;
    };
    // The first frame found that leaves room for the windows still to come, clear of the other
    // windows (over little of each); else its place in a plan of first places for it and them (clear
    // of every control where such a plan is found, else over the fewest); else a frame over the
    // column, clear of the other windows and their controls, else of their controls, else of
    // their buttons.
    const RoomForTheRest rest(window, *mainWindow);
    const auto leavingRoom = [&](std::initializer_list<Try> tries) -> std::optional<QRect> {
        for (const Try& tried : tries)
            for (const QRect& at : found(tried))
                if (rest.leftBy(at))
                    return at;
        return std::nullopt;
    };
    std::optional<QRect> place = leavingRoom({{rooms.columnClear, Clear::all, largestFirst},
                                              {rooms.columnClear, Clear::allButKept, smallestFirst}});
    if (!place)
        place = keptPlace(window, *mainWindow);
    if (!place)
        place = rest.plannedPlace();
    if (!place)
        place = leavingRoom({{rooms.columnCovered, Clear::all, largestFirst},
                             {controlsFirst, Clear::buttons, largestFirst},
                             {rooms.columnCovered, Clear::buttons, largestFirst}});
    if (!place)
        place = QRect(freeSpot(frame, rooms.columnCovered, wanted), frame);
    rest.keepPlanLeftBy(*place);
    placeFrame(window, *place);
}

void keepRoomAtTopLeft(QWidget& area, QSize window)
{
    area.setProperty(roomProperty, window);
}

void moveClearOf(QWidget& window, const QRect& shown)
{
    const QRect frame = frameOnScreen(window);
    if (!frame.intersects(shown))
        return;
    const QWidget* mainWindow = mainWindowOf(window);
    SpotRoom room{.screen = availableArea(window), .keepClear = {shown}};
    if (mainWindow) {
        room.keepClear.push_back(menusOnScreen(*mainWindow));
        room.buttons = buttonsOf(*mainWindow, window);
        room.controls = toolControlsOf(*mainWindow, &window);
        room.scrolled = toolScrolledOf(*mainWindow, &window);
        room.ratherClear = otherWindows(&window, *mainWindow);
        room.thenClear = iconsOf(*mainWindow);
    }
    moveFrameTo(window, freeSpot(frame.size(), room, frame.topLeft()));
}

void setOwnPlace(QWidget& window, QPoint corner)
{
    moveFrameTo(window, corner);
}

std::vector<QWidget*> toolWindowsShown(const QWidget& mainWindow)
{
    std::vector<QWidget*> shown = toolWindowsOf(mainWindow, nullptr);
    std::erase_if(shown, [](const QWidget* window) { return !window->isVisible(); });
    return shown;
}

std::vector<QRect> shownToolWindows(const QWidget& mainWindow)
{
    return otherWindows(nullptr, mainWindow);
}

void placeAtRight(QWidget& window, int right)
{
    window.setProperty(columnProperty, true);
    const QRect area = availableArea(window);
    const QWidget* mainWindow = mainWindowOf(window);
    const int top = mainWindow ? std::max(area.top(), menusOnScreen(*mainWindow).bottom() + 1) : area.top();
    moveFrameTo(window, QPoint(right + 1 - frameOnScreen(window).width(), top));
    keepOnScreen(window);
}
