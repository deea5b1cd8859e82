// The connection window itself: its controls and their places, the keys and buttons that
// connect or cancel, and the recent addresses it keeps between runs.
#include "tovcomms.h"

#include "codepage.h"
#include "namedcontrol.h"
#include "recentaddresses.h"
#include "registry.h"
#include "tovtransmit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The client area and the places of the controls in it.
constexpr int formWidth = 472;
// The three rows start at 12, 40 and 68 and the last ends at 90, so buttons at 98 clear it by 8
// and end at 123, inside this height.
constexpr int formHeight = 131;
constexpr int labelLeft = 8;
constexpr int labelWidth = 112;
constexpr int boxLeft = 128;
constexpr int boxWidth = 332;
constexpr int rowTop = 12;
constexpr int rowStep = 28;
constexpr int rowHeight = 22;
constexpr int buttonTop = 98;
constexpr int buttonWidth = 84;
constexpr int buttonHeight = 25;
constexpr int buttonGap = 8;
constexpr int addressLines = 20;
constexpr int fontPointSize = 8;

// Hands the label back so that making, aligning and naming it fit in one expression in
// makeControls.
QLabel* rightAligned(QLabel* label)
{
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// Each control gets this window as its parent, which deletes it. placeControls comes last because
// it uses the pointers set here.
void TovComms::makeControls()
{
    setFixedSize(formWidth, formHeight);
    setFont(QFont(QStringLiteral("Tahoma"), fontPointSize));
    chttpLabel = named(rightAligned(new QLabel(QStringLiteral("Server address:"), this)), "chttpLabel");
    cUsernameLabel = named(rightAligned(new QLabel(QStringLiteral("User name:"), this)), "cUsernameLabel");
    cPasswordLabel = named(rightAligned(new QLabel(QStringLiteral("Password:"), this)), "cPasswordLabel");
    cAddressF = named(new QComboBox(this), "cAddressF");
    cAddressF->setEditable(true);
    // Typed text is not added to the list by the combo box itself; entries come in through
    // readRecentAddresses and putAddressOnTop.
    cAddressF->setInsertPolicy(QComboBox::NoInsert);
    // Limits the rows the open list shows at once, not the number of addresses it holds.
    cAddressF->setMaxVisibleItems(addressLines);
    cUsername = named(new QLineEdit(this), "cUsername");
    cPassword = named(new QLineEdit(this), "cPassword");
    cPassword->setEchoMode(QLineEdit::Password);
    cCancelB = named(new QPushButton(QStringLiteral("Cancel"), this), "cCancelB");
    cConnectB = named(new QPushButton(QStringLiteral("Connect"), this), "cConnectB");
    // Enter belongs to the boxes (cAddressFKeyDown), never to a default button.
    for (QPushButton* button : {cCancelB, cConnectB}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // An editable combo box has a line edit inside it that handles keys too, so the filter goes on
    // both.
    for (QWidget* box : {static_cast<QWidget*>(cAddressF), static_cast<QWidget*>(cAddressF->lineEdit()),
                         static_cast<QWidget*>(cUsername), static_cast<QWidget*>(cPassword)})
        box->installEventFilter(this);
    connect(cConnectB, &QPushButton::clicked, this, &TovComms::ConnectionCall);
    connect(cCancelB, &QPushButton::clicked, this, &TovComms::CancelButton);
    placeControls();
}

void TovComms::placeControls()
{
    QLabel* const labels[] = {chttpLabel, cUsernameLabel, cPasswordLabel};
    QWidget* const boxes[] = {cAddressF, cUsername, cPassword};
    for (int row = 0; row < 3; ++row) {
        const int top = rowTop + row * rowStep;
        labels[row]->setGeometry(labelLeft, top, labelWidth, rowHeight);
        boxes[row]->setGeometry(boxLeft, top, boxWidth, rowHeight);
    }
    const int right = boxLeft + boxWidth;
    // The right edge is 128 + 332 = 460, so Connect starts at 376 and Cancel at 460 - 168 - 8 =
    // 284.
    cConnectB->setGeometry(right - buttonWidth, buttonTop, buttonWidth, buttonHeight);
    cCancelB->setGeometry(right - 2 * buttonWidth - buttonGap, buttonTop, buttonWidth, buttonHeight);
}

void TovComms::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs at every show event, so the address box gets the focus again each time the window comes
    // back.
    FormShow();
}

void TovComms::FormShow()
{
    cAddressF->setFocus();
}

bool TovComms::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cAddressFKeyDown(key);
            // Enter stops here even while Connect is disabled; passed on, it would reach the box
            // and then the dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TovComms::cAddressFKeyDown(int key)
{
    // A disabled button sends no click, but Enter calls ConnectionCall directly, so the button's
    // state has to be tested here.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cConnectB->isEnabled())
        ConnectionCall();
}

void TovComms::CancelButton()
{
    // The first Cancel drops a connection, or a transport already open before connected is set,
    // and leaves the window up for another try. With neither, it closes the window.
    if (connected || transport->isOpen()) {
        ResetConnection();
        strip.HideStrip();
        return;
    }
    reject();
}

void TovComms::done(int result)
{
    // accept and reject both end here, as does Escape through reject, so every way of closing but
    // Accepted drops the connection. Accepted leaves it open.
    if (result != QDialog::Accepted)
        FormCloseQuery();
    QDialog::done(result);
}

void TovComms::FormCloseQuery()
{
    if (connected || transport->isOpen()) {
        ResetConnection();
        strip.HideStrip();
    }
}

void TovComms::readRecentAddresses()
{
    platform::Registry registry;
    for (const std::string& address : recentaddresses::read(registry))
        cAddressF->addItem(codepage::toQString(address));
    // Entry 0 is where putAddressOnTop puts an address, so the window opens with the top one
    // filled in.
    if (cAddressF->count() > 0)
        cAddressF->setCurrentIndex(0);
}

void TovComms::putAddressOnTop(const std::string& address)
{
    if (address.empty())
        return;
    const QString text = codepage::toQString(address);
    // Taking the old entry out first keeps the address from standing twice: A, B, C with C put on
    // top becomes C, A, B. Addresses that differ only in case stay separate entries.
    if (const int found = cAddressF->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive); found >= 0)
        cAddressF->removeItem(found);
    cAddressF->insertItem(0, text);
    cAddressF->setCurrentIndex(0);
}

// Saves the list in its shown order and needs cAddressF to exist still. Text merely typed in the
// box is not an item, so it is saved only once putAddressOnTop has taken it in.
void TovComms::FormDestroy()
{
    std::vector<std::string> addresses;
    for (int i = 0; i < cAddressF->count(); ++i)
        addresses.push_back(codepage::fromQString(cAddressF->itemText(i)));
    platform::Registry registry;
    recentaddresses::write(registry, addresses);
}
