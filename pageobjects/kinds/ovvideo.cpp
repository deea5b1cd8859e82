/*
 * Shows a movie on a question page inside a panel, with a frame 10 pixels wider on each side while
 * the page is edited. CreateControls is the centre: it makes the panel, finds the file, opens the
 * player and places everything, and it can be called again because it keeps a panel and player
 * that exist. Changes that need another player therefore call closePlayer first. The movie's own
 * size, once known, is written back as the video's size. Two flags, openFailed and
 * missingReported, keep a bad file from being tried or reported repeatedly until another file is
 * set.
 */
#include "ovvideo.h"

#include "codepage.h"
#include "clock.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "filetags.h"
#include "inspector.h"
#include "objectfiles.h"
#include "mediasignature.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "paths.h"
#include "qtcolour.h"
#include "reporter.h"
#include "screencursor.h"
#include "tagtext.h"

#include <QTimer>

#include <array>

namespace {

// The frame's margin around the panel.
constexpr int margin = 10;
// Handed to storedSize wherever the panel is measured; equal to the width and height in the
// default property text.
constexpr int videoFallbackSize = 200;

// Holds "0" while no movie is chosen. The relative path is worked out from it whenever the
// inspector changes it.
constexpr const char* absoluteTag = "videoFilePathAbs";
constexpr const char* relativeTag = "videoFilePathRel";

// Language text of a movie that cannot be played.
constexpr int cannotPlayText = 226;

// Names the undo step of a tag. Tags without an entry get the base's caption.
struct VideoCaption {
    const char* tag;
    const char* text;
};
constexpr std::array<VideoCaption, 9> videoCaptions{{
    {"VideoLeft", "Move Video"}, {"VideoTop", "Move Video"}, {"VideoWidth", "Resize Video"},
    {"VideoHeight", "Resize Video"}, {absoluteTag, "Import Video"}, {"videoShowControls", "Show Video Controls Change"},
    {"videoStretch", "Video Stretch Change"}, {"videoAutoStart", "Video Start Automatically Change"},
    {"VideoLockPosition", "Video Lock Change"},
}};

} // namespace

const ObjectKind ovVideo::kind = {
    "ovVideo", "V", "Video undefined", "VideoLockPosition", "", 0,
    &Inspector::showVideoSettings, &Inspector::hideVideoTab, "v", "VideoName", 225, "",
    {"VideoLeft", "VideoTop", "VideoWidth", "VideoHeight"}, 227, 228, false,
};

// The path "0" means no movie yet, so a new video shows an empty panel without a message.
std::string ovVideo::defaultProps()
{
    return "<VideoLeft>10</VideoLeft><VideoTop>10</VideoTop><VideoWidth>200</VideoWidth><VideoHeight>200</VideoHeight>"
           "<videoFilePathAbs>0</videoFilePathAbs><videoFilePathRel></videoFilePathRel><videoPosition>0</videoPosition>"
           "<feedback>0</feedback><videoAutoStart>1</videoAutoStart><videoShowControls>1</videoShowControls>"
           "<videoStretch>0</videoStretch><xSnap>0</xSnap><ySnap>0</ySnap><VideoLockPosition>0</VideoLockPosition>";
}

ovVideo::ovVideo(DocumentObject& model)
    : ovObject(kind, model)
{
}

ovVideo::~ovVideo()
{
    // The player was opened on the panel, so it is closed before the panel is deleted.
    device.reset();
    delete videoPanel_;
}

std::unique_ptr<ovVideo> ovVideo::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position)
{
    std::unique_ptr<ovVideo> video(new ovVideo(model));
    video->initDefault(parent, state, position, defaultProps());
    video->CreateControls(state, -1, true);
    return video;
}

// Builds no controls, unlike CreateDefault; nothing shows until CreateControls is called.
std::unique_ptr<ovVideo> ovVideo::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                const std::string& text, bool select)
{
    std::unique_ptr<ovVideo> video(new ovVideo(model));
    video->loadFromProps(parent, state, position, text, select);
    return video;
}

