/*
 * Offers the numbers 1 to 20 in a drop-down and stores a choice the moment it is made. Showing the
 * window runs Initialize, which selects the item for the caller's field and then connects
 * PrefChange, so later choices reach the registry and the field. Both buttons and Escape just end
 * the dialog with a code, so Cancel does not take a choice back.
 */
#include "tovpageoptions.h"

#include "namedcontrol.h"
#include "okcancelkeys.h"
#include "registry.h"
#include "suiteprograms.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TovPageOptions::TovPageOptions(QWidget* owner, int& thumbNailsPerPage)
    : QDialog(owner), thumbNailsPerPage(thumbNailsPerPage)
{
    setObjectName(QStringLiteral("ovPageOptions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Page options"));
    ThumbNailsLabel = named(new QLabel(QStringLiteral("Thumbnails"), this), "ThumbNailsLabel");
    ThumbNails = named(new QComboBox(this), "ThumbNails");
    for (int n = 1; n <= choices; ++n)
        ThumbNails->addItem(QString::number(n));
    ThumbNails->setMaxVisibleItems(choices);
    ThumbNailsLabel->setBuddy(ThumbNails);
    poDlgCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "poDlgCancel");
    poDlgCancel->setAutoDefault(false);
    poDlgOK = named(new QPushButton(QStringLiteral("OK"), this), "poDlgOK");
    poDlgOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(poDlgCancel);
    buttons->addWidget(poDlgOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ThumbNailsLabel);
    layout->addWidget(ThumbNails);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(260);

    connect(poDlgOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(poDlgCancel, &QPushButton::clicked, this, [this] { done(2); });
    okcancelkeys::install(*this);
}

void TovPageOptions::Initialize()
{
    // The window can be shown again. A second pass would connect PrefChange once more, and one
    // choice would then be stored twice.
    if (initialised)
        return;
    initialised = true;
    // An item's index is one less than its number: 4 thumbnails is item 3. A field outside 1 to 20
    // leaves the selection as it is and is not corrected.
    const int item = thumbNailsPerPage - 1;
    if (item >= 0 && item < ThumbNails->count())
        ThumbNails->setCurrentIndex(item);
    connect(ThumbNails, &QComboBox::currentIndexChanged, this, &TovPageOptions::PrefChange);
}

void TovPageOptions::PrefChange()
{
    // With no item selected the index is -1, which gives 0 here and is dropped.
    const int chosen = ThumbNails->currentIndex() + 1;
    if (chosen < 1)
        return;
    platform::Registry registry;
    if (registry.openKey(suiteprograms::editor.key, true)) {
        registry.writeInteger("thumbNailsPerPage", chosen);
        registry.closeKey();
    }
    thumbNailsPerPage = chosen;
}

void TovPageOptions::FormActivate()
{
    poDlgOK->setFocus();
}

// Escape arrives here. QDialog's own reject would end with 0, so this gives it the same code as
// Cancel.
void TovPageOptions::reject()
{
    done(2);
}

void TovPageOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Initialize();
    if (QWidget* owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
    FormActivate();
}
