// The main menu, the tree's two pop-ups and the buttons under the page area, joined to their
// handlers; and GeneralCall, which serves the items without a handler of their own by name.
#include "tmainform.h"

#include "editorprinter.h"
#include "modaldialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <string_view>

namespace {

// Language texts of the web items.
enum WebLinkText {
    // The values are written out because they do not run on: 135 is not among them, and
    // openProjectLink gets exactly the number given here.
    webSiteText = 131,
    supportText = 132,
    downloadsText = 133,
    feedbackText = 134,
    examplesText = 136,
    howTosText = 137,
};

// The name becomes both the caption and the object name. GeneralCall finds its command by the
// object name, so an item wired to it must be spelt here exactly as in its table. The menu is the
// item's parent and deletes it. Without a shortcut argument the empty key sequence leaves the item
// with no key.
QAction* addItem(QMenu* menu, const char* name, QKeySequence shortcut = {})
{
    auto* item = new QAction(QString::fromLatin1(name), menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    menu->addAction(item);
    return item;
}

// A sub-menu shows in its parent through its menuAction, a separate object, so the name is set on
// both and a search for either kind of object finds it.
QMenu* addSubMenu(QMenu* menu, const char* name)
{
    auto* sub = new QMenu(QString::fromLatin1(name), menu);
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->addMenu(sub);
    return sub;
}

// The standard edit commands on the focused text control.
void editFocused(std::string_view command)
{
    // With no focused widget this is null; the casts below then give null too, and the command
    // does nothing.
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        // The commands are the object names of the Edit items. Select all has no test of its own:
        // any name not listed ends there, here and in the slot choice below, so a new edit item
        // needs its own branch in both places.
        if (command == "DeleteMI")
            line->del();
        else if (command == "CutMI")
            line->cut();
        else if (command == "CopyMI")
            line->copy();
        else if (command == "PasteMI")
            line->paste();
        else
            line->selectAll();
        return;
    }
    auto* text = qobject_cast<QTextEdit*>(focused);
    auto* plain = qobject_cast<QPlainTextEdit*>(focused);
    if (!text && !plain)
        return;
    // Neither text control has a slot for deleting the selection, so it goes through a cursor. An
    // edit made through a cursor ignores the control's read-only state, which is why that is asked
    // first. With nothing selected nothing is removed, whereas del() on a line edit then takes the
    // character to the right.
    if (command == "DeleteMI") {
        const bool readOnly = text ? text->isReadOnly() : plain->isReadOnly();
        QTextCursor cursor = text ? text->textCursor() : plain->textCursor();
        if (!readOnly) {
            // textCursor() gave a copy, so the cursor is set back on the control after the
            // removal.
            cursor.removeSelectedText();
            text ? text->setTextCursor(cursor) : plain->setTextCursor(cursor);
        }
        return;
    }
    // QTextEdit and QPlainTextEdit share no base class with these slots, but both name them alike,
    // so one call by name serves either.
    const char* slot = command == "CutMI" ? "cut" : command == "CopyMI" ? "copy" : command == "PasteMI" ? "paste" : "selectAll";
    QMetaObject::invokeMethod(focused, slot);
}

} // namespace

