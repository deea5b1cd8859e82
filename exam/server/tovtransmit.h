#pragma once
// The borderless progress strip of the exam program ("ovTransmit"): one bar, ovBar, floating on
// top over the top of the main window while a bank is read, results are marked or the server
// client connects, receives a long reply or logs off. It is placed from the main window's place
// at each placement and does not follow the window by itself.

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

// The strip's bar, made by the strip's owner (the exam window's progress bar control); the strip
// and the server client reach it only through these calls.
struct TransmitBar {
    QWidget* widget = nullptr; // laid into the strip, which owns it from then on
    std::function<void(std::int64_t maximum)> setMaximum;
    std::function<void(std::int64_t position)> setPosition;
    std::function<std::int64_t()> maximum;
    std::function<void()> step;
    std::function<void(const QString& text)> setText;
};

class TovTransmit : public QWidget {
    Q_OBJECT
public:
    // mainForm is the window the strip is placed over; the strip starts placed and hidden.
    TovTransmit(QWidget* mainForm, TransmitBar bar);

    // The bar's maximum, then its position, so a position beyond the old maximum is kept. The bar
    // keeps its position between its minimum and maximum.
    void UpdateProgress(std::int64_t progress, std::int64_t maximum);
    // One step further; the bar stops at its maximum.
    void StepIt();
    std::int64_t MaxValue() const;
    // The bar's text (8-bit); "$p" in it shows the percentage reached.
    void SetCaption(const std::string& text);
    // The bar's text becomes the main window's language text n.
    void SetCaptionFromTable(int n);
    // Places the strip over the main window (left + 190, top + 7, width - 280), shown or hidden.
    void PlaceAndShow();
    void PlaceAndHide();
    void HideStrip();

    QWidget* ovBar;

private:
    void place();

    QWidget* owner;
    TransmitBar bar;
};
