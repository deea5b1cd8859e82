// The components of the exam main window, under the names the language files use. Captions are
// placeholders that the language file replaces.
#include "tmainform.h"

#include "dialogcomponent.h"
#include "taboutbox.h"
#include "testwindowsize.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The client area of the idle window. With the 27 high panel at the bottom, 434 - 27 = 407 is left
// for the page.
constexpr int clientWidth = 632;
constexpr int clientHeight = 434;
constexpr int panelHeight = 27;
// The window's outer size holds the client area and the borders, caption and menu bar around it.
constexpr int smallestClient = 64;

// The start screen's picture: an owl, drawn, as the program carries no picture file for it.
QPixmap owlPicture()
{
    // The same 120 by 110 as the Owl label in buildForm. Later shapes cover earlier ones, so the
    // eyes must follow the body and the pupils the eyes.
    QPixmap owl(120, 110);
    owl.fill(Qt::white);
    QPainter painter(&owl);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor body(0x1f, 0x4e, 0x8c);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(QRect(30, 18, 60, 84));
    const QPoint leftEar[] = {{34, 30}, {38, 6}, {52, 22}};
    const QPoint rightEar[] = {{86, 30}, {82, 6}, {68, 22}};
    painter.drawPolygon(leftEar, 3);
    painter.drawPolygon(rightEar, 3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(38, 30, 20, 20));
    painter.drawEllipse(QRect(62, 30, 20, 20));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QRect(45, 37, 7, 7));
    painter.drawEllipse(QRect(68, 37, 7, 7));
    painter.setBrush(QColor(0xf0, 0xa8, 0x30));
    const QPoint beak[] = {{56, 52}, {64, 52}, {60, 62}};
    painter.drawPolygon(beak, 3);
    return owl;
}

// Returns the widget with its own type, so that making, naming and storing it fit in one
// expression. The name is what item() searches by.
template <typename Widget>
Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

TzColorBtn* colourButton(QWidget* parent, const char* name, QRect place)
{
    auto* button = named(new TzColorBtn(parent), name);
    button->setText(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setColor(QColor(0xf4, 0xf6, 0xfa));
    button->setShadowColor(QColor(0xd8, 0xe0, 0xee));
    return button;
}

// A panel button: hidden and disabled until a test needs it.
TzColorBtn* panelButton(QWidget* panel, const char* name, int left)
{
    // 50 wide, while buildForm places the buttons 54 apart, which leaves gaps of 4.
    TzColorBtn* button = colourButton(panel, name, QRect(left, 1, 50, 24));
    button->hide();
    button->setEnabled(false);
    return button;
}

// Hangs the new menu on a menu bar or inside another menu, whichever the parent is. With any other
// parent it is made but attached to nothing.
QMenu* menu(QWidget* parent, const char* name)
{
    auto* made = named(new QMenu(QString::fromLatin1(name), parent), name);
    if (auto* bar = qobject_cast<QMenuBar*>(parent))
        bar->addMenu(made);
    else if (auto* above = qobject_cast<QMenu*>(parent))
        above->addMenu(made);
    return made;
}

// The action is a child of its menu, so item() can reach it from the window; an empty shortcut
// sets none.
QAction* menuItem(QMenu* in, const char* name, const char* shortcut = "")
{
    auto* made = named(new QAction(QString::fromLatin1(name), in), name);
    if (*shortcut)
        made->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    in->addAction(made);
    return made;
}

} // namespace

