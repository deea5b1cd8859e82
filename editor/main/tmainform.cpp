/*
 * Builds the main window with its tool windows and ties them to pages, language, registry and the
 * files handed over by other starts. The constructor only builds; the start sequence runs in the
 * first show event, because it needs the laid-out window. Documents from menus, the command line
 * and the queue go by extension to the page windows or the test list. Language changes and recent
 * files are passed on to the menus of the page windows as well. Closing asks first, then writes
 * settings, passwords, open pages and the pasteboard.
 */
#include "tmainform.h"

#include "applicationend.h"
#include "codepage.h"
#include "dialogcomponent.h"
#include "formcalls.h"
#include "hinttexts.h"
#include "languagechoice.h"
#include "languagefont.h"
#include "languagewindows.h"
#include "launcher.h"
#include "masterstyle.h"
#include "messagebroadcast.h"
#include "mdipages.h"
#include "messageboxes.h"
#include "modaldialogs.h"
#include "openfiles.h"
#include "pasteboardfile.h"
#include "paths.h"
#include "programfolder.h"
#include "recentfiles.h"
#include "recentlist.h"
#include "reporter.h"
#include "shellrequests.h"
#include "showontop.h"
#include "spellform.h"
#include "stackingorder.h"
#include "editorsettings.h"
#include "emptymenu.h"
#include "startsequence.h"
#include "ovfile.h"
#include "suitekeys.h"
#include "suiteprograms.h"
#include "taboutbox.h"
#include "tcharacter.h"
#include "tagtext.h"
#include "thistory.h"
#include "tinspector.h"
#include "tmdichild.h"
#include "tokbottomdlg.h"
#include "ttemplatedialog.h"
#include "toolwindowplace.h"
#include "toolwindowsettings.h"
#include "tovdlg.h"
#include "tovprog.h"
#include "tovpword.h"
#include "tsimple.h"
#include "versionresource.h"
#include "x11focus.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSessionManager>

#include <algorithm>
#include <filesystem>

// Set by the constructor and cleared by the destructor; null while no main window exists.
TMainForm* MainForm = nullptr;

// The order follows what later parts need: the resource before the page windows placed in its
// client area, the splash before the slower work, and the message dialog before the tool windows.
TMainForm::TMainForm(QWidget* owner) : QMainWindow(owner)
{
    MainForm = this;
    installMainWindow(this);
    setObjectName(QStringLiteral("MainForm"));
    resource = MainFormResource::build(*this);
    setPageWindows(std::make_unique<MdiPages>(resource.ClientArea, *this));

    fileDescription = versionresource::fileDescription;
    productVersion = versionresource::productVersion;
    fileVersion = versionresource::fileVersion;
    legalText = versionresource::legalCopyright;
    setWindowTitle(QString::fromStdString(fileDescription + " " + productVersion));

    aboutBox = new TAboutBox(this, TAboutBox::logoPicture("EditorSplash"), [this] { return configText(); });
    forms.AboutBox = aboutBox;
    aboutBox->setSplashProgress(1);
    aboutBox->showVersion(fileDescription, fileVersion);
    aboutBox->showCopyright(legalText);
    aboutBox->show();
    // The event loop isn't running yet, so the splash would stay unpainted during the rest of the
    // construction without this.
    QApplication::processEvents();

    suitekeys::ensureKeys(registry);
    readConfiguration();
    ovDlg = new TovDlg(this, TovDlg::Picture::ByConfiguration);
    forms.ovDlg = ovDlg;
    setMessageDialog(ovDlg);
    auto* progress = new TovProg(this);
    forms.ovProg = progress;
    ovDlg->setProgressWindow(progress);
    hints = std::make_unique<HintTexts>([this] { return hintSources(); });
    // Hides the command when the tutorial program isn't in the program folder.
    resource.action("TutorialA")->setVisible(paths::isExistingFile(paths::join(platform::programFolder(), "Tutor")));

    history = new THistory(this);
    forms.History = history;
    templateDialog = new TTemplateDialog(this);
    forms.TemplateDialog = templateDialog;
    inspectorWindow = new TInspector(this);
    forms.Inspector = inspectorWindow;
    passwordWindow = new TovPWord(this, rememberedPasswords);
    forms.ovPWord = passwordWindow;
    // The picker needs the inspector's picture dialog and the inspector needs the picker, so the
    // inspector is built first and given the picker afterwards.
    auto* picker = new TOKBottomDlg(this, inspectorWindow->pictureDialog());
    forms.OKBottomDlg = picker;
    inspectorWindow->buttonPictures = picker;
    // Remembers whether this window installed the inspector, so that the destructor withdraws its
    // own and leaves one installed elsewhere alone.
    installedInspector = !inspectorInstalled();
    if (installedInspector)
        installInspector(inspectorWindow);

    inspectorWindow->gridSwitches = this;
    connect(qApp, &QGuiApplication::commitDataRequest, this, &TMainForm::commitSessionData);
    // The handler captures this window, which is why the destructor has to take it away again.
    platform::setOpenFailureHandler(
        [this](const std::string& pathOrLink, platform::OpenFailure failure) { showOpenFailure(pathOrLink, failure); });
    connectGeneralMenuCall();
    watchBackground();
}

