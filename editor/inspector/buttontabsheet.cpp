#include "buttontabsheet.h"

#include <QStackedWidget>

namespace {

using inspectorform::Control;
using K = inspectorform::Kind;

const Control buttonTable[] = {
    {"ButtonNameLabel", K::Label, {4, 2, 152, 14}},
    {"ButtonName", K::FreeEdit, {4, 16, 152, 20}},
    {"buttonLeftLabel", K::Label, {4, 40, 38, 14}},
    {"buttonTopLabel", K::Label, {44, 40, 38, 14}},
    {"buttonWidthLabel", K::Label, {84, 40, 38, 14}},
    {"buttonHeightLabel", K::Label, {124, 40, 38, 14}},
    {"buttonLeft", K::NumberEdit, {4, 54, 36, 20}},
    {"buttonTop", K::NumberEdit, {44, 54, 36, 20}},
    {"buttonWidth", K::NumberEdit, {84, 54, 36, 20}},
    {"buttonHeight", K::NumberEdit, {124, 54, 32, 20}},
    {"ButtonLayerLabel", K::Label, {4, 80, 40, 14}},
    {"ButtonLayer", K::IndexList, {44, 78, 44, 20}, inspectorform::layerEntries},
    {"ButtonLockPosition", K::Check, {92, 80, 64, 18}},
    {"buttonTypeLabel", K::Label, {4, 104, 152, 14}},
    {"buttonType", K::IndexList, {4, 118, 152, 20}, {}, 2},
    {"ButtonStyleLabel", K::Label, {4, 144, 152, 14}},
    {"ButtonStyle", K::TextList, {4, 158, 152, 20}},
    {"buttonStretchLabel", K::Label, {4, 184, 152, 14}},
    {"buttonStretch", K::IndexList, {4, 198, 152, 20}, {}, 3},
    {"ButtonCustomImages", K::PushButton, {4, 224, 152, 22}},
    {"buttonResultsTextLabel", K::Label, {4, 396, 152, 14}},
    {"buttonResultsText", K::ResultsMemo, {4, 410, 152, 60}},
};

// The marks and sound of a select button.
const Control selectControls[] = {
    {"buttonMarkIfSelectedLabel", K::Label, {0, 4, 100, 14}},
    {"buttonMarkIfSelected", K::MarkEdit, {102, 2, 50, 20}},
    {"buttonMarkIfNotSelectedLabel", K::Label, {0, 28, 100, 14}},
    {"buttonMarkIfNotSelected", K::MarkEdit, {102, 26, 50, 20}},
    {"ButtonSound1Label", K::Label, {0, 52, 152, 14}},
    {"ButtonSound1", K::FileLabel, {0, 66, 110, 18}},
    {"ButtonSound1Add", K::FileButton, {112, 66, 20, 18}},
    {"ButtonSound1Min", K::FileButton, {132, 66, 20, 18}},
};

// The marks and sounds of a true-or-false button.
const Control trueFalseControls[] = {
    {"buttonMarkIfTrueSelectedLabel", K::Label, {0, 4, 100, 14}},
    {"buttonMarkIfTrueSelected", K::MarkEdit, {102, 2, 50, 20}},
    {"buttonMarkIfFalseSelectedLabel", K::Label, {0, 28, 100, 14}},
    {"buttonMarkIfFalseSelected", K::MarkEdit, {102, 26, 50, 20}},
    {"buttonMarkIfNoTFSelectionLabel", K::Label, {0, 52, 100, 14}},
    {"buttonMarkIfNoTFSelection", K::MarkEdit, {102, 50, 50, 20}},
    {"ButtonSound2Label", K::Label, {0, 74, 152, 14}},
    {"ButtonSound2", K::FileLabel, {0, 88, 110, 18}},
    {"ButtonSound2Add", K::FileButton, {112, 88, 20, 18}},
    {"ButtonSound2Min", K::FileButton, {132, 88, 20, 18}},
    {"ButtonSound3Label", K::Label, {0, 108, 152, 14}},
    {"ButtonSound3", K::FileLabel, {0, 122, 110, 18}},
    {"ButtonSound3Add", K::FileButton, {112, 122, 20, 18}},
    {"ButtonSound3Min", K::FileButton, {132, 122, 20, 18}},
};

QWidget* optionsPage(const char* name, QStackedWidget* options)
{
    auto* page = new QWidget(options);
    page->setObjectName(QString::fromLatin1(name));
    options->addWidget(page);
    return page;
}

} // namespace

ButtonTabSheet::ButtonTabSheet(QWidget* parent) : InspectorTab("ButtonTab", parent)
{
    addControls(buttonTable);
    // A page control without tabs: the button's type picks the page.
    ButtonOptions = new QStackedWidget(this);
    ButtonOptions->setObjectName(QStringLiteral("ButtonOptions"));
    ButtonOptions->setGeometry(4, 250, 152, 144);
    Select = optionsPage("Select", ButtonOptions);
    TrueFalse = optionsPage("TrueFalse", ButtonOptions);
    addControls(selectControls, Select);
    addControls(trueFalseControls, TrueFalse);
}
