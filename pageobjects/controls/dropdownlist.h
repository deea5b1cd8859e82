#pragma once
// The list of a drop-down menu, in the editor and the exam program alike: it drops down below its
// box, showing at most its count of entries at a time, where the application's style would open
// it over the current entry with every entry shown.

#include <QComboBox>

class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override;
};