// Page windows go first, in FormDestroy, while the inspector and the main window they may call are
// still installed. The global pointer and the failure handler are cleared only if they still
// belong to this window.
TMainForm::~TMainForm()
{
    FormDestroy();
    if (installedInspector)
        installInspector(nullptr);
    installMainWindow(nullptr);
    if (MainForm == this) {
        MainForm = nullptr;
        platform::setOpenFailureHandler({});
    }
}

// An empty configuration requests the end but doesn't stop the constructor; the window is still
// completed, and the event loop is then not entered.
void TMainForm::readConfiguration()
{
    const std::string text = ovOpen(paths::join(platform::programFolder(), "Settings/Config.ovc"));
    configurationText = getTag(text, "customSettings");
    if (text.empty()) {
        platform::report("Config information missing. Application will terminate.");
        applicationend::request();
    }
}

// Must not be called before the inspector is built, as the pointer is not checked.
InspectorCalls& TMainForm::inspectorCalls()
{
    return *inspectorWindow;
}

std::optional<std::vector<std::string>> TMainForm::testListPages() const
{
    return testList ? testList->currentListPages() : std::nullopt;
}

// Takes ownership; a set of page windows installed before is destroyed here.
void TMainForm::setPageWindows(std::unique_ptr<PageWindows> pageWindows)
{
    pages = std::move(pageWindows);
}

// A password counts as known if the digests kept from earlier runs open the page or if it was
// typed in this run.
bool TMainForm::passwordRemembered(const std::string& stored) const
{
    return storedPasswords.opens(stored) || pagepasswords::typedPasswordOpens(stored, rememberedPasswords);
}

// --- Start and close ---

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The start runs once; a later show, after minimising for instance, merely brings the tool
    // windows forward again.
    if (started) {
        showInspectors();
        return;
    }
    // The tool windows the start shows would reach the screen before this window does: the window
    // manager could not take them as this window's own then, and would let this window cover them
    // when it comes to the front. They are held off the screen until this window is on it; shown
    // and hidden again quickly instead, a window manager may leave one off the screen for good.
    for (QWidget* tool : toolWindows())
        tool->setAttribute(Qt::WA_DontShowOnScreen);
    // Their own places, now that this window's menus are laid out; the start may give them stored ones.
    placeToolColumn();
    startCall();
    // Queued, so it runs when control is back in the event loop, after this show event has ended.
    QMetaObject::invokeMethod(this, &TMainForm::showToolWindowsAgain, Qt::QueuedConnection);
}

