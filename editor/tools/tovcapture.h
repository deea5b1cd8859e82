#pragma once
// The capture window (TovCapture, form ovCapture): records a rectangle of the screen as bitmap
// frames in its work folder, with the pointer's places and clicks, then hands the recording to
// the conversion; lets the author pick the rectangle with two clicks and shows it framed in red;
// and steps through the frame pictures a conversion left on the active page. Timers, buttons,
// clicks anywhere on the screen and the Escape key drive it; the timers' handlers are plain
// methods that tests call as ticks. Created once with the other forms and hidden when closed.

#include "capturerecording.h"
#include "desktopservices.h"
#include "capturecalls.h"

#include <QWidget>

#include <memory>
#include <string>

class CaptureConversion;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class ToolHost;

class TovCapture final : public QWidget, public CaptureCalls {
    Q_OBJECT
public:
    TovCapture(ToolHost& host, platform::DesktopServices services);
    ~TovCapture() override;

    // Client heights of the two sizes ExpandContract switches between; a height above
    // compactLimit counts as expanded.
    static constexpr int expandedHeight = 267, compactHeight = 122, compactLimit = 180;

    QLabel* CaptureLabel;
    QFrame* CaptureRect;
    QLineEdit* CaptureRL;
    QLineEdit* CaptureRT;
    QLineEdit* CaptureRW;
    QLineEdit* CaptureRB;
    QPushButton* CaptureStartCapB;
    QPushButton* CaptureEndCapB;
    QPushButton* CaptureShowRect;
    QPushButton* capAreaSet;
    QLabel* capCanLabel;
    QPushButton* capRewind;
    QPushButton* CapBack;
    QPushButton* CapNext;
    QPushButton* capFF;
    QCheckBox* CaptureMinimizeCB;
    QCheckBox* CaptureTrackMouse;
    QCheckBox* CaptureShowClicks;
    QLabel* Capturefpslabel;
    QComboBox* CaptureFPS;
    QLabel* Capturestartdelaylabel;
    QComboBox* CaptureStartDelayCB;
    QLabel* CaptureAnimationDelayLabel;
    QComboBox* CaptureAnimationDelay;

    QTimer* ScreenCaptureTimer;
    QTimer* StartDelay;
    QTimer* MouseTimer;
    QTimer* RestoreTimer;

    // The recording under way, or the last one.
    capture::CaptureRecording recording;
    int browseStep = 0;
    bool capturing = false;
    bool selectingArea = false;
    // The folder the frames are written to (ends in "/"); empty when it cannot be had.
    std::string workFolder;

    // Whether recording can work on this display at all (clicks anywhere can be heard).
    bool captureAvailable() const override;
    // The conversion the end of a recording runs; none until one is set.
    void setConversion(std::unique_ptr<CaptureConversion> conversion);

    // Left 180, top 200 (at creation and when the tool windows go home).
    void positionCapture() override;
    // True when capturing must be refused: no active page window, a page never saved, or a page
    // in its preview; with message, language text 546 says so.
    bool checkCapturePage(bool message);
    void StartCapture();
    void DelayedStart();
    void CopyScreen();
    // A pointer record (sender MouseTimer: a timer record; any other: a click), or a corner of the
    // area being picked.
    void MouseCapture(QObject* sender);
    void EndCapture();
    void StartAreaCapture();
    void ShowScreenRectangle();
    void RestoreCall();
    void ExpandContract() override;
    // sender: one of capRewind, CapBack, CapNext, capFF.
    void StepThrough(QObject* sender);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeControls();
    void connectHandlers();
    // The first frame and pointer record, and the timers running.
    void startFrames();
    // The attached click receiver: the main window's hook passes each click on as from itself.
    void listenForClicks();
    void setStepLabel(int text, const std::string& suffix);
    platform::ScreenRect editedArea() const;
    // Ends the recording after a frame could not be written, and says why.
    void failFrame(const std::string& reason);

    ToolHost& host;
    platform::DesktopServices desktop;
    std::unique_ptr<CaptureConversion> conversion;
    bool attached = false;
    platform::ScreenPoint firstCorner;
    int areaClicks = 0;
};
