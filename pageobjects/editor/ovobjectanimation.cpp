// The animation side of page objects: playback in the preview, and the step list, path and
// markers in the editor.
#include "ovobject.h"

#include "animationpath.h"
#include "animationsteps.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "hundredths.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "qtcolour.h"
#include "tagtext.h"

using namespace animation;

namespace {

// Row 0 holds the headers and row 1 the home position, which leaves rows 2 to 201 for 200 steps.
constexpr int gridRows = 202;
constexpr int gridFirstStepRow = 2;

// Language texts of the grid's headers and of its home row.
constexpr int actHeaderText = 509;
constexpr int secondsHeaderText = 510;
constexpr int homeRowText = 433;

// Keeps the first from controls and deletes the rest. The min stops the resize from growing the
// list when from exceeds its size.
template <typename Pointer>
void deleteAll(std::vector<Pointer>& controls, std::size_t from = 0)
{
    for (std::size_t i = from; i < controls.size(); ++i)
        delete controls[i];
    controls.resize(std::min(from, controls.size()));
}

} // namespace

void ovObject::animationStep()
{
    if (stepTick < 0 || !history.exists || noteHidden || mode != pagestate::preview)
        return;
    playTick(props, *this);
}

void ovObject::addAnimationStep(const std::string& command, std::int32_t left, std::int32_t top)
{
    // The default -9 stands for a missing tag, because -1 is a real request: it shows the home
    // position.
    const std::int32_t shown = getTagInt(command, "moveto", -9);
    if (shown > -9) {
        ShowAnimationStep(shown);
        return;
    }
    const std::int32_t n = getTagInt(command, "s", -1);
    if (n < 0)
        return;

    // The act tag must be present for a deletion, so a command that changes only another value of
    // the step is an edit whatever the default act is.
    const bool deleting = holdsTag(command, "act") && getTagInt(command, "act", defaultAct) == deleteAct;
    if (deleting) {
        // The count is read afresh from props; a step number past the last step, such as that of
        // the grid's empty row, opens no undo step.
        if (n >= animation::stepCount(props))
            return;
        // A deletion is one undo step of its own, as adding and changing a step are: without it the
        // next undo would take back the deletion together with the edit before it.
        ownerPage().openStepFor({.objects = {&model}, .settings = false}, undoCaption(stepTag(n)));
        props = deleteStep(props, n);
    } else {
        std::int32_t contentLeft = 0;
        std::int32_t contentTop = 0;
        GetContentPosition(contentLeft, contentTop);
        // The content's current position goes into the edit along with the command. SetProperty
        // opens the undo step itself, unlike the deletion above.
        SetProperty(stepTag(n), editedStep(stepText(props, n), command, contentLeft, contentTop));
    }
    // stepCount still holds the count from the last build: with 3 steps, editing number 3 adds a
    // fourth and refills the grid, while editing number 1 only redraws the path.
    if (deleting || n == stepCount)
        showAnimationList(true, true, left, top);
    clearAnimationMarkers(false);
    drawAnimationPath(left, top);
}

void ovObject::resetAnimGrid()
{
    Inspector& grid = inspector();
    // showAnimationList may have cut the grid down to the rows in use, so the full count is
    // restored before cells in later rows are written.
    grid.setAnimGridRowCount(gridRows);
    for (int row = 0; row < gridRows; ++row) {
        grid.setAnimGridCell(1, row, "");
        grid.setAnimGridCell(2, row, "");
    }
    grid.setAnimGridCell(1, 0, languageText(actHeaderText));
    grid.setAnimGridCell(2, 0, languageText(secondsHeaderText));
    grid.setAnimGridCell(1, 1, languageText(homeRowText));
}

void ovObject::showAnimationList(bool show, bool refill, std::int32_t left, std::int32_t top)
{
    Inspector& grid = inspector();
    grid.setAnimationTabVisible(show);
    if (!show) {
        // The grid holds the list of the selected object only: an object that was not selected
        // leaves it alone (building a page deselects each of its hundreds of objects).
        clearAnimationMarkers(selected);
        return;
    }
    // A selected object already has its list in the grid. A caller that selects an object must
    // therefore call this before setting selected, or pass refill.
    if (selected && !refill)
        return;

    grid.hideAnimationEditors();
    resetAnimGrid();
    // Uses the count from before the refill: after a fourth step is added to three, row 3 + 2 = 5
    // is the new step's row. Moving this below the recount would select the empty row after it.
    grid.selectAnimGridRow(stepCount + gridFirstStepRow, false);
    stepCount = animation::stepCount(props);
    for (int i = 0; i < stepCount; ++i) {
        const std::string step = stepText(props, i);
        const int row = i + gridFirstStepRow;
        grid.setAnimGridCell(0, row, std::to_string(i + 1));
        grid.setAnimGridCell(1, row, languageText(actNameText(actOf(step))));
        grid.setAnimGridCell(2, row, hundredthsShortText(getTagInt(step, "csec", defaultCsec), 2));
    }
    // One empty row after the last step takes a new one.
    if (stepCount < maxSteps)
        grid.setAnimGridRowCount(stepCount + gridFirstStepRow + 1);
    drawAnimationPath(left, top);
}