// Clearing the attribute doesn't by itself bring up a window Qt already counts as visible; hiding
// and showing it again does. Tool windows the start left hidden just lose the attribute.
void TMainForm::showToolWindowsAgain()
{
    for (QWidget* tool : toolWindows()) {
        tool->setAttribute(Qt::WA_DontShowOnScreen, false);
        if (tool->isVisible()) {
            tool->hide();
            tool->show();
        }
    }
}

// The nine windows the start may show, without those that were not built. Both halves of the
// off-screen treatment use this list, so a window missing here would miss both.
std::vector<QWidget*> TMainForm::toolWindows() const
{
    std::vector<QWidget*> tools;
    for (QWidget* tool : forms.named({"Inspector", "Test", "History", "ovFind", "ovCapture", "Simple", "ColourWin",
                                      "Character", "OutputOptions"}))
        if (tool)
            tools.push_back(tool);
    return tools;
}

void TMainForm::startCall()
{
    if (started)
        return;
    // Set before the sequence runs: message boxes shown during the start process events, and
    // another show event must not start it a second time.
    started = true;
    StartSequence(*this, commandLine).run();
}

// Raises the tool windows when this window becomes active. Where the input focus can't be
// determined, it is taken as held, so that they are raised rather than left behind.
void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The focus may have gone on to another program's window already (an engine's dialog shown
    // meanwhile): raised now, the tool windows would cover it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()
        && platform::x11HoldsInputFocus(winId()).value_or(true))
        showInspectors();
}

void TMainForm::showInspectors()
{
    // Every one shown, those the commands open (spelling, preferences) too, as they lie: their
    // places keep the controls of those below clear of those above, and one left out would go
    // under all the others.
    for (QWidget* tool : inStackingOrder(toolWindowsShown(*this)))
        tool->raise();
}

// False means the author wants to go on working. A refusal for the pages ends the questions at
// once, and the test list isn't asked. Used by both the close event and the end of a session.
bool TMainForm::FormCloseQuery()
{
    // The page windows are asked first, as each one's own close would ask; the lists after them.
    if (pages && !pages->askToSaveChanges())
        return false;
    return testList ? testList->RememberOpenLists() : true;
}

void TMainForm::commitSessionData(QSessionManager& manager)
{
#ifndef QT_NO_SESSIONMANAGER
    // Without leave to ask nothing can be decided here; the session's end cannot be held up then.
    if (!manager.allowsInteraction())
        return;
    const bool mayEnd = FormCloseQuery();
    // Gives the session manager back the right to ask, which was taken for the questions; after
    // that a refusal is passed on by cancelling the session's end.
    manager.release();
    if (!mayEnd)
        manager.cancel();
#else
    Q_UNUSED(manager);
#endif
}

// A refused question keeps the window open with nothing written. Otherwise the settings are saved
// while the windows they describe still exist, and then the end is requested.
void TMainForm::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    applicationend::request();
}

