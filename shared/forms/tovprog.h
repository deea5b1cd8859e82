#pragma once
// The progress window of every windowed program (one instance, "ovProg"): a label and a bar
// of up to 328 pixels, shown on top during long jobs and hidden by its callers (and by the
// message dialog before a message).

#include <QWidget>

#include <cstdint>
#include <string>

class QFrame;
class QLabel;

class TovProg : public QWidget {
    Q_OBJECT
public:
    explicit TovProg(QWidget* owner = nullptr);

    // maximum below 1 counts as 1. Nothing is redrawn.
    void initProgress(std::int32_t position, std::int32_t maximum);
    // An empty caption or label keeps the current one; a negative position keeps the current
    // position. Shows the window on top when hidden, then draws the bar.
    void showProgress(std::int32_t position, const std::string& caption, const std::string& label);
    // One step on; the label shows the stored label text.
    void stepProgress();
    // The label shows "<label text>: <position> - <maximum>".
    void setProgressCount(std::int32_t position);
    // Moves the bar without counting in the label (the engine's bank and zip writers).
    void setProgressPosition(std::int32_t position);
    // Resizes the bar to position × scale (0 to 328 pixels) while the window is visible.
    void drawProgressBar();

    // Controls, named as the language files know them.
    QLabel* ProgressLabel;
    QLabel* Background;
    QFrame* PBevel;
    QWidget* Bar;

private:
    void showLabel(const std::string& text);
    void centreOnOwner();

    std::int32_t maximum = 100;
    std::int32_t position = 0;
    double scale = 3.28; // pixels per count
    std::string labelText;
    std::string captionText;
};