// Needs a parentControl, which drawAnimationPath checks. The caller sets the tag and the mouse
// binding for home and step markers; path dots get neither.
ShapeWidget* ovObject::newMarker(int size, const char* colour)
{
    auto* marker = new ShapeWidget(parentControl);
    marker->setShape(ShapeWidget::Shape::Ellipse);
    marker->resize(size, size);
    const QColor qcolour = toQColor(colourOf(colour, colour));
    marker->setPenColour(qcolour);
    marker->setBrushColour(qcolour);
    marker->show();
    return marker;
}

void ovObject::drawAnimationPath(std::int32_t left, std::int32_t top)
{
    const EditorMainWindow& preferences = editorMainWindow();
    // Returning here leaves existing markers and stepCount untouched, so callers clear old markers
    // themselves.
    if (!preferences.PrefAnEndPoints() || !parentControl)
        return;
    const PathLayout path = layoutPath(props, left, top, preferences.PrefAnPathDots());
    stepCount = static_cast<std::int32_t>(path.markers.size());

    const auto bindToAddMoveTo = [this](ShapeWidget* marker) {
        // The marker is also the connection's context, so deleting it ends the connection. The
        // destructor deletes the markers, which keeps the captured this from outliving the object.
        QObject::connect(marker, &ShapeWidget::mousePressed, marker,
                         [this, marker](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             AddMoveTo(marker, button, shift, x, y);
                         });
    };
    if (!homeMarker) {
        homeMarker = newMarker(markerSize, "clBlue");
        // Tag -1 is the home position and tags from 0 are step indexes; showMarkerStep passes them
        // on unchanged.
        homeMarker->setTag(-1);
        bindToAddMoveTo(homeMarker);
    }
    homeMarker->move(path.home.left, path.home.top);

    // Markers are reused by index: going from 5 steps to 3 deletes the last two, and going from 3
    // to 5 adds two null entries that the loop fills. Marker i thus stands for step i, and its tag
    // stays right.
    deleteAll(stepMarkers, path.markers.size());
    stepMarkers.resize(path.markers.size());
    for (std::size_t i = 0; i < path.markers.size(); ++i) {
        if (!stepMarkers[i]) {
            stepMarkers[i] = newMarker(markerSize, "clRed");
            stepMarkers[i]->setTag(static_cast<int>(i));
            bindToAddMoveTo(stepMarkers[i]);
        }
        stepMarkers[i]->move(path.markers[i].left, path.markers[i].top);
    }

    deleteAll(pathDots, path.dots.size());
    pathDots.resize(path.dots.size());
    for (std::size_t i = 0; i < path.dots.size(); ++i) {
        if (!pathDots[i])
            pathDots[i] = newMarker(dotSize, "clGreen");
        pathDots[i]->move(path.dots[i].left, path.dots[i].top);
    }

    // New widgets are stacked above their siblings, so dots created just now could cover the
    // markers and take their clicks. Home is raised last and lies over a step at the same place.
    for (const auto& marker : stepMarkers)
        marker->raise();
    homeMarker->raise();
}

void ovObject::clearAnimationMarkers(bool resetGrid)
{
    // The lists end up empty and homeMarker null, so the next drawAnimationPath builds new
    // markers.
    deleteAll(stepMarkers);
    deleteAll(pathDots);
    delete homeMarker;
    if (resetGrid)
        resetAnimGrid();
}

void ovObject::showMarkerStep(ShapeWidget* marker, std::int32_t homeLeft, std::int32_t homeTop)
{
    if (!marker)
        return;
    // The tag is read before the step is shown, and the marker is not used afterwards.
    const int n = marker->tag();
    addAnimationStep("<moveto>" + std::to_string(n) + "</moveto>", homeLeft, homeTop);
    // The same offset serves the home marker: -1 + 2 selects row 1, and step 0 selects row 2.
    inspector().selectAnimGridRow(n + gridFirstStepRow, true);
    inspector().showInspectorTab("a");
}