void ovVideo::CreateControls(int state, int, bool front)
{
    if (!parentControl)
        return;
    enterMode(state);
    if (!history.exists)
        return;
    if (state == pagestate::editing) {
        const QRect panel(homePosition(), storedSize(videoFallbackSize));
        // A panel of 200 by 200 at (10, 10) gets a frame of 220 by 220 at (0, 0).
        ensureFrame(panel.adjusted(-margin, -margin, margin, margin), front);
    } else {
        // The preview has no frame, so the steps below that use it test for it first.
        delete frame;
    }
    if (!videoPanel_) {
        videoPanel_ = new PanelWidget(parentControl);
        videoPanel_->setColour(toQColor(colourOf("clBackground", "clBlack")));
        // The panel shares the frame's handlers, which measure from the frame's corner.
        QObject::connect(videoPanel_, &PanelWidget::mousePressed, videoPanel_,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             // A press on the panel's corner (0, 0) is passed on as (10, 10), the
                             // same spot measured from the frame.
                             ControlMouseDown(button, shift, x + margin, y + margin);
                         });
        QObject::connect(videoPanel_, &PanelWidget::mouseMoved, videoPanel_,
                         [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) {
                             ControlMouseMove(shift, x + margin, y + margin);
                         });
        QObject::connect(videoPanel_, &PanelWidget::mouseReleased, videoPanel_,
                         [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                             ControlMouseUp(button, shift, x + margin, y + margin);
                         });
        videoPanel_->show();
    }

    bool missing = false;
    if (getTag(props, absoluteTag) != "0") {
        const std::string extension = codepage::lowerCase(paths::extension(getTag(props, relativeTag)));
        const std::string file = objectfiles::findVideoFile(props, ownerPage().pageFilePath());
        if (file.empty()) {
            missing = true;
            // A player still open would go on showing a movie whose file is no longer found.
            device.reset();
            // The preview shows no red box, so the author is told once.
            if (!missingReported) {
                missingReported = true;
                platform::report(languageText(cannotPlayText));
            }
        } else if (checkMediaSignature(file) && !device && !openFailed && extension != ".swf") {
            // Flash movies are not played here: their panel stays empty, without a message.
            openPlayer(file);
        }
    }
    // Must come before placePanel, which reads the size stored here.
    if (device)
        takeFrameSize();
    placePanel();
    if (auto* shape = qobject_cast<ShapeWidget*>(frame.data())) {
        shape->setBrushColour(Qt::red);
        // In the editing state a missing movie shows as a red frame; otherwise the frame is clear.
        shape->setBrushStyle(missing ? ShapeWidget::BrushStyle::Solid : ShapeWidget::BrushStyle::Clear);
    }
    if (front && frame)
        frame->raise();
    // The frame covers the panel's whole area, so the panel is raised after it or it would be
    // hidden.
    videoPanel_->raise();

    if (state == pagestate::editing) {
        videoPanel_->setCursor(Qt::PointingHandCursor);
        if (device) {
            // While editing, the movie rests at its start.
            device->seek(0);
            device->stop();
        }
        // Raising the frame and panel may have put them over the page's tab panel; selecting again
        // raises that last.
        if (selected)
            SetSelected(true);
    } else {
        videoPanel_->unsetCursor();
        if (device) {
            device->seek(0);
            // A missing videoAutoStart counts as on. With the controls hidden the movie starts in
            // any case, since there is no play bar to start it from.
            if (getTagInt(props, "videoAutoStart", 1) == 1 || getTagInt(props, "videoShowControls", 0) == 0)
                device->play();
        }
    }
}

void ovVideo::openPlayer(const std::string& file)
{
    media::OpenedVideo opened = media::backend().openVideo(file, videoPanel_);
    if (opened.status != media::Status::Ok) {
        // Remembered so that later calls of CreateControls neither try this file again nor repeat
        // the message.
        openFailed = true;
        platform::report(languageText(cannotPlayText));
        return;
    }
    device = std::move(opened.device);
    // The frame size may become known only after opening, so the video is sized and placed again
    // when the player announces it.
    device->onFrameSize([this] {
        takeFrameSize();
        placePanel();
    });
    device->onFailure([this] { playerFailed(); });
}

void ovVideo::playerFailed()
{
    // A player may announce more than one failure; the author hears of the first.
    if (openFailed)
        return;
    openFailed = true;
    platform::report(languageText(cannotPlayText));
    // The device is announcing its failure; it is closed once that call has returned.
    QTimer::singleShot(0, videoPanel_, [this] {
        // The pending call is bound to the panel, so it is dropped if the panel is deleted before
        // it runs.
        device.reset();
        placePanel();
    });
}

