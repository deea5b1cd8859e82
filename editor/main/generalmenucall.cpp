// The one dispatcher of the main window's commands: every action, speed button, menu item and
// combo box of the main form ends here and runs the command of its name. Commands that need a page
// do nothing without an active page window; a tool window not built yet is passed over.
#include "tmainform.h"

#include "modaldialogs.h"
#include "taboutbox.h"
#include "tmdichild.h"

#include <QComboBox>
#include <QToolButton>

#include <string_view>

namespace {

using Command = void (*)(TMainForm&);

// One row of a command table: runNamed compares name with the sender's object name and calls run
// with the main form. As run is a plain function pointer, a row takes a template instance such as
// align<1> or a lambda without captures, and whatever else the command needs has to come from the
// form.
struct NamedCommand {
    std::string_view name;
    // Called without a null test, so a row can't leave it out.
    Command run;
};

// A command on the active page window, nothing without one.
template <void (TMDIChild::*call)()>
void onActivePage(TMainForm& form)
{
    // The page is looked up when the command runs, not when the control is connected, so the call
    // reaches whichever page window is active at that moment.
    if (TMDIChild* page = form.pageWindows().activePage())
        (page->*call)();
}

// A command on the active page window's preview, nothing without a page window.
template <void (PagePreview::*call)()>
void onActivePreview(TMainForm& form)
{
    if (TMDIChild* page = form.pageWindows().activePage())
        (page->preview().*call)();
}

// The mode goes to alignObjects unchanged. The rows use 1 to 6 for the MAlign names and 7 to 10
// for the MDist names, so "MDistVert" ends as alignObjects(8).
template <int mode>
void align(TMainForm& form)
{
    if (TMDIChild* page = form.pageWindows().activePage())
        page->selection().alignObjects(mode);
}

// Used for kinds 0 to 6. The test list window comes to the front before the output starts, and the
// false limits the output to the current list even when several are open.
template <int kind>
void createOutput(TMainForm& form)
{
    form.toolWindowOnTop("Test");
    if (TestListCalls* lists = form.testListCalls())
        lists->CreateOutput(kind, false);
}

// Unlike createOutput, this doesn't bring the test list window to the front before the job runs.
template <int job>
void courseJob(TMainForm& form)
{
    if (TestListCalls* lists = form.testListCalls())
        lists->RunEngineJob(job);
}

// A row has no field for a number, so the template argument carries it and each link becomes a
// function of its own.
template <int text>
void projectLink(TMainForm& form)
{
    form.openProjectLink(text);
}

template <const char* formName>
void toolWindow(TMainForm& form)
{
    form.toolWindowOnTop(formName);
}

// Named arrays, because a string literal can't be a template argument: toolWindow<"Test"> wouldn't
// compile.
constexpr char characterWindow[] = "Character", pasteboardWindow[] = "Simple", colourWindow[] = "ColourWin",
               testListWindow[] = "Test", spellingWindow[] = "ovSpell", preferencesWindow[] = "ovPref",
               captureWindow[] = "ovCapture";

// Commands of the actions that ActionList1 owns. An action without a row is still connected but
// does nothing when triggered, so renaming an action means changing its row too. The order of the
// rows has no effect while the names differ; of two equal names only the first would run.
const NamedCommand actionCommands[] = {
    {"MAlignLeft", align<1>},
    {"MAlignTop", align<2>},
    {"MAlignRight", align<3>},
    {"MAlignBottom", align<4>},
    {"MAlignCentre", align<5>},
    {"MAlignMiddle", align<6>},
    {"MDistHoz", align<7>},
    {"MDistVert", align<8>},
    {"MDistHozSpace", align<9>},
    {"MDistVertSpace", align<10>},
    {"ShowCharacterA", toolWindow<characterWindow>},
    {"SimpleEditorShow", toolWindow<pasteboardWindow>},
    {"ShowColourWin", toolWindow<colourWindow>},
    {"DisplayOrvandelWebSite", projectLink<70>},
    {"DisplayOrvandelSupport", projectLink<71>},
    {"DisplayOrvandelFeedback", projectLink<72>},
    {"DisplayOrvandelDownloads", projectLink<73>},
    {"DisplayOrvandelExamples", projectLink<516>},
    {"DisplayOrvandelHowTos", projectLink<517>},
    {"Snap", [](TMainForm& form) { form.SnapExecute(); }},
    {"SwGrid", [](TMainForm& form) { form.SwGridExecute(); }},
    {"ShowTestInspector", toolWindow<testListWindow>},
    {"ShowAllToolbars", [](TMainForm& form) { form.showAllTools(); }},
    {"TutorialA", [](TMainForm& form) { form.startTutorial(); }},
    {"UnZipA", [](TMainForm& form) { form.unzipArchive(); }},
    {"CourseBuildWebSimpleA", courseJob<101>},
    {"CourseBuildExamSimpleA", courseJob<102>},
    {"CourseBuildWebQuestionA", courseJob<103>},
    {"CourseBuildExamQuestionA", courseJob<104>},
    {"PProtectA", [](TMainForm& form) { form.protectPages(false); }},
    {"PRemoveA", [](TMainForm& form) { form.removePageProtection(false); }},
    {"PProtectAllOpenA", [](TMainForm& form) { form.protectPages(true); }},
    {"PRemoveAllOpenA", [](TMainForm& form) { form.removePageProtection(true); }},
    {"HelpAbout1", [](TMainForm& form) { modalDialogs().showModal(*form.aboutBox); }},
    {"FileExit1", [](TMainForm& form) { form.close(); }},
    {"CreateBankA", createOutput<0>},
    {"CreateWebPagesA", createOutput<1>},
    {"CreateActWebPagesA", createOutput<2>},
    {"CreateScorm12", createOutput<3>},
    {"CreateServerPack", createOutput<4>},
    {"CreateCustomA", createOutput<5>},
    {"CreateExeTest", createOutput<6>},
    {"PackageA",
     [](TMainForm& form) {
         // Kind 7 goes straight to the list calls, without the toolWindowOnTop step that
         // createOutput takes for the other kinds.
         if (TestListCalls* lists = form.testListCalls())
             lists->CreateOutput(7, false);
     }},
    {"SpellAct", toolWindow<spellingWindow>},
    {"PrefA", toolWindow<preferencesWindow>},
    {"FindNextMI", [](TMainForm& form) { form.findNext(); }},
    {"CaptureMI", toolWindow<captureWindow>},
    {"FindCallMI", [](TMainForm& form) { form.showFindWindow(false); }},
    {"FindReplaceMI", [](TMainForm& form) { form.showFindWindow(true); }},
    {"SaveAllA", [](TMainForm& form) { form.saveAll(); }},
    {"ExportXML", [](TMainForm& form) { form.ConvertQToXML(); }},
    {"ExportQAsText", [](TMainForm& form) { form.ConvertQToText(); }},
    {"VideoCreate", onActivePage<&TMDIChild::CreateNewVideo>},
    {"DragCreate", onActivePage<&TMDIChild::CreateNewDrag>},
    // Actions with handlers of their own, reached through the same table.
    {"FileNew1", [](TMainForm& form) { form.FileNew1Execute(); }},
    {"FileOpen1", [](TMainForm& form) { form.FileOpen1Execute(); }},
    {"Help", [](TMainForm& form) { form.HelpExecute(); }},
    {"EditPaste1", [](TMainForm& form) { form.PasteMainCall(); }},
};

// Serves the creation buttons and the marking buttons alike. "CheatButton" has no row, as
// connectGeneralMenuCall ties its press and release directly to their handlers.
const NamedCommand speedButtonCommands[] = {
    {"MarkButton", onActivePreview<&PagePreview::MarkAnswer>},
    {"ResetButton", onActivePreview<&PagePreview::ResetQuestion>},
    {"TextAreaButton", onActivePage<&TMDIChild::CreateNewTextArea>},
    {"PictureButton", onActivePage<&TMDIChild::CreateNewPicture>},
    {"AnswerFieldButton", onActivePage<&TMDIChild::CreateNewTextField>},
    {"ButtonButton", onActivePage<&TMDIChild::CreateNewButton>},
    {"VideoButton", onActivePage<&TMDIChild::CreateNewVideo>},
    {"DragButton", onActivePage<&TMDIChild::CreateNewDrag>},
    {"MenuButton", onActivePage<&TMDIChild::CreateNewMenu>},
    {"FeedbackButton", onActivePage<&TMDIChild::CreateNewFeedback>},
    {"ShapeButton", onActivePage<&TMDIChild::CreateNewShape>},
};

// The Create menu's items make their object as the speed buttons do (its video and drag items
// carry out the actions VideoCreate and DragCreate); History shows the undo history.
const NamedCommand menuItemCommands[] = {
    {"NewTest1",
     [](TMainForm& form) {
         if (TestListCalls* lists = form.testListCalls())
             lists->NewFile();
     }},
    {"History1", [](TMainForm& form) { form.showHistoryWindow(); }},
    {"TextArea1", onActivePage<&TMDIChild::CreateNewTextArea>},
    {"CreateShape1", onActivePage<&TMDIChild::CreateNewShape>},
    {"CreatePicture1", onActivePage<&TMDIChild::CreateNewPicture>},
    {"Field1", onActivePage<&TMDIChild::CreateNewTextField>},
    {"CreateButton1", onActivePage<&TMDIChild::CreateNewButton>},
    {"MenuMI", onActivePage<&TMDIChild::CreateNewMenu>},
    {"Feedback1", onActivePage<&TMDIChild::CreateNewFeedback>},
};

// The index that the activated signal reports is dropped on the way here, so these handlers have
// to find the new choice through the form.
const NamedCommand comboBoxCommands[] = {
    {"TextEdFont", [](TMainForm& form) { form.TextEdFontChange(); }},
    {"TextEdFontSize", [](TMainForm& form) { form.TextEdFontSizeChange(); }},
};

// Taking the table as a reference to an array lets the compiler deduce count, so tables of
// different lengths need no size argument or end marker. Names are compared exactly, case
// included, and a name without a row runs nothing.
template <std::size_t count>
void runNamed(const NamedCommand (&commands)[count], const QObject& sender, TMainForm& form)
{
    // This copy has to live as long as the view below, which only points into its bytes. A view
    // made directly from toLatin1() would dangle once that statement ended.
    const QByteArray name = sender.objectName().toLatin1();
    const std::string_view wanted(name.constData(), static_cast<std::size_t>(name.size()));
    for (const NamedCommand& command : commands)
        if (command.name == wanted) {
            command.run(form);
            return;
        }
}

} // namespace