// Writes the state of this run. One registry object serves every key here, so each key is closed
// before the next is opened, and the editor's key is opened a second time for the values worked
// out after the passwords. The page windows and the template dialog must still exist.
void TMainForm::FormClose()
{
    if (auto* spelling = qobject_cast<SpellForm*>(forms.ovSpell))
        spelling->resetSpell();
    paintState = 1;
    logoImage.reset();
    if (registry.openKey(suitekeys::editor, true)) {
        toolwindowsettings::writeAtClose(registry, forms);
        registry.writeString("lastQuestionDir", lastFolders.page);
        registry.writeString("lastPictureDir", lastFolders.picture);
        registry.writeString("lastSoundDir", lastFolders.sound);
        registry.writeString("lastVideoDir", lastFolders.video);
        registry.writeString("TextEdFontName", textEdFontName);
        registry.writeInteger("TextEdFontSize", textEdFontSize);
        registry.writeInteger("thumbNailsPerPage", thumbNailsPerPage);
        editorsettings::writeFlag(registry, "showFullPathNames", showFullPathNames);
        registry.closeKey();
    }
    if (registry.openKey(suitekeys::common, true)) {
        registry.writeString(masterstyle::valueName, styles.masterName);
        std::string findStrings, replaceStrings;
        // The two texts are written only when the find window delivered them, so stored lists are
        // not overwritten with empty ones.
        if (toolwindowsettings::findLists(forms, findStrings, replaceStrings)) {
            registry.writeString("FindStrings", findStrings);
            registry.writeString("ReplaceStrings", replaceStrings);
        }
        registry.closeKey();
    }
    // Passwords typed in this run join the remembered ones, the newest first, as digests only.
    const std::vector<std::string> typed = pagepasswords::passwordsOf(rememberedPasswords);
    for (auto it = typed.rbegin(); it != typed.rend(); ++it)
        storedPasswords.remember(*it);
    storedPasswords.writeMerged(registry);

    // A chooser not shown in this run keeps the folders of the last run as they were read.
    if (templateDialog->treeLoaded)
        openTemplateFolders = templateDialog->expandedFolderList();
    // Joins the paths into one value such as "<f>a.ovq</f><f>b.ovq</f>", the form reopenLastPages
    // takes apart at the next start.
    std::string lastQFiles;
    for (const std::string& path : pages->filesForReopening())
        lastQFiles += "<f>" + path + "</f>";
    if (registry.openKey(suitekeys::editor, true)) {
        registry.writeString("OpenTFolders", openTemplateFolders);
        registry.writeString("lastQFiles", lastQFiles);
        registry.closeKey();
    }
    savePasteboard();
}

// Without the pasteboard window there is no text to save, and the stored file stays as it is.
void TMainForm::savePasteboard()
{
    // The text not written is not lost in silence: the author can still copy it elsewhere.
    constexpr int pasteboardNotSaved = 575;
    auto* pasteboard = qobject_cast<TSimple*>(forms.Simple);
    if (!pasteboard)
        return;
    const std::string path = pasteboardfile::path();
    if (!saveOvFile(pasteboard->storedText(), path))
        messageBoxes().showMessageBox(messageText(pasteboardNotSaved) + " " + path, MessageBoxes::modeOk, 1);
}

void TMainForm::FormDestroy()
{
    // Ends the hand-over listener first, so that no request from another start can open a page
    // while the pages are being deleted. The window list below is returned by value, so deleting
    // its members doesn't disturb the loop.
    alreadyRunning.reset();
    // Page windows close while the main window they report to still exists.
    for (QMdiSubWindow* page : resource.ClientArea->subWindowList())
        delete page;
}

// --- Hand-over and open-file exclusion ---

void TMainForm::mainWindowHook()
{
    // Another start announces itself here. The window is restored and brought forward before the
    // files are opened, so that any message about them appears in front of the author.
    if (isMinimized())
        showNormal();
    raise();
    // A window raised by its own request goes up alone: its tool windows follow it.
    showInspectors();
    activateWindow();
    processShellFiles();
}

// Carries out the queued requests in number order. A missing file is reported and the next request
// follows; an unknown call word is passed over. Opening and printing share one path: both open the
// file first.
void TMainForm::processShellFiles()
{
    const std::string queue = shellrequests::takeQueue(registry, suitekeys::editor);
    for (const shellrequests::Request& request : shellrequests::inNumberOrder(queue)) {
        if (!shellFileExists(request.path))
            continue;
        const std::string extension = codepage::lowerCase(paths::extension(request.path));
        const bool print = request.call == shellrequests::printCall;
        if (!print && request.call != shellrequests::openCall)
            continue;
        if (extension == ".ovq") {
            openPageFile(request.path, false);
            // Printing acts on the active page, so this checks that it really is the requested
            // one. If the opening was refused, another page would otherwise be printed and closed.
            if (print && paths::samePath(pages->activePagePath(), request.path))
                pages->printAndCloseActivePage();
        } else if (extension == ".ovl" && testList) {
            testList->openTestList(request.path, print ? "print" : "x");
        }
    }
}

