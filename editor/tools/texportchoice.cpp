/*
 * Builds a modal window with one radio button per output kind, an expert review box, and OK and
 * Cancel. The caller sets the kind with setExportChoice, runs the window with askExportChoice and
 * gets 1 for OK, 2 for Cancel or a dismissal. A click goes through ChoiceChange to setExportChoice
 * and on to the keepChoice callback, so the kind is kept before OK is pressed, and Cancel does not
 * take it back.
 */
#include "texportchoice.h"

#include "modaldialogs.h"
#include "namedcontrol.h"
#include "okcancelkeys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kinds = 7;
constexpr int bank = 0;
constexpr int webTest = 1;

} // namespace

TExportChoice::TExportChoice(QWidget* owner, std::function<void(int)> keepChoice)
    : QDialog(owner), keepChoice(std::move(keepChoice))
{
    setObjectName(QStringLiteral("ExportChoice"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Output"));
    auto* kindsBox = new QWidget(this);
    auto* kindsLayout = new QVBoxLayout(kindsBox);
    kindsLayout->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](const char* name) {
        // The shared parent kindsBox makes the radio buttons exclude one another. clicked is not
        // sent by setChecked, so setExportChoice can check a button without calling keepChoice.
        auto* made = named(new QRadioButton(QString::fromLatin1(name), kindsBox), name);
        kindsLayout->addWidget(made);
        connect(made, &QRadioButton::clicked, this, [this, made] { ChoiceChange(made); });
        return made;
    };
    EcCreateBank = button("EcCreateBank");
    EcCreateWebPages = button("EcCreateWebPages");
    EcCreateActivePages = button("EcCreateActivePages");
    EcCreateScorm = button("EcCreateScorm");
    EcCreateServer = button("EcCreateServer");
    EcCreateCustom = button("EcCreateCustom");
    EcCreateExeTest = button("EcCreateExeTest");
    EcCreateBank->setChecked(true);
    EcExpertReview = named(new QCheckBox(QStringLiteral("EcExpertReview"), this), "EcExpertReview");
    EcCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "EcCancel");
    EcCancel->setAutoDefault(false);
    EcOK = named(new QPushButton(QStringLiteral("OK"), this), "EcOK");
    EcOK->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(EcCancel);
    buttons->addWidget(EcOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kindsBox);
    layout->addSpacing(6);
    layout->addWidget(EcExpertReview);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(300);

    connect(EcOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(EcCancel, &QPushButton::clicked, this, [this] { done(2); });
    okcancelkeys::install(*this);
}

// The position in the array is the kind number: setExportChoice uses it as an index and
// ChoiceChange searches for it, so a reordering would change what is stored.
std::array<QRadioButton*, 7> TExportChoice::kindButtons() const
{
    return {EcCreateBank, EcCreateWebPages, EcCreateActivePages, EcCreateScorm,
            EcCreateServer, EcCreateCustom, EcCreateExeTest};
}

int TExportChoice::setExportChoice(int kind)
{
    choice = kind >= kinds ? webTest : kind;
    // A stored negative kind matches no output of the engine: the list gets a question bank.
    if (choice < 0)
        choice = bank;
    // choice is within 0 to 6 here: 9 has become 1 and -1 has become 0. If the button of kind 1 is
    // disabled, 9 ends as 0.
    QRadioButton* chosen = kindButtons()[static_cast<std::size_t>(choice)];
    if (!chosen->isEnabled()) {
        choice = bank;
        chosen = EcCreateBank;
    }
    if (!chosen->isChecked())
        chosen->setChecked(true);
    return choice;
}

void TExportChoice::ChoiceChange(QRadioButton* sender)
{
    const std::array<QRadioButton*, 7> buttons = kindButtons();
    for (std::size_t kind = 0; kind < buttons.size(); ++kind)
        if (buttons[kind] == sender)
            keepChoice(setExportChoice(static_cast<int>(kind)));
}

int TExportChoice::askExportChoice()
{
    setResult(0);
    return modalDialogs().showModal(*this);
}

bool TExportChoice::expertReviewWanted() const
{
    return EcExpertReview->isChecked();
}

void TExportChoice::centreExportChoice()
{
    // The screen's own left and top are added for setups with several monitors: left 1920, width
    // 1920 and a window 300 wide give x 2730.
    const QRect screenArea = screen()->geometry();
    move(screenArea.left() + (screenArea.width() - width()) / 2, screenArea.top() + (screenArea.height() - height()) / 2);
}

void TExportChoice::FormActivate()
{
    activateWindow();
    EcOK->setFocus();
}

void TExportChoice::reject()
{
    // Escape and the closing of a QDialog arrive here; done(2) gives them Cancel's result instead
    // of QDialog's own 0.
    done(2);
}

void TExportChoice::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}
