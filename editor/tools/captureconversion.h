#pragma once
// What turns a finished recording into pictures on the active page. The capture window calls it
// at the start of each recording and when the recording ends; the conversion reads the recording,
// the window's choices and the frame files through the window.

class TovCapture;

class CaptureConversion {
public:
    virtual ~CaptureConversion() = default;
    // A recording starts: what the last conversion chose (the background colour) is forgotten.
    virtual void captureStarted(TovCapture& window) = 0;
    // The recording ended and the program's windows are back: its frames become pictures.
    virtual void convertCapture(TovCapture& window) = 0;
};