// Asks and tells in one: the author has already seen the message when this returns false, so
// callers add none of their own.
bool TMainForm::shellFileExists(const std::string& path)
{
    if (paths::isExistingFile(path))
        return true;
    constexpr int fileNotFound = 342;
    messageBoxes().showMessageBox(messageText(fileNotFound) + "\r\n\r\n" + path, MessageBoxes::modeOk, 1);
    return false;
}

// Exchanges one entry in the list of open files and publishes the whole list in the registry at
// once. openInOtherEditor below does the reverse and looks a path up in the list of the other
// program.
void TMainForm::writeFileStatus(const std::string& oldText, const std::string& newText)
{
    fileStatus.change(oldText, newText);
    openfiles::publish(registry, suitekeys::editor, fileStatus.text());
}

bool TMainForm::openInOtherEditor(const std::string& path)
{
    return openfiles::listedByOther(registry, suiteprograms::lightdeck.instanceLock, suitekeys::lightdeck, path);
}

// --- Language ---

bool TMainForm::findLanguageFiles()
{
    // No language means no texts for messages, so this one is a fixed text, and the end is
    // requested. Choosing comes before loading, because it settles which language is loaded.
    if (!language.listLanguageFiles(platform::programFolder())) {
        messageBoxes().showMessageBox(languagechoice::noLanguageMessage, MessageBoxes::modeOk, 1);
        applicationend::request();
        return false;
    }
    chooseLanguage();
    loadLanguage();
    return true;
}

// Settles the language and rebuilds the menus that offer it, here and in the page windows. It
// doesn't change the texts on the screen; that is loadLanguage's part.
void TMainForm::chooseLanguage()
{
    language.chooseLanguage(registry);
    fillLanguageMenu(*resource.LangChoices);
    if (pages)
        for (TMDIChild* page : pages->windows())
            page->windowMenus().buildLanguageMenu();
}

void TMainForm::fillLanguageMenu(QMenu& menu)
{
    // The item being clicked may be among the old ones: they go once its click is handled.
    emptyMenu(menu);
    // With one language there is nothing to choose, so the menu disappears; it comes back when a
    // second one is found.
    menu.menuAction()->setVisible(language.languageNames.size() >= 2);
    if (language.languageNames.size() < 2)
        return;
    for (const std::string& name : language.languageNames) {
        QAction* item = menu.addAction(QString::fromStdString(codepage::toUtf8(name)));
        item->setCheckable(true);
        item->setChecked(name == language.selectedLanguage);
        connect(item, &QAction::triggered, this, [this, item] { LanguageSelection(item); });
    }
}

// Puts the texts of the chosen language into the windows, then the font and direction, then the
// lists that the inspector, test list and output window build from those texts. If loading fails,
// the texts shown before stay.
void TMainForm::loadLanguage()
{
    const auto lines = language.loadLanguage(platform::programFolder());
    if (!lines)
        return;
    for (const languagefile::ComponentLine& line : *lines)
        languagewindows::setComponentText(this, forms, line);
    languagefont::applyFontAndDirection(language.languageFontName, language.languageFontSize, language.direction);
    inspectorWindow->fillInspectorLists();
    if (testList)
        testList->languageChanged();
    if (outputOptions)
        outputOptions->applyOutputLanguage();
    if (auto* characters = qobject_cast<TCharacter*>(forms.Character))
        characters->setCharacterCharset(language.languageCharset);
    // The command for custom objects exists only by configuration: no label in it hides the
    // command, and a label is shown as it stands, whatever the language.
    const std::string customLabel = getTag(configText(), "CustomMenuLabel");
    QAction* custom = resource.action("CreateCustomA");
    custom->setVisible(!customLabel.empty());
    if (!customLabel.empty())
        custom->setText(QString::fromStdString(codepage::toUtf8(customLabel)));
}