// Appends to menus and connects items and buttons that must already exist. It is meant for a
// single run: a second one would add each item again and connect the existing ones twice, so that
// one click ran its command twice.
void TMainForm::buildMenus()
{
    // The three helpers differ in what the receiver learns. GeneralCall and CreateCall are passed
    // the clicked object, since one function serves several items; the handlers connected directly
    // take no argument. The form is the context of each connection, so none outlives it.
    const auto general = [this](QAction* item) { connect(item, &QAction::triggered, this, [this, item] { GeneralCall(item); }); };
    const auto handler = [this](QAction* item, void (TMainForm::*call)()) { connect(item, &QAction::triggered, this, call); };
    const auto output = [this](QAction* item) { connect(item, &QAction::triggered, this, [this, item] { CreateCall(item); }); };

    // File
    general(addItem(File, "NewFileM", QKeySequence(Qt::CTRL | Qt::Key_N)));
    handler(addItem(File, "Open", QKeySequence(Qt::CTRL | Qt::Key_O)), &TMainForm::FileOpen1Execute);
    // Kept in a member because buildReopenMenu empties and refills this sub-menu whenever the
    // recent sets change.
    Reopen = addSubMenu(File, "Reopen");
    general(addItem(File, "CloseMenu", QKeySequence(Qt::CTRL | Qt::Key_W)));
    File->addSeparator();
    for (const char* name : {"CreateWebPagesMI", "CreateBrastelPackMI", "CreateBankMI", "CreateAppMI", "CreateScorm12MI",
                             "CreatePackageMI"})
        output(addItem(File, name));
    QMenu* course = addSubMenu(File, "BuildCourseMI");
    general(addItem(course, "BuildCourseWebMI"));
    general(addItem(course, "BuildCourseExamMI"));
    File->addSeparator();
    handler(addItem(File, "UnZipMI"), &TMainForm::UnZipFile);
    File->addSeparator();
    general(addItem(File, "PrintSetup1"));
    handler(addItem(File, "Print1", QKeySequence(Qt::CTRL | Qt::Key_P)), &TMainForm::PrintList);
    File->addSeparator();
    general(addItem(File, "FileExit1"));

    // Edit
    const struct {
        const char* name;
        QKeySequence shortcut;
    } editItems[] = {{"DeleteMI", {}},
                     {"CutMI", QKeySequence(Qt::CTRL | Qt::Key_X)},
                     {"CopyMI", QKeySequence(Qt::CTRL | Qt::Key_C)},
                     {"PasteMI", QKeySequence(Qt::CTRL | Qt::Key_V)},
                     {"SelectAllMI", QKeySequence(Qt::CTRL | Qt::Key_A)}};
    for (const auto& entry : editItems) {
        QAction* item = addItem(EditMI, entry.name, entry.shortcut);
        // The text controls take these keys themselves; the items serve the mouse.
        item->setShortcutContext(Qt::WidgetShortcut);
        // Only the pointer to the name is captured. It points to a string literal, which lasts as
        // long as the program, while editItems is gone when buildMenus returns.
        connect(item, &QAction::triggered, this, [name = entry.name] { editFocused(name); });
    }
    EditMI->addSeparator();
    handler(addItem(EditMI, "FindCallMI", QKeySequence(Qt::CTRL | Qt::Key_F)), &TMainForm::FindCall);
    handler(addItem(EditMI, "FindNextMI", QKeySequence(Qt::Key_F3)), &TMainForm::FindNextCall);
    handler(addItem(EditMI, "FindReplaceMI", QKeySequence(Qt::CTRL | Qt::Key_R)), &TMainForm::FindReplaceCall);
    handler(addItem(EditMI, "SpellActMI", QKeySequence(Qt::Key_F7)), &TMainForm::SpellActExecute);

    // Questions
    handler(addItem(QuestionsMI, "NewQMI"), &TMainForm::NewQMICall);
    handler(addItem(QuestionsMI, "AddQuestion"), &TMainForm::AddQuestionCall);
    handler(addItem(QuestionsMI, "PreviewQMI"), &TMainForm::PreviewQuestion);
    handler(addItem(QuestionsMI, "OpenQMI"), &TMainForm::OpenQuestionInEditor);
    handler(addItem(QuestionsMI, "DeleteQMI"), &TMainForm::DeleteQuestion);

    // Options: the tool windows.
    for (QAction* item : {SimpleEditorMI, CharacterMI, PreferencesMI})
        general(item);

    // Help: About, Help and the tutorial stand first, the web pages after them.
    general(HelpAbout1);
    general(TutorialMI);
    // Made by hand because addItem can only append, and this item has to go in front of
    // TutorialMI, which is already in the menu.
    auto* help = new QAction(QStringLiteral("Help1"), Help);
    help->setObjectName(QStringLiteral("Help1"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    Help->insertAction(TutorialMI, help);
    handler(help, &TMainForm::HelpExecute);
    Help->addSeparator();
    for (const char* name : {"DisplayOrvandelWebSite", "DisplayOrvandelHelpAndSupportWebPages", "DisplayOrvandelHowTos",
                             "DisplayOrvandelExamples", "DisplayOrvandelDownloadWebPage", "DisplayOrvandelFeedbackForm"})
        general(addItem(Help, name));

    // The tree's pop-ups.
    handler(addItem(ListPopUp, "LstPreviewMI"), &TMainForm::PreviewQuestion);
    // The pop-up items share the handlers of the Questions menu but carry names of their own, so
    // the two items for one command can be told apart by object name.
    handler(addItem(ListPopUp, "LstOpenInEditorMI"), &TMainForm::OpenQuestionInEditor);
    handler(addItem(ListPopUp, "LstDeleteMI"), &TMainForm::DeleteQuestion);
    handler(addItem(ListParentPopup, "LstNewQMI"), &TMainForm::NewQMICall);
    handler(addItem(ListParentPopup, "LstAddQMI"), &TMainForm::AddQuestionCall);
    output(addItem(ListParentPopup, "LstCreateMI"));
    output(addItem(ListParentPopup, "LstCreateZipMI"));
    handler(addItem(ListParentPopup, "LstPrintMI"), &TMainForm::PrintList);
    general(addItem(ListParentPopup, "LstCloseMI"));

    // The buttons under the page area.
    for (QPushButton* button : {ExportAppBtn, ExportWebPagesBtn, ExportBrastelBtn, ExportBankBtn})
        connect(button, &QPushButton::clicked, this, [this, button] { CreateCall(button); });
    connect(PreviewQuestionBtn, &QToolButton::clicked, this, &TMainForm::PreviewQuestion);
}

// Looks the sender's object name up in a table built afresh at each call and runs the matching
// command on this form. The match is exact and takes case into account; a name that is not in the
// table does nothing, without a message. For example, BuildCourseExamMI finds course(102), which
// calls buildCourse(102).
void TMainForm::GeneralCall(QObject* sender)
{
    if (!qobject_cast<QAction*>(sender))
        return;
    using Command = std::function<void(TMainForm&)>;
    // The window is looked up when the command runs, not when the table is built, so a call only
    // asks for the form it is going to show.
    const auto toolWindow = [](const char* formName) {
        return Command([formName](TMainForm& form) { form.showToolWindow(form.forms.form(formName)); });
    };
    const auto link = [](int text) { return Command([text](TMainForm& form) { form.openProjectLink(text); }); };
    const auto course = [](int kind) { return Command([kind](TMainForm& form) { form.buildCourse(kind); }); };
    // The first name that matches, in this order, decides.
    const std::pair<std::string_view, Command> commands[] = {
        {"DisplayOrvandelWebSite", link(webSiteText)},
        {"DisplayOrvandelHelpAndSupportWebPages", link(supportText)},
        {"DisplayOrvandelDownloadWebPage", link(downloadsText)},
        {"DisplayOrvandelFeedbackForm", link(feedbackText)},
        {"DisplayOrvandelExamples", link(examplesText)},
        {"DisplayOrvandelHowTos", link(howTosText)},
        {"NewFileM", [](TMainForm& form) { form.newList(); }},
        {"CloseMenu", [](TMainForm& form) { form.closeList(); }},
        {"LstCloseMI", [](TMainForm& form) { form.closeList(); }},
        {"PrintSetup1",
         [](TMainForm& form) {
             // Set up on the printer that editorPrinter() returns, which is also where PrintList
             // takes its printer from.
             QPageSetupDialog PrinterSetup(&editorPrinter(), &form);
             modalDialogs().showModal(PrinterSetup);
         }},
        {"CharacterMI", toolWindow("Character")},
        {"SimpleEditorMI", toolWindow("Simple")},
        {"PreferencesMI", toolWindow("ovPref")},
        {"BuildCourseWebMI", course(101)},
        {"BuildCourseExamMI", course(102)},
        {"HelpAbout1", [](TMainForm& form) { form.showAboutBox(); }},
        {"TutorialMI", [](TMainForm& form) { form.startTutorial(); }},
        {"FileExit1", [](TMainForm& form) { form.close(); }},
    };
    // Kept in a local string, as the table's names are views and the comparison needs plain
    // characters that last through the loop.
    const std::string name = sender->objectName().toStdString();
    for (const auto& [itemName, command] : commands)
        if (itemName == name) {
            command(*this);
            return;
        }
}
