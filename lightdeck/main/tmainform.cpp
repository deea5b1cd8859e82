#include "tmainform.h"

#include "setspellwindow.h"
#include "aboutsplash.h"
#include "codepage.h"
#include "messagebroadcast.h"
#include "modaldialogs.h"
#include "onscreen.h"
#include "pageeditors.h"
#include "pagepanel.h"
#include "pagetexts.h"
#include "paths.h"
#include "programfolder.h"
#include "projectaddress.h"
#include "readabletext.h"
#include "taboutbox.h"
#include "tovdlg.h"
#include "tovpword.h"

#include <QComboBox>
#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>

namespace {

// The form's smallest outer size, 720 x 500, less the frame the window system draws around it.
constexpr QSize smallestSize(712, 470);

} // namespace

TMainForm::TMainForm(QWidget* owner) : QMainWindow(owner), projectAddress(projectWebAddress)
{
    installMainWindow(this);
    setObjectName(QStringLiteral("MainForm"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    // What a set in a read-only folder cannot change is greyed, and still read.
    setPalette(readabletext::withReadableDisabledText(palette()));
    buildControls(*this);
    pageEditors = new PageEditors(model, *TextPanel, *OpenPDialog, [this](const std::string& text) { showMessage(text); });
    pagePanel = new PagePanel(model, *TextPanel, *pageEditors,
                              {[this](QObject* sender) { numSelectionsChange(sender); },
                               [this](QObject* sender) { changeChoiceCount(sender); }});
    Client->installEventFilter(this);
    resize(clientWidth, clientHeight + MainMenu->sizeHint().height());
    setMinimumSize(smallestSize);
    // Centred by its client area, as every place the program gives it is: the frame goes round it,
    // so the tool windows know where its menus will stand before the window manager frames it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        setGeometry(rect().translated(screen->availableGeometry().center() - rect().center()));
        keepOnScreen(*this);
    }

    forms.AboutBox = makeAboutBox(this, model);
    setWindowTitle(codepage::toQString(model.fileDescription + " " + model.productVersion));
    showSplash(*forms.AboutBox);

    TutorialMI->setVisible(paths::isExistingFile(paths::join(platform::programFolder(), "Tutor")));
    model.loadDefaults();
    fillMasterStyle();
    buildMenus();
    connectSetControls();
    connectOptionControls();
    connectTreeEvents();
    connectSplitterAndWheel();
    connect(NewQuestionBtn, &QToolButton::clicked, this, &TMainForm::NewQMICall);
}

TMainForm::~TMainForm()
{
    // The editors hear every change of the keyboard focus; none of theirs outlives the window.
    delete pagePanel;
    pagePanel = nullptr;
    delete pageEditors;
    pageEditors = nullptr;
    FormDestroy();
    installMainWindow(nullptr);
}

std::string TMainForm::messageText(int n) const
{
    // The password window, shared with the editor, asks for the editor's numbers of its texts.
    constexpr int editorsWrongPassword = 499;
    if (n == editorsWrongPassword)
        n = pagetexts::wrongPassword;
    else if (n == TovPWord::openPromptText)
        n = pagetexts::passwordPrompt;
    return n >= 0 && n < MainFormModel::textSlots ? model.messageText[n] : std::string();
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    startCall();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The close query never refuses: every attempt closes the program. A spelling run ends
    // without its message.
    if (auto* spell = qobject_cast<lightdeck::TovSpell*>(forms.ovSpell); spell && spell->runStarted)
        spell->resetSpellWindow();
    CloseSaveChangesQuery();
    FormClose();
    QMainWindow::closeEvent(event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    // The page panel has followed the window's new size by now.
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Client && event->type() == QEvent::Resize)
        placeControls();
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::FormDestroy()
{
    handOverListener.reset();
}

void TMainForm::fillMasterStyle()
{
    MasterStyle->clear();
    int chosen = -1;
    for (int i = 0; i < model.styleCount(); ++i) {
        MasterStyle->addItem(codepage::toQString(model.styleNames[i]));
        if (model.styleNames[i] == model.masterStyleName)
            chosen = i;
    }
    MasterStyle->setCurrentIndex(chosen);
}

void TMainForm::showToolWindow(QWidget* window)
{
    if (!window)
        return;
    window->show();
    window->raise();
}

void TMainForm::showMessage(const std::string& text)
{
    if (forms.ovDlg)
        forms.ovDlg->showMessageBox(text, TovDlg::modeOk, TovDlg::defaultYes);
}

bool TMainForm::askYesNo(const std::string& question, int defaultButton)
{
    return forms.ovDlg && forms.ovDlg->showMessageBox(question, TovDlg::modeYesNo, defaultButton) == TovDlg::mrYes;
}

void TMainForm::showAboutBox()
{
    modalDialogs().showModal(*forms.AboutBox);
}