// Stores the movie's size plus the panel's 1-pixel edge on each side, and the play bar when
// controls are shown. A movie of 320 by 240 with a bar of 30 gives 322 by 272, or 322 by 242
// without controls. The tags are set directly, with no call of SetProperty.
void ovVideo::takeFrameSize()
{
    if (!device || device->frameWidth() <= 0 || device->frameHeight() <= 0)
        return;
    int height = device->frameHeight();
    if (getTagInt(props, "videoShowControls", 0) == 1)
        height += device->playBarHeight();
    for (const auto& [tag, value] : {std::pair{"VideoWidth", device->frameWidth() + 2}, std::pair{"VideoHeight", height + 2}}) {
        // A value that is already right is left alone, so the property text is not rewritten for
        // nothing.
        if (getTag(props, tag) != std::to_string(value))
            props = setTag(props, tag, std::to_string(value));
    }
}

// Brings the panel, the frame and the movie inside the panel in line with the stored position and
// size. Called again whenever the movie's size becomes known or the player goes.
void ovVideo::placePanel()
{
    if (!videoPanel_)
        return;
    const QRect bounds(homePosition(), storedSize(videoFallbackSize));
    videoPanel_->setGeometry(bounds);
    if (frame)
        frame->setGeometry(bounds.adjusted(-margin, -margin, margin, margin));
    if (!device)
        return;
    QWidget* output = device->output();
    if (!output)
        return;
    // The movie at its own size inside the panel's 1-pixel edge, the play bar below it; without
    // the controls the panel's edge cuts the bar off.
    QSize size = bounds.size() - QSize(2, 2);
    // The bar's height is included even with the controls off: 320 by 240 with a bar of 30 makes
    // an output of 320 by 270, which a panel 242 high cuts after the picture.
    if (device->frameWidth() > 0)
        size = QSize(device->frameWidth(), device->frameHeight() + device->playBarHeight());
    output->setGeometry(QRect(QPoint(1, 1), size));
    output->show();
}

// Changes sizes and leaves positions alone. A panel of 300 by 200 gets a frame of 320 by 220 and a
// group frame of 324 by 224.
void ovVideo::sizePanel(int width, int height)
{
    if (videoPanel_)
        videoPanel_->resize(width, height);
    if (frame)
        frame->resize(width + 2 * margin, height + 2 * margin);
    if (groupFrame)
        groupFrame->resize(width + 2 * margin + 4, height + 2 * margin + 4);
}

// Player first, then the panel it shows in. Callers that want the movie back call CreateControls
// afterwards.
void ovVideo::closePlayer()
{
    device.reset();
    delete videoPanel_;
}

void ovVideo::DestroyControls()
{
    closePlayer();
    releaseEditorControls();
}

bool ovVideo::IsFinished() const
{
    if (!history.exists || !device || device->length() <= 0)
        return false;
    // The last position is one short of the length, so a movie of length 5000 is finished at 4999.
    // Without an open player or a known length the answer is no.
    return device->position() + 1 >= device->length();
}

void ovVideo::SetSelected(bool select)
{
    ovObject::SetSelected(select);
    if (!select || mode != pagestate::editing || !history.exists || !frame || !videoPanel_)
        return;
    // The order of raising decides what lies on top: the panel over the frame, and the page's tab
    // panel over both.
    frame->raise();
    videoPanel_->raise();
    if (QWidget* tabs = ownerPage().TabBasePanel())
        tabs->raise();
}

void ovVideo::SetProperty(const std::string& tag, const std::string& value)
{
    // Compared before the base stores the value; afterwards the two would be equal and a new file
    // would go unnoticed.
    const bool newFile = tag == absoluteTag && !value.empty() && value != getTag(props, tag);
    ovObject::SetProperty(tag, value);
    if (newFile)
        openFailed = missingReported = false;
}

bool ovVideo::pressTakenOver(Qt::MouseButton, int, int)
{
    // The button is not looked at, so two quick presses of any kind open the file choice.
    if (!presses.press(platform::clock().elapsedMs()))
        return false;
    inspector().LoadVideoClick();
    return true;
}

// The base decides the drag from where the frame was pressed. Any drag it starts other than a move
// is turned into a move here.
void ovVideo::ControlMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    ovObject::ControlMouseDown(button, shift, x, y);
    // A press anywhere moves the video: its size comes from the inspector or the movie.
    if (dragMode != editzones::none && dragMode != editzones::move && frame) {
        dragMode = editzones::move;
        // The start of the drag is recorded in the coordinates of the frame's parent: a frame at
        // (90, 40) pressed at (10, 10) gives (100, 50).
        ownerPage().selection().setXYoffsetPriorToDrag(frame->x() + x, frame->y() + y, groupID);
        setScreenCursor(Qt::DragMoveCursor);
    }
}

