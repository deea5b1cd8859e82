/*
 * Runs two jobs from one click listener: picking a screen area and recording it. StartAreaCapture
 * takes two clicks through MouseCapture and fills the four edits; StartCapture reads those edits,
 * and after the optional delay startFrames sets the clock and starts the timers that drive
 * CopyScreen and MouseCapture. EndCapture, reached by the button, Escape, a full recording or a
 * failed frame, stops this and passes the recording to the conversion. The flags capturing,
 * selectingArea and attached keep the jobs apart; attached tells whether the listener is held.
 */
#include "tovcapture.h"

#include "captureconversion.h"
#include "captureframes.h"
#include "clock.h"
#include "codepage.h"
#include "filebytes.h"
#include "folders.h"
#include "foldertree.h"
#include "messageboxes.h"
#include "pagestate.h"
#include "paths.h"
#include "picture.h"
#include "placedcontrol.h"
#include "toolhost.h"
#include "toolpages.h"
#include "toolwindowplace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Language texts of the window.
constexpr int pageRefused = 546, frameWord = 547, stepWord = 548, clickCorner = 549, noWorkFolder = 577, frameNotWritten = 578;

constexpr int designWidth = 238;
constexpr int mouseInterval = 350, restoreInterval = 3000;

QString qt(const std::string& text)
{
    return QString::fromStdString(codepage::toUtf8(text));
}

std::string stored(const QString& text)
{
    return codepage::fromUtf8(text.toStdString());
}

QPushButton* button(QWidget* form, const char* name, const QRect& where, const char* caption = "")
{
    auto* made = placeControl<QPushButton>(form, name, where);
    made->setText(QString::fromLatin1(caption));
    return made;
}

QTimer* timer(QObject* form, const char* name)
{
    auto* made = new QTimer(form);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// The work folder in the private runtime folder, made when missing; empty with the reason in
// error when it cannot be had.
std::string makeWorkFolder(std::string& error)
{
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (!runtime.path) {
        error = runtime.error;
        return {};
    }
    // makePrivateFolder answers with an error text, and an empty one means success. The path then
    // gets a trailing separator, since CopyScreen appends the frame name directly.
    error = platform::makePrivateFolder(*runtime.path / "ovCapture");
    return error.empty() ? paths::withTrailingSeparator(paths::storedPath(*runtime.path / "ovCapture")) : std::string();
}

std::int64_t now()
{
    return platform::clock().elapsedMs();
}

} // namespace

