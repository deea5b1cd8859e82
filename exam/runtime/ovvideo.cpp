/*
 * Keeps a media device and the panel it plays in together, building both from the object's tags.
 * BuildControls checks the feedback tag and sets the parent, then CreateControls makes or reuses
 * the panel, resolves the path and opens the device through openMovie if none is open. The device
 * calls back into placeOutput when its frame size is known and into movieFailed when playing
 * breaks down. Either panel_ or device may be null, so the methods test them before use.
 */
#include "ovvideo.h"

#include "codepage.h"
#include "colourtext.h"
#include "mediasignature.h"
#include "panelwidget.h"
#include "paths.h"
#include "qtcolour.h"
#include "runtimewindow.h"
#include "tagtext.h"

#include <QTimer>

namespace runtime {
namespace {

constexpr std::int32_t videoDefaultSize = 200;
// Language texts written into the page text under the tag of text 85.
constexpr int noFlashText = 86;
constexpr int cannotPlayText = 87;

} // namespace

std::unique_ptr<ovVideo> ovVideo::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    return std::unique_ptr<ovVideo>(new ovVideo(window, parent, std::move(props)));
}

ovVideo::ovVideo(RuntimeWindow& window, QWidget* parent, std::string props)
    : ovObject(window, parent, "ovVideo", std::move(props))
{
}

ovVideo::~ovVideo()
{
    DestroyControls();
}

PanelWidget* ovVideo::panel() const
{
    return panel_;
}

void ovVideo::BuildControls(const std::string& feedbackName, QWidget* newParent)
{
    if (getTag(props, "feedback") != feedbackName)
        return;
    parent = newParent;
    CreateControls(feedbackName);
}

void ovVideo::CreateControls(const std::string& feedbackName)
{
    if (!parent)
        return;
    // A panel that still exists is kept and only placed again.
    if (!panel_) {
        panel_ = new PanelWidget(parent);
        panel_->setColour(toQColor(colourOf("clBackground", "clBackground")));
        panel_->setBorder(PanelWidget::Border::None);
    }
    panel_->setGeometry(pixelTag("VideoLeft", 0), pixelTag("VideoTop", 0), pixelTag("VideoWidth", videoDefaultSize),
                        pixelTag("VideoHeight", videoDefaultSize));
    panel_->show();

    const std::string path = window.resolveMediaName(getTag(props, "videoFilePathAbs"));
    // Without a file the panel stays on show, empty, and no note is written.
    if (path == "0" || !paths::isExistingFile(path)) {
        device.reset();
        return;
    }
    if (!checkMediaSignature(path))
        return;
    // The extension is compared in lower case, so ".SWF" is caught too.
    if (codepage::lowerCase(paths::extension(path)) == ".swf") {
        device.reset();
        window.notePageProblem(noFlashText);
        return;
    }
    // An open device is kept, so a second call does not open the movie again. When opening fails
    // the panel goes as well.
    if (!device && !openMovie(path)) {
        DestroyControls();
        noteCannotPlay();
        return;
    }
    // With neither tag present the defaults 1 and 0 start the movie; videoAutoStart 0 with
    // videoShowControls 1 leaves it waiting.
    const bool startsOnItsOwn =
        getTagInt(props, "videoAutoStart", 1) == 1 || getTagInt(props, "videoShowControls", 0) == 0;
    // The window's autoPlay counts only on the page; in a feedback box the tags alone decide.
    if ((window.autoPlay() || feedbackName != "0") && startsOnItsOwn) {
        device->seek(0);
        device->play();
    }
}

bool ovVideo::openMovie(const std::string& path)
{
    media::OpenedVideo opened = media::backend().openVideo(path, panel_);
    if (opened.status != media::Status::Ok)
        return false;
    device = std::move(opened.device);
    device->onFrameSize([this] { placeOutput(); });
    device->onFailure([this] { movieFailed(); });
    placeOutput();
    return true;
}

void ovVideo::placeOutput()
{
    QWidget* output = device && panel_ ? device->output() : nullptr;
    if (!output)
        return;
    // Until the frame size is known, a 200 by 200 panel gives an output of 198 by 198 at (1, 1),
    // one pixel clear on each side.
    QSize size = panel_->size() - QSize(2, 2);
    if (device->frameWidth() > 0)
        size = QSize(device->frameWidth(), device->frameHeight() + device->playBarHeight());
    output->setGeometry(QRect(QPoint(1, 1), size));
    output->show();
}

void ovVideo::movieFailed()
{
    noteCannotPlay();
    // The device is still inside its own failure call here, so deleting it now would pull it from
    // under that call. The zero timer waits for the event loop, and is dropped if deferred goes
    // first.
    QTimer::singleShot(0, &deferred, [this] { DestroyControls(); });
}

void ovVideo::noteCannotPlay()
{
    // DestroyControls leaves this flag set, so building again does not write the note twice.
    if (cannotPlayNoted)
        return;
    cannotPlayNoted = true;
    window.notePageProblem(cannotPlayText);
}

// The device owns its output, a child of the panel: it goes first.
void ovVideo::DestroyControls()
{
    device.reset();
    // The QPointer turns null with the deletion, so a second call does nothing and CreateControls
    // can build afresh.
    delete panel_;
}

bool ovVideo::IsFinished() const
{
    if (!device || device->length() <= 0)
        return false;
    // With length 10000, position 9999 already counts as the end, so a player that rests one short
    // of its length is still finished.
    return device->position() + 1 >= device->length();
}

void ovVideo::PlayOrPause(bool play)
{
    if (!device)
        return;
    if (play)
        device->play();
    else
        device->stop();
}

} // namespace runtime