void ovVideo::ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    auto* shape = qobject_cast<ShapeWidget*>(frame.data());
    if (mode != pagestate::editing || !shape)
        return;
    // Without a drag this is mere hovering, which at most makes the frame's outline solid.
    if (dragMode == editzones::none) {
        if (editorMainWindow().ShowEditRollovers())
            shape->setPenStyle(ShapeWidget::PenStyle::Solid);
        return;
    }
    if (!selected || dragMode != editzones::move)
        return;
    ownerPage().selection().mouseDrag(shape->x() + x, shape->y() + y, groupID, shift);
    if (videoPanel_) {
        // The inspector follows the panel during the drag; the property text gets the position
        // later, in StoreGeometry.
        inspector().setControlText("VideoLeft", std::to_string(videoPanel_->x()));
        inspector().setControlText("VideoTop", std::to_string(videoPanel_->y()));
    }
}

// left and top are the frame's corner, not the panel's. With (90, 40) the panel goes to (100, 50)
// and the group frame to (88, 38).
void ovVideo::placeControlsAt(int left, int top)
{
    if (frame)
        frame->move(left, top);
    if (videoPanel_)
        videoPanel_->move(left + margin, top + margin);
    if (groupFrame)
        groupFrame->move(left - 2, top - 2);
}

void ovVideo::NudgeWithArrows(const std::string& key, const std::string& group)
{
    nudgePanel(videoPanel_, margin, key, group);
}

void ovVideo::StoreGeometry(const std::string& group)
{
    if (history.exists && movesWith(group) && videoPanel_) {
        // The panel's bounds are stored, not the frame's, since the property text holds the
        // position without the margin.
        storeBounds(videoPanel_->geometry());
        if (dragMode != editzones::none)
            CreateControls(mode, -1, false);
    }
    // Cleared last, because the test above still needs it, and also when this video did not move
    // with the group.
    dragMode = editzones::none;
}

void ovVideo::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    if (!selected && !groupFrame)
        return;
    if (const auto step = editzones::arrowStep(tag)) {
        // The position is read from the panel as it stands on screen, so without a panel there is
        // nothing to store.
        if (videoPanel_)
            storePosition(step->first != 0, videoPanel_->pos());
        return;
    }
    if (selected)
        ovObject::ApplyInspectorEdit(tag, value);
}

void ovVideo::afterInspectorEdit(const std::string& tag)
{
    const QPoint home = homePosition();
    if (tag == kind.box.left || tag == kind.box.top) {
        const QPoint now = videoPanel_ ? videoPanel_->pos() : home;
        // Only the edited side comes from the stored position; the other stays where the panel is.
        // The margin is taken off because placeControlsAt wants the frame's corner: VideoLeft 50
        // with the panel at height 80 gives (40, 70).
        placeControlsAt((tag == kind.box.left ? home.x() : now.x()) - margin,
                        (tag == kind.box.top ? home.y() : now.y()) - margin);
    } else if (tag == kind.box.width || tag == kind.box.height) {
        const QSize stored = storedSize(videoFallbackSize);
        const QSize now = videoPanel_ ? videoPanel_->size() : stored;
        sizePanel(tag == kind.box.width ? stored.width() : now.width(), tag == kind.box.height ? stored.height() : now.height());
    } else if (tag == "videoShowControls") {
        // The stored height depends on the play bar, so the player is opened afresh and
        // takeFrameSize works the size out again.
        closePlayer();
        CreateControls(mode, -1, false);
        SetSelected(true);
    } else if (tag == absoluteTag) {
        const std::string file = getTag(props, absoluteTag);
        inspector().setControlText("VideoFileName", file == "0" ? std::string() : paths::fileName(file));
        closePlayer();
        // Must be set before CreateControls, which reads the movie's extension from the relative
        // path and searches for the file with these tags.
        props = setTag(props, relativeTag, relativePath(ownerPage().pageFilePath(), file));
        CreateControls(mode, -1, false);
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}

void ovVideo::GoToHistoryState(std::int32_t n)
{
    // Kept from before the step, since the base replaces the property text.
    const std::string file = getTag(props, absoluteTag);
    ovObject::GoToHistoryState(n);
    // A step back to another file plays that file, not the one still open.
    if (getTag(props, absoluteTag) != file) {
        closePlayer();
        // The file now shown has not been tried since the step, so it gets a fresh attempt and its
        // own message.
        openFailed = missingReported = false;
    }
}

std::string ovVideo::undoCaption(const std::string& tag) const
{
    for (const VideoCaption& caption : videoCaptions) {
        if (tag == caption.tag)
            return caption.text;
    }
    return ovObject::undoCaption(tag);
}
