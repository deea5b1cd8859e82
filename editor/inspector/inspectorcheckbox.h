#pragma once
// The inspector's check box: a click toggles between ticked and not ticked; the grey state is
// set only by a panel, for a setting that does not apply now, and a click leaves it grey.

#include <QCheckBox>

class InspectorCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};
