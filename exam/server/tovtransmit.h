#pragma once
// The borderless progress strip of the exam program ("ovTransmit"): one bar, ovBar, placed over
// the top of the main window while a bank is read, results are marked or the server client
// sends and receives.

#include <QWidget>

#include <cstdint>

class TABExtProgressBar;

class TovTransmit : public QWidget {
    Q_OBJECT
public:
    // mainForm is the window the strip is placed over.
    explicit TovTransmit(QWidget* mainForm);

    // The bar's maximum, then its position, so a position beyond the old maximum is kept.
    void UpdateProgress(std::int64_t progress, std::int64_t maximum);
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