// The sender's class, and for an action its parent, selects the table; its object name then
// selects the row. Names therefore need to be unique only within one table. Triggering
// "CreateWebPagesA", for example, leads to actionCommands, then createOutput<1>, then
// CreateOutput(1, false). A sender of any other class is ignored.
void TMainForm::GeneralMenuCall(QObject* sender)
{
    if (!sender)
        return;
    // Actions live in the action list; a menu item is an action of a menu.
    if (auto* action = qobject_cast<QAction*>(sender)) {
        // The parent decides, not the place where the user clicked: an action of the list that is
        // shown in a menu still has the list as its parent and uses actionCommands.
        if (action->parent() == resource.ActionList1)
            runNamed(actionCommands, *sender, *this);
        else
            runNamed(menuItemCommands, *sender, *this);
    } else if (qobject_cast<QToolButton*>(sender)) {
        runNamed(speedButtonCommands, *sender, *this);
    } else if (qobject_cast<QComboBox*>(sender)) {
        runNamed(comboBoxCommands, *sender, *this);
    }
}

// Needs the action list, menus, buttons and boxes to exist already, because only what is found now
// gets connected. It must run once: a second call would add a second set of connections, and each
// click would run its command twice.
void TMainForm::connectGeneralMenuCall()
{
    for (QAction* action : resource.ActionList1->findChildren<QAction*>())
        connect(action, &QAction::triggered, this, [this, action] { GeneralMenuCall(action); });
    // Menus can also show actions owned by ActionList1, which the loop above has connected. The
    // parent test passes over them; without it, such an action would run its command twice per
    // click.
    for (QMenu* menu : resource.MainMenu1->findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (item->parent() == menu)
                connect(item, &QAction::triggered, this, [this, item] { GeneralMenuCall(item); });
    for (QToolButton* button : resource.creationButtons)
        connect(button, &QToolButton::clicked, this, [this, button] { GeneralMenuCall(button); });
    for (QToolButton* button : resource.markingButtons) {
        // A click is reported only after the button is let go, too late for something that lasts
        // while it is held, so this button uses pressed and released instead of GeneralMenuCall.
        if (button->objectName() == QLatin1String("CheatButton")) {
            // The answers show while the button is held down.
            connect(button, &QToolButton::pressed, this, &TMainForm::CheatButtonMouseDown);
            connect(button, &QToolButton::released, this, &TMainForm::CheatButtonMouseUp);
        } else {
            connect(button, &QToolButton::clicked, this, [this, button] { GeneralMenuCall(button); });
        }
    }
    // Qt sends activated only when the user picks an entry, so code that sets a box to match the
    // current text doesn't set off the command.
    for (QComboBox* box : {resource.TextEdFont, resource.TextEdFontSize})
        connect(box, &QComboBox::activated, this, [this, box] { GeneralMenuCall(box); });
}