// Makes the window's controls, menus and file dialogs in their idle state: the start screen
// visible, the test controls hidden and disabled. It has to run before item(), sizeWindow or
// fitPageArea is used, as they rely on the widgets made here.
void TMainForm::buildForm()
{
    setObjectName(QStringLiteral("MainForm"));
    Client = named(new QWidget(this), "Client");
    Client->setFixedSize(clientWidth, clientHeight);
    // Without this a plain child widget does not paint its palette's Window colour, and the white
    // set below would not show.
    Client->setAutoFillBackground(true);
    QPalette white = Client->palette();
    white.setColor(QPalette::Window, Qt::white);
    Client->setPalette(white);
    setCentralWidget(Client);
    // First, so that every other control of Client lies in front of the page.
    pageArea = named(new QWidget(Client), "pageArea");
    pageArea->setGeometry(0, 0, clientWidth, clientHeight - panelHeight);

    Owl = named(new QLabel(Client), "Owl");
    Owl->setGeometry((clientWidth - 120) / 2, 90, 120, 110);
    Owl->setAlignment(Qt::AlignCenter);
    Owl->setPixmap(owlPicture());
    Web = named(new QLabel(Client), "Web");
    Web->setGeometry(0, 206, clientWidth, 20);
    Web->setAlignment(Qt::AlignCenter);
    Web->setFont(QFont(QStringLiteral("Verdana"), 8));
    Web->setText(QString::fromUtf8(TAboutBox::makerWebAddress.data(), static_cast<qsizetype>(TAboutBox::makerWebAddress.size())));
    // The two buttons are centred as a pair: 176 + 130 + 20 + 130 = 456, which leaves 176 on the
    // right as well.
    OpenBankButton = colourButton(Client, "OpenBankButton", QRect(176, 250, 130, 28));
    ConnectToServerButton = colourButton(Client, "ConnectToServerButton", QRect(326, 250, 130, 28));
    StartTestButton = colourButton(Client, "StartTestButton", QRect(251, 300, 130, 28));
    StartTestButton->hide();
    StartTestButton->setEnabled(false);
    StartTestButtonC1 = named(new QLabel(Client), "StartTestButtonC1");
    StartTestButtonC1->hide();

    ControlPanel = named(new QFrame(Client), "ControlPanel");
    ControlPanel->setGeometry(0, clientHeight - panelHeight, clientWidth, panelHeight);
    ControlPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    questionSlider = named(new QScrollBar(Qt::Horizontal, ControlPanel), "questionSlider");
    // A click in the slider's trough moves by one question, not by Qt's default step of ten.
    questionSlider->setPageStep(1);
    questionSlider->setGeometry(4, 4, 200, 18);
    questionSlider->hide();
    questionSlider->setEnabled(false);
    AutoPlay = named(new QCheckBox(ControlPanel), "AutoPlay");
    AutoPlay->setGeometry(212, 4, 90, 18);
    // Starts checked like the menu's "AutoPlay2" further down; setAutoPlay later changes both
    // together.
    AutoPlay->setChecked(true);
    AutoPlay->hide();
    AutoPlay->setEnabled(false);
    // Placed from the right edge: the left sides are 578, 524, 470 and 416, clear of AutoPlay,
    // which ends at 302.
    FinishButton = panelButton(ControlPanel, "FinishButton", clientWidth - 54);
    MarkButton = panelButton(ControlPanel, "MarkButton", clientWidth - 108);
    CheatButton = panelButton(ControlPanel, "CheatButton", clientWidth - 162);
    HelpButton = panelButton(ControlPanel, "HelpButton", clientWidth - 216);

    QMenuBar* bar = named(menuBar(), "MainMenu");
    QMenu* file = menu(bar, "File1");
    menuItem(file, "FileOpenItem", "Ctrl+O");
    menuItem(file, "ConnectMI");
    // A submenu takes its place in the File menu by the order of these calls, here between
    // ConnectMI and SaveResults1.
    Reopen = menu(file, "Reopen");
    menuItem(file, "SaveResults1", "Ctrl+S");
    menuItem(file, "PrintSetup1");
    menuItem(file, "Print1");
    menuItem(file, "FileExitItem");
    ContentsMI = menu(bar, "ContentsMI");
    // A menu's entry in the bar is its menuAction, so that is what gets hidden, not the menu
    // itself.
    ContentsMI->menuAction()->setVisible(false);
    menuItem(ContentsMI, "ContentsPageMI")->setVisible(false);
    ContentsMI->addSeparator();
    QMenu* options = menu(bar, "View1");
    // The two results items stay disabled until arrangeResultsViews decides whether both views can
    // be switched between.
    for (const char* name : {"ResultsSummary1", "DetailedResults1", "VPicsMI"})
        menuItem(options, name)->setEnabled(false);
    for (const char* name : {"Subtitles", "AutoPlay2", "AudioMessages"})
        menuItem(options, name)->setCheckable(true);
    // Comes after the loop that makes the action, as item() would find nothing before it.
    item("AutoPlay2")->setChecked(true);
    LangChoices = menu(options, "LangChoices");
    LangChoices->menuAction()->setVisible(false);
    menuItem(options, "PsePly", "Ctrl+P");
    menuItem(options, "SpeedCheck")->setVisible(false);
    QMenu* help = menu(bar, "Help1");
    menuItem(help, "HelpAboutItem");
    menuItem(help, "Help2", "F1");
    menuItem(help, "TellMeAudio1", "F2");
    for (const char* name : {"ovWebJump1", "ovWebJump2", "ovWebJump3", "ovWebJump4"})
        menuItem(help, name);

    OpenDialog = new DialogComponent(DialogComponent::Kind::Open, QStringLiteral("OpenDialog"), this);
    SaveDialog = new DialogComponent(DialogComponent::Kind::Save, QStringLiteral("SaveDialog"), this);
    PDFDialog = new DialogComponent(DialogComponent::Kind::Save, QStringLiteral("PDFDialog"), this);
}

// Takes the outer size and subtracts what the idle window has around its client area. A width 100
// above idleWindowWidth gives 632 + 100 = 732; a very small one stops at 64.
void TMainForm::sizeWindow(int width, int height)
{
    const int clientW = std::max(smallestClient, width - (idleWindowWidth - clientWidth));
    const int clientH = std::max(smallestClient, height - (idleWindowHeight - clientHeight));
    Client->setFixedSize(clientW, clientH);
    ControlPanel->setGeometry(0, clientH - panelHeight, clientW, panelHeight);
    // Comes last, because the page's height is read from the panel's new position.
    fitPageArea();
}

void TMainForm::fitPageArea()
{
    // The panel's top edge is the page's height, 407 at the idle size, so the page ends where the
    // panel begins.
    pageArea->setGeometry(0, 0, Client->width(), ControlPanel->y());
}

// Searches the whole window by object name and gives null when no action has it. Callers here use
// the result unchecked, so renaming a menu item means changing each use of its name too.
QAction* TMainForm::item(const char* name) const
{
    return findChild<QAction*>(QString::fromLatin1(name));
}