void TMainForm::LanguageSelection(QAction* item)
{
    // The name is copied out first, because chooseLanguage refills the menu this item belongs to.
    // The choice is stored in the registry before that call, which reads it from there.
    const std::string chosen = codepage::fromUtf8(item->text().toStdString());
    languagechoice::storeChoice(registry, chosen);
    language.selectedLanguage = chosen;
    chooseLanguage();
    loadLanguage();
    // loadLanguage reaches the main window's own forms; the open page windows have to be gone
    // through separately.
    for (TMDIChild* page : pages->windows())
        applyLanguageToForm(page);
    for (const languagefile::ComponentLine& row : language.componentTable)
        languagewindows::setComponentText(this, forms, row);
    // The pages' own texts (text list entries, captions of their objects) come from the
    // language as well.
    for (TMDIChild* page : pages->windows())
        page->refreshPageView();
}

void TMainForm::applyLanguageToForm(QWidget* form)
{
    languagewindows::applyLanguageToForm(form, language.componentTable);
}

// --- Opening documents ---

void TMainForm::openPageFile(const std::string& path, bool asTemplate)
{
    pages->openPageFile(path, asTemplate);
}

// Takes up to 20 paths off the front of the stored text; a piece shorter than three characters
// marks the end. A missing file is skipped without a message but uses up its turn. The bar
// advances by 9 pixels a turn: the first page gives 220, the third 238, and from the fourth on it
// stands at its limit of 240.
void TMainForm::reopenLastPages(const std::string& lastQFiles)
{
    std::string rest = lastQFiles;
    for (int i = 0; i < 20; ++i) {
        const std::string path = cutTag(rest, "f");
        if (path.size() < 3)
            break;
        if (!paths::isExistingFile(path))
            continue;
        if (aboutBox)
            aboutBox->setSplashProgress(220 + 9 * i);
        openPageFile(path, false);
    }
}

void TMainForm::writeRecentFiles()
{
    editorsettings::writeRecentFiles(registry, recentPages, recentLists);
}

void TMainForm::FileNew1Execute()
{
    // Lets the new page come up in the state of the one being worked on, for example in preview;
    // with no active page the earlier value stays.
    if (const TMDIChild* active = pages->activePage())
        nextPageState = active->pageState();
    templateDialog->loadTemplates(platform::programFolder(), messageText(290));
    modalDialogs().showModal(*templateDialog);
    const std::string& choice = templateDialog->templateChoice;
    if (choice == TTemplateDialog::cancelled)
        return;
    // Text 290 is also the entry passed to the dialog as the choice without a template, so picking
    // it counts the same as picking nothing: a blank page.
    if (choice.empty() || choice == messageText(290)) {
        pages->openNewPage();
        return;
    }
    const std::string path = paths::join(paths::join(platform::programFolder(), "Templates"), choice + ".ovq");
    // A template that vanished while the dialog was open is ignored. Opened as a template, the
    // file serves as the pattern for a new page.
    if (paths::isExistingFile(path))
        openPageFile(path, true);
}

void TMainForm::FileOpen1Execute()
{
    auto* dialog = findChild<DialogComponent*>(QStringLiteral("OpenDialog"));
    dialog->multiSelect = true;
    dialog->initialDir = QString::fromStdString(codepage::toUtf8(lastFolders.page));
    dialog->fileName.clear();
    dialog->fileNames.clear();
    if (!dialog->execute(this))
        return;
    std::vector<std::string> files;
    for (const QString& file : dialog->fileNames)
        files.push_back(codepage::fromUtf8(file.toStdString()));
    // The dialog may fill just the single name; the list then gets that one, so front() below has
    // an element.
    if (files.empty())
        files.push_back(codepage::fromUtf8(dialog->fileName.toStdString()));
    lastFolders.page = paths::folderOf(files.front());
    for (const std::string& file : files) {
        // The extension decides where a file goes; others are ignored. List files need the test
        // list and are passed over without it. The page state is taken anew for each page, as the
        // one opened before may be active by now.
        const std::string extension = codepage::lowerCase(paths::extension(file));
        if (extension == ".ovq") {
            if (const TMDIChild* active = pages->activePage())
                nextPageState = active->pageState();
            openPageFile(file, false);
        } else if (extension == ".ovl" && testList) {
            testList->openTestList(file, "x");
        } else if (extension == ".ovs" && testList) {
            testList->convertLegacySet(file);
            if (forms.Test)
                showOnTop(*forms.Test);
        }
    }
}

