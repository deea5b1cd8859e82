#pragma once
// The list of a drop-down menu, in the editor and the exam program alike: it drops down below its
// box, showing at most its count of entries at a time, where the application's style would open
// it over the current entry with every entry shown.

#include <QComboBox>

class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    // A disabled list (every list of a page being edited) draws its frame from a kept picture.
    void paintEvent(QPaintEvent* event) override;

private:
    // A combo box builds its whole drop-down (a list view in a frame) at every change of font, and
    // a page of a hundred menus spent most of its opening time on them. Until the list first drops
    // down, a font change waits, as long as no size was reckoned with the font before it.
    mutable bool sizeReckoned = false;
    bool fontWaiting = false;
    bool droppedDown = false;
};