TovCapture::TovCapture(ToolHost& toolHost, platform::DesktopServices services)
    : QWidget(&toolHost.mainWindow(),
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      host(toolHost), desktop(std::move(services))
{
    setObjectName(QStringLiteral("ovCapture"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setFixedSize(designWidth, 272);
    // The controls must exist before connectHandlers, which uses their pointers. A failure to get
    // the work folder is passed over here because StartCapture tries again and shows the reason.
    makeControls();
    connectHandlers();
    std::string ignored;
    workFolder = makeWorkFolder(ignored);
    positionCapture();
}

TovCapture::~TovCapture()
{
    // Both services may hold callbacks that capture this, so they are let go before the window is
    // gone.
    desktop.escape->release();
    desktop.clicks->detach();
}

void TovCapture::makeControls()
{
    CaptureLabel = placeControl<QLabel>(this, "CaptureLabel", {8, 4, 222, 14});
    CaptureRect = placeControl<QFrame>(this, "CaptureRect", {8, 20, 222, 32});
    CaptureRect->setStyleSheet(QStringLiteral("QFrame#CaptureRect { border: 1px solid red; }"));
    CaptureRL = placeControl<QLineEdit>(this, "CaptureRL", {14, 25, 48, 22});
    CaptureRT = placeControl<QLineEdit>(this, "CaptureRT", {68, 25, 48, 22});
    CaptureRW = placeControl<QLineEdit>(this, "CaptureRW", {122, 25, 48, 22});
    CaptureRB = placeControl<QLineEdit>(this, "CaptureRB", {176, 25, 48, 22});
    CaptureRL->setText(QStringLiteral("0"));
    CaptureRT->setText(QStringLiteral("0"));
    CaptureRW->setText(QStringLiteral("200"));
    CaptureRB->setText(QStringLiteral("200"));
    CaptureStartCapB = button(this, "CaptureStartCapB", {8, 58, 72, 24});
    CaptureEndCapB = button(this, "CaptureEndCapB", {84, 58, 72, 24});
    CaptureEndCapB->setEnabled(false);
    CaptureShowRect = button(this, "CaptureShowRect", {160, 58, 70, 24});
    capAreaSet = button(this, "capAreaSet", {8, 88, 90, 24});
    capCanLabel = placeControl<QLabel>(this, "capCanLabel", {104, 93, 126, 14});
    capRewind = button(this, "capRewind", {8, 124, 40, 22}, "<<");
    CapBack = button(this, "CapBack", {52, 124, 40, 22}, "<");
    CapNext = button(this, "CapNext", {96, 124, 40, 22}, ">");
    capFF = button(this, "capFF", {140, 124, 40, 22}, ">>");
    CaptureMinimizeCB = placeControl<QCheckBox>(this, "CaptureMinimizeCB", {8, 150, 222, 16});
    CaptureTrackMouse = placeControl<QCheckBox>(this, "CaptureTrackMouse", {8, 167, 222, 16});
    CaptureShowClicks = placeControl<QCheckBox>(this, "CaptureShowClicks", {8, 184, 222, 16});
    for (QCheckBox* box : {CaptureMinimizeCB, CaptureTrackMouse, CaptureShowClicks})
        box->setChecked(true);
    Capturefpslabel = placeControl<QLabel>(this, "Capturefpslabel", {8, 207, 102, 14});
    CaptureFPS = placeControl<QComboBox>(this, "CaptureFPS", {112, 203, 118, 21});
    Capturestartdelaylabel = placeControl<QLabel>(this, "Capturestartdelaylabel", {8, 229, 102, 14});
    CaptureStartDelayCB = placeControl<QComboBox>(this, "CaptureStartDelayCB", {112, 225, 118, 21});
    CaptureAnimationDelayLabel = placeControl<QLabel>(this, "CaptureAnimationDelayLabel", {8, 251, 102, 14});
    CaptureAnimationDelay = placeControl<QComboBox>(this, "CaptureAnimationDelay", {112, 246, 118, 21});

    // QTimer repeats unless told otherwise, so DelayedStart and RestoreCall stop their own timer
    // to run once per start.
    ScreenCaptureTimer = timer(this, "ScreenCaptureTimer");
    StartDelay = timer(this, "StartDelay");
    MouseTimer = timer(this, "MouseTimer");
    MouseTimer->setInterval(mouseInterval);
    RestoreTimer = timer(this, "RestoreTimer");
    RestoreTimer->setInterval(restoreInterval);
}

void TovCapture::connectHandlers()
{
    connect(CaptureStartCapB, &QPushButton::clicked, this, [this] { StartCapture(); });
    connect(CaptureEndCapB, &QPushButton::clicked, this, [this] { EndCapture(); });
    connect(CaptureShowRect, &QPushButton::clicked, this, [this] { ShowScreenRectangle(); });
    connect(capAreaSet, &QPushButton::clicked, this, [this] { StartAreaCapture(); });
    for (QPushButton* browse : {capRewind, CapBack, CapNext, capFF})
        connect(browse, &QPushButton::clicked, this, [this, browse] { StepThrough(browse); });
    connect(ScreenCaptureTimer, &QTimer::timeout, this, [this] { CopyScreen(); });
    connect(StartDelay, &QTimer::timeout, this, [this] { DelayedStart(); });
    connect(MouseTimer, &QTimer::timeout, this, [this] { MouseCapture(MouseTimer); });
    connect(RestoreTimer, &QTimer::timeout, this, [this] { RestoreCall(); });
    // A double-click on the window, its labels or its lists switches its size.
    for (QWidget* control : std::initializer_list<QWidget*>{CaptureLabel, capCanLabel, Capturefpslabel, Capturestartdelaylabel,
                                                            CaptureAnimationDelayLabel, CaptureFPS, CaptureStartDelayCB,
                                                            CaptureAnimationDelay})
        control->installEventFilter(this);
}

bool TovCapture::captureAvailable() const
{
    return desktop.clicks->available();
}

void TovCapture::setConversion(std::unique_ptr<CaptureConversion> captureConversion)
{
    conversion = std::move(captureConversion);
}

void TovCapture::positionCapture()
{
    setOwnPlace(*this, QPoint(180, 200));
}

bool TovCapture::checkCapturePage(bool message)
{
    const ToolPage* page = activeToolPage(host.pageWindows());
    // The null test has to come first, since the other two read the page. A result of false
    // therefore also proves that there is an active page, which StepThrough relies on.
    const bool refused = !page || page->document().filePath.empty() || page->pageState() == pagestate::preview;
    if (refused && message)
        messageBoxes().showMessageBox(host.messageText(pageRefused), MessageBoxes::modeOk, 1);
    return refused;
}

platform::ScreenRect TovCapture::editedArea() const
{
    return capture::areaFromEdits(stored(CaptureRL->text()), stored(CaptureRT->text()), stored(CaptureRW->text()),
                                  stored(CaptureRB->text()), desktop.screen->bounds());
}

void TovCapture::listenForClicks()
{
    attached = desktop.clicks->attach([this] { MouseCapture(parentWidget()); });
}

void TovCapture::StartCapture()
{
    if (selectingArea || checkCapturePage(true) || attached)
        return;
    if (workFolder.empty()) {
        std::string error;
        workFolder = makeWorkFolder(error);
        if (workFolder.empty()) {
            messageBoxes().showMessageBox(host.messageText(noWorkFolder) + " " + error, MessageBoxes::modeOk, 1);
            return;
        }
    }
    // The listener is taken before capturing or a control changes, so when it cannot be had there
    // is nothing to undo.
    listenForClicks();
    if (!attached)
        return;
    // From here to startFrames the recording is open but has no startTick, and clicks made during
    // the delay leave no record.
    capturing = true;
    capAreaSet->setEnabled(false);
    const platform::ScreenRect area = editedArea();
    recording = {};
    recording.left = area.left;
    recording.top = area.top;
    // right and bottom are the edges just past the area: left 100 and width 200 give 300.
    recording.right = area.left + area.width;
    recording.bottom = area.top + area.height;
    if (conversion)
        conversion->captureStarted(*this);
    // This has to stay ahead of startFrames, which writes the first frame to the same folder.
    const platform::RuntimeFolder runtime = platform::runtimeFolder();
    if (runtime.path)
        deleteFolderTree(workFolder, false, false, paths::storedPath(*runtime.path));
    desktop.escape->grab([this] { EndCapture(); });
    CaptureStartCapB->setEnabled(false);
    CaptureEndCapB->setEnabled(true);
    if (CaptureMinimizeCB->isChecked())
        desktop.windows->minimise();
    // Whole milliseconds, rounded down: 15 frames a second give 66. framesPerSecond must not
    // return 0.
    ScreenCaptureTimer->setInterval(1000 / capture::framesPerSecond(stored(CaptureFPS->currentText())));
    // The list position is the delay in seconds: index 3 waits 3000 ms. With nothing selected Qt
    // gives -1, which becomes 0 and starts at once.
    const int delay = std::max(0, CaptureStartDelayCB->currentIndex());
    if (delay == 0) {
        startFrames();
    } else {
        StartDelay->setInterval(delay * 1000);
        StartDelay->start();
    }
}

void TovCapture::startFrames()
{
    // Frame and pointer times count from this tick, so it is set before the first of either.
    // CopyScreen and MouseCapture can both end the recording, by a failed write or a reached
    // limit; without the tests of capturing, the timers would start after EndCapture had stopped
    // them.
    recording.startTick = now();
    CopyScreen();
    if (!capturing)
        return;
    // The sender is not MouseTimer, so this first record carries the same mark as a click.
    MouseCapture(this);
    if (!capturing)
        return;
    if (CaptureTrackMouse->isChecked())
        MouseTimer->start();
    ScreenCaptureTimer->start();
}

void TovCapture::DelayedStart()
{
    StartDelay->stop();
    if (!capturing)
        return;
    desktop.windows->beep();
    startFrames();
}

void TovCapture::CopyScreen()
{
    if (!capturing || !recording.startTick)
        return;
    const picture::Image frame = desktop.screen->grab(
        {recording.left, recording.top, recording.width(), recording.height()});
    const picture::Encoded bitmap = picture::encodeBmp(frame);
    if (!bitmap.ok) {
        failFrame(bitmap.error);
        return;
    }
    // The file name takes the number of frames before this one, and the time is added once the
    // file is written. Names and frameTimes therefore stay in step: the second frame is named with
    // 1 and its time is entry 1, while a failed write leaves no entry behind.
    const filebytes::WriteResult written =
        filebytes::write(workFolder + capture::frameName(recording.frameCount()), bitmap.bytes);
    if (!written.ok) {
        failFrame(written.error);
        return;
    }
    recording.frameTimes.push_back(static_cast<std::int32_t>(now() - *recording.startTick));
    if (recording.frameCount() >= capture::maxFrames)
        EndCapture();
}

void TovCapture::failFrame(const std::string& reason)
{
    // Ending first stops the timers, so they try no further frame while the message is open. The
    // frames written so far still go to the conversion, if one is set.
    EndCapture();
    messageBoxes().showMessageBox(host.messageText(frameNotWritten) + " " + reason, MessageBoxes::modeOk, 1);
}

void TovCapture::MouseCapture(QObject* sender)
{
    const platform::ScreenPoint at = desktop.screen->cursorPosition();
    // While an area is picked, a call is a corner whoever the sender is. The first one is kept in
    // firstCorner and shown in the edits at once; the second ends the picking.
    if (selectingArea) {
        ++areaClicks;
        if (areaClicks == 1) {
            firstCorner = at;
            CaptureRL->setText(QString::number(at.x));
            CaptureRT->setText(QString::number(at.y));
            setStepLabel(clickCorner, " 2");
            return;
        }
        selectingArea = false;
        CaptureStartCapB->setEnabled(true);
        capAreaSet->setEnabled(true);
        // Corners clicked in any order give the rectangle between them.
        const platform::ScreenRect area = capture::areaBetween(firstCorner, at);
        CaptureRL->setText(QString::number(area.left));
        CaptureRT->setText(QString::number(area.top));
        CaptureRW->setText(QString::number(area.width));
        CaptureRB->setText(QString::number(area.height));
        desktop.clicks->detach();
        attached = false;
        setStepLabel(stepWord, " 1");
        // Reads the four edits, so it comes after they are filled. It also starts RestoreTimer,
        // which brings back the windows that StartAreaCapture may have minimised.
        ShowScreenRectangle();
        return;
    }
    if (!capturing || !recording.startTick)
        return;
    // The place is relative to the recorded area: x 150 with left 100 is stored as 50, and a
    // pointer left of or above the area gives negative values.
    recording.mouse.push_back({static_cast<std::int32_t>(now() - *recording.startTick), at.x - recording.left,
                               at.y - recording.top, sender != MouseTimer});
    if (recording.mouseCount() >= capture::maxMouseRecords)
        EndCapture();
}

void TovCapture::EndCapture()
{
    // Picking an area holds the same listener, and ending here would detach it between the two
    // clicks.
    if (selectingArea)
        return;
    capturing = false;
    capAreaSet->setEnabled(true);
    ScreenCaptureTimer->stop();
    MouseTimer->stop();
    // A recording ended during its delay never starts afterwards.
    StartDelay->stop();
    // attached is cleared below, so a second call stops here and one recording is converted once.
    if (!attached)
        return;
    CaptureStartCapB->setEnabled(true);
    CaptureEndCapB->setEnabled(false);
    desktop.escape->release();
    desktop.clicks->detach();
    attached = false;
    desktop.windows->restore();
    // By now the listener is free, the windows have been told to come back and the recording takes
    // no more entries, so the conversion can read it from this window.
    if (conversion)
        conversion->convertCapture(*this);
    if (QWidget* progress = host.editorForm("ovProg"))
        progress->hide();
}

void TovCapture::StartAreaCapture()
{
    if (capturing || attached)
        return;
    listenForClicks();
    if (!attached)
        return;
    selectingArea = true;
    CaptureStartCapB->setEnabled(false);
    CaptureEndCapB->setEnabled(false);
    capAreaSet->setEnabled(false);
    areaClicks = 0;
    setStepLabel(clickCorner, " 1");
    if (CaptureMinimizeCB->isChecked())
        desktop.windows->minimise();
}

// A second press within the three seconds starts RestoreTimer again, so the frames stay for a
// further full wait. The edits are read at each call, so typed values show without a new picking.
void TovCapture::ShowScreenRectangle()
{
    if (CaptureMinimizeCB->isChecked())
        desktop.windows->minimise();
    // The frames go again with the restore, minimised or not: a window cannot stay on the
    // screen unnoticed as a drawing on it did.
    RestoreTimer->start();
    desktop.frames->show(editedArea());
}

void TovCapture::RestoreCall()
{
    RestoreTimer->stop();
    desktop.frames->hide();
    desktop.windows->restore();
}

void TovCapture::ExpandContract()
{
    // The window is created 272 high, so the first switch gives 122; 122 is below 180, so the next
    // gives 267, and from then on it goes between those two.
    setFixedSize(width(), height() < compactLimit ? expandedHeight : compactHeight);
}

void TovCapture::StepThrough(QObject* sender)
{
    if (checkCapturePage(false) || attached || !sender)
        return;
    const std::string name = sender->objectName().toStdString();
    ToolPage* page = activeToolPage(host.pageWindows());
    // The button's object name tells captureframes::step which button was pressed, so the names
    // must match what it expects. An empty answer leaves browseStep and the label as they were.
    const std::optional<int> step = captureframes::step(*page, host.messageText(frameWord), name, browseStep);
    if (!step)
        return;
    browseStep = *step;
    setStepLabel(stepWord, " " + std::to_string(browseStep));
}

void TovCapture::setStepLabel(int text, const std::string& suffix)
{
    capCanLabel->setText(qt(host.messageText(text) + suffix));
}

void TovCapture::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    ExpandContract();
}

bool TovCapture::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here. A label would otherwise let it pass to the window, whose
    // mouseDoubleClickEvent would switch the size a second time.
    if (event->type() == QEvent::MouseButtonDblClick) {
        ExpandContract();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