void TMainForm::FileReopenCall(int slot)
{
    // A copy, not a reference: the recent slots can be reordered when a page is added, and the
    // path must stay the same throughout the opening. The slot must be a valid index, as the menu
    // entries supply it.
    const std::string path = recentPages[static_cast<std::size_t>(slot)];
    if (!paths::isExistingFile(path)) {
        messageBoxes().showMessageBox(messageText(74), MessageBoxes::modeOk, 1);
        return;
    }
    if (const TMDIChild* active = pages->activePage())
        nextPageState = active->pageState();
    openPageFile(path, false);
}

void TMainForm::ListReopenCall(int slot)
{
    if (testList)
        testList->openTestList(recentLists[static_cast<std::size_t>(slot)], "x");
}

// Other extensions are not entered, but the menus are rebuilt and the lists written in any case.
// The registry is thus up to date even if the editor doesn't close normally.
void TMainForm::addRecentPage(const std::string& path)
{
    if (codepage::lowerCase(paths::extension(path)) == ".ovq")
        recentlist::addInFront(recentPages, path);
    rebuildReopenMenu();
    writeRecentFiles();
}

// The page windows have a Reopen menu of their own, so a change has to be carried to each of them.
void TMainForm::rebuildReopenMenu()
{
    fillReopenMenu(*resource.Reopen);
    if (pages)
        for (TMDIChild* page : pages->windows())
            page->windowMenus().refreshReopenMenuAndCaption();
}

void TMainForm::fillReopenMenu(QMenu& menu)
{
    emptyMenu(menu);
    // One piece of code for both lists, whose arrays differ in length; the member function passed
    // in decides what a click opens.
    const auto addItems = [this, &menu](const auto& cells, void (TMainForm::*open)(int)) {
        for (const recentfiles::Entry& entry : recentfiles::menuEntries(cells.data(), cells.size(), showFullPathNames)) {
            QAction* item = menu.addAction(QString::fromStdString(codepage::toUtf8(entry.caption)));
            item->setData(entry.slot);
            // The slot is captured, not the position in the menu, since the two differ once a slot
            // is skipped: with slot 0 empty, the first item opens slot 1.
            connect(item, &QAction::triggered, this, [this, open, slot = entry.slot] { (this->*open)(slot); });
        }
    };
    addItems(recentPages, &TMainForm::FileReopenCall);
    menu.addSeparator();
    addItems(recentLists, &TMainForm::ListReopenCall);
}

// --- What the page objects and the page windows use of the main window ---

std::string TMainForm::hintText(int n) const
{
    // A number below zero or past the end of the list gives an empty hint instead of reading
    // outside it; with 100 hints, 100 is already too large.
    return n >= 0 && static_cast<std::size_t>(n) < language.hintText.size() ? language.hintText[static_cast<std::size_t>(n)]
                                                                             : std::string();
}

// Collects what the hints can draw on at this moment. Parts without a window or an active page
// behind them stay empty, and it is called anew when hints need it, so nothing here is remembered.
HintSources TMainForm::hintSources() const
{
    HintSources sources{[this](int n) { return hintText(n); }, {}, {}, {}, messageText(310)};
    if (inspectorWindow)
        sources.shown = inspectorWindow->panelTexts();
    if (testList)
        sources.listSettings = testList->currentListSettings();
    if (const TMDIChild* page = pages ? pages->activePage() : nullptr)
        sources.pageSettings = page->document().settings;
    return sources;
}

