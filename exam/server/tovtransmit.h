#pragma once
// The borderless progress strip of the exam program ("ovTransmit"): one bar, ovBar, floating on
// top over the top of the main window while a bank is read, results are marked or the server
// client connects, receives a long reply or logs off. It is placed from the main window's place
// at each placement and does not follow the window by itself.

#include <QWidget>

#include <cstdint>
#include <string>

class TABExtProgressBar;

class TovTransmit : public QWidget {
    Q_OBJECT
public:
    // mainForm is the window the strip is placed over; the strip starts placed and hidden.
    explicit TovTransmit(QWidget* mainForm);

    // The bar's maximum, then its position, so a position beyond the old maximum is kept. The bar
    // keeps its position between its minimum and maximum.
    void UpdateProgress(std::int64_t progress, std::int64_t maximum);
    // The bar's text (8-bit); "$p" in it shows the percentage reached.
    void SetCaption(const std::string& text);
    // The bar's text becomes the main window's language text n.
    void SetCaptionFromTable(int n);
    // Places the strip over the main window (left + 190, top + 7, width - 280), shown or hidden.
    void PlaceAndShow();
    void PlaceAndHide();
    void HideStrip();

    TABExtProgressBar* ovBar;

private:
    void place();

    QWidget* owner;
};