void TMainForm::addQuestionFile(const std::string& path)
{
    if (testList)
        testList->addQuestionFile(path);
}

PageWindow* TMainForm::activePageWindow()
{
    TMDIChild* page = pages ? pages->activePage() : nullptr;
    return page ? &page->page() : nullptr;
}

void TMainForm::showLanguageMessage(int n)
{
    messageBoxes().showMessageBox(messageText(n), MessageBoxes::modeOk, 1);
}

int TMainForm::showMessageBox(const std::string& text, int mode, int defaultButton)
{
    return messageBoxes().showMessageBox(text, mode, defaultButton);
}

void TMainForm::setMessageHelpTopic(int topic)
{
    ovDlg->helpTopic = topic;
}

// Asks only if no remembered password opens the page. An entry confirmed in the dialog is
// remembered for this page's stored value, so the next opening goes through without the question;
// leaving the dialog any other way refuses the page.
bool TMainForm::confirmPagePassword(const std::string& stored, const std::string& pageName)
{
    if (passwordRemembered(stored))
        return true;
    if (passwordWindow->askPagePassword(stored, pageName) != TovPWord::mrOk)
        return false;
    storedPasswords.rememberOpening(stored, passwordWindow->enteredPassword());
    return true;
}

std::string TMainForm::pagePasswordValue(const std::string& password)
{
    // Remembered at once, so that the author isn't asked for a password set in this very run.
    storedPasswords.remember(password);
    return storedPasswords.pageValue(password);
}

std::optional<questionpage::PageSize> TMainForm::pageSizeEntry(int n) const
{
    return inspectorWindow->pageSize(n);
}

void TMainForm::setFeedbackListRow(int row, const std::string& id, const std::string& name, const std::string& mark)
{
    inspectorWindow->setFeedbackListRow(row, id, name, mark);
}

void TMainForm::showMarkingReport(const std::string& report)
{
    inspectorWindow->setResultsText(report);
}

// Replaces the text of a known style or adds a new one. Names and texts are parallel lists and
// must grow together. With 50 names present, a new style is not added to them, though the master
// text is still brought up to date if the name matches.
void TMainForm::styleSaved(const std::string& styleName, const std::string& pageText)
{
    auto named = std::find(styles.names.begin(), styles.names.end(), styleName);
    if (named != styles.names.end()) {
        styles.texts[static_cast<std::size_t>(named - styles.names.begin())] = pageText;
    } else if (styles.names.size() < 50) {
        styles.names.push_back(styleName);
        styles.texts.push_back(pageText);
    }
    if (styles.masterName == styleName)
        styles.masterText = pageText;
    // The inspector's lists and the menu are both built from the names, so both are refreshed
    // after the change.
    if (inspectorWindow)
        inspectorWindow->fillStyleLists();
    buildTestStylesMenu();
}

void TMainForm::pageWindowClosed(TMDIChild& page)
{
    inspectorWindow->pageWindowClosed(&page.page());
    // The closing window is still counted here, so a count of 1 means that it is the last. The
    // tools for objects are then switched off, while the find tools are switched on again in case
    // that page was in preview.
    if (pages->count() < 2) {
        resource.Create1->setEnabled(false);
        disableObjectTools();
        enableFindTools(true);
    }
}

void TMainForm::takeInOpenEdits(TMDIChild& page)
{
    inspectorWindow->takeInOpenEdits(&page.page());
}

std::vector<TMDIChild*> TMainForm::openPageWindows() const
{
    // Without page windows the list is empty, so callers can loop over it without a check of their
    // own.
    return pages ? pages->windows() : std::vector<TMDIChild*>();
}
