/*
 * Builds the main window's menus, tool bars, shared commands and file dialogs from tables of
 * names, and hands back a struct of pointers to the main parts. MainFormResource::build runs a
 * short-lived Builder, which first fills the action list, then makes the menus, which look their
 * commands up in that list by name, and last the tool bars. The object names are the keys by which
 * parts are found again. Qt parents under the window own the widgets and actions, so the struct
 * owns nothing and its pointers hold only while the window lives.
 */
#include "mainformresource.h"

#include "boundmenuitem.h"
#include "dialogcomponent.h"

#include <QFontDatabase>
#include <QKeySequence>

namespace {

// Each row becomes one QAction whose object name and first text are both name. The menu code asks
// for actions by these strings, so a name changed here must change there too.
struct ActionSpec {
    const char* name;
    const char* shortcut; // "" for none
};

// The action list: every command the menus, tool bars and shortcuts share.
const ActionSpec actionSpecs[] = {
    {"FileNew1", "Ctrl+N"},          {"FileOpen1", "Ctrl+O"},         {"FileClose1", ""},
    {"FileSave1", ""},               {"FileSaveAs1", ""},             {"SaveAllA", "Shift+Ctrl+A"},
    {"FileExit1", ""},               {"EditCut1", ""},                {"EditCopy1", ""},
    {"EditPaste1", "Ctrl+V"},        {"StndPaste", ""},               {"PackageA", ""},
    {"UnZipA", ""},                  {"PProtectA", ""},               {"PRemoveA", ""},
    {"PProtectAllOpenA", ""},        {"PRemoveAllOpenA", ""},         {"CreateBankA", ""},
    {"CreateWebPagesA", ""},         {"CreateActWebPagesA", ""},      {"CreateScorm12", ""},
    {"CreateServerPack", ""},        {"CreateCustomA", ""},           {"CreateExeTest", ""},
    {"CourseBuildWebSimpleA", ""},   {"CourseBuildExamSimpleA", ""},  {"CourseBuildWebQuestionA", ""},
    {"CourseBuildExamQuestionA", ""}, {"ExportXML", ""},              {"ExportQAsText", ""},
    {"MAlignLeft", "F5"},            {"MAlignTop", "F7"},             {"MAlignRight", "F6"},
    {"MAlignBottom", "F8"},          {"MAlignCentre", ""},            {"MAlignMiddle", ""},
    {"MDistHoz", "F9"},              {"MDistVert", "F11"},            {"MDistHozSpace", "F10"},
    {"MDistVertSpace", "F12"},       {"ShowCharacterA", ""},          {"SimpleEditorShow", ""},
    {"ShowColourWin", ""},           {"ShowTestInspector", "Ctrl+I"}, {"ShowAllToolbars", ""},
    {"PrefA", ""},                   {"SpellAct", ""},                {"FindCallMI", "Ctrl+F"},
    {"FindReplaceMI", "Ctrl+R"},     {"FindNextMI", "F3"},            {"CaptureMI", ""},
    {"SwGrid", "Ctrl+Alt+S"},        {"Snap", "Ctrl+Alt+D"},          {"VideoCreate", "Ctrl+6"},
    {"DragCreate", "Ctrl+7"},        {"HelpAbout1", ""},              {"Help", "F1"},
    {"TutorialA", ""},               {"DisplayOrvandelWebSite", ""},  {"DisplayOrvandelSupport", ""},
    {"DisplayOrvandelFeedback", ""}, {"DisplayOrvandelDownloads", ""}, {"DisplayOrvandelExamples", ""},
    {"DisplayOrvandelHowTos", ""},
};

// Each row fills either shortcut or action, not both, and buildMenus tests action first: TextArea1
// becomes a plain item with Ctrl+1, Video2 an item bound to VideoCreate with no key of its own.
struct CreationItem {
    const char* name;
    const char* shortcut; // "" where the action gives it
    const char* action;   // the action the item carries out; "" for an item of its own
};

// The Create menu: the nine creation commands, Ctrl+1 to Ctrl+9; video and drag item come
// through their actions, which keep Ctrl+6 and Ctrl+7 while the menu is shut.
const CreationItem creationItems[] = {
    {"TextArea1", "Ctrl+1", ""},      {"CreateShape1", "Ctrl+2", ""}, {"CreatePicture1", "Ctrl+3", ""},
    {"Field1", "Ctrl+4", ""},         {"CreateButton1", "Ctrl+5", ""}, {"Video2", "", "VideoCreate"},
    {"DragCreate1", "", "DragCreate"}, {"MenuMI", "Ctrl+8", ""},       {"Feedback1", "Ctrl+9", ""},
};

// Keeps the half-filled resource between steps. The helpers that look up actions read it, so they
// work only once build has filled ActionList1.
class Builder {
public:
    explicit Builder(QMainWindow& window) : window(window) {}

    // The parent's type decides the place: a QMenuBar gets a top-level menu, a QMenu gets a
    // submenu at its current end. Under another kind of parent the menu is made but attached
    // nowhere.
    QMenu* menu(QWidget* parent, const char* name)
    {
        auto* made = new QMenu(QString::fromLatin1(name), parent);
        made->setObjectName(QString::fromLatin1(name));
        if (auto* bar = qobject_cast<QMenuBar*>(parent))
            bar->addMenu(made);
        else if (auto* above = qobject_cast<QMenu*>(parent))
            above->addMenu(made);
        return made;
    }

    // A menu item of its own name that carries out an action and shows what the action shows.
    void item(QMenu* in, const char* name, QAction* action) { addBoundItem(in, name, action); }

    // A menu item of its own, with no action behind it.
    QAction* plainItem(QMenu* in, const char* name)
    {
        // The item is a child of its menu and not of ActionList1, so MainFormResource::action does
        // not find it.
        auto* made = new QAction(QString::fromLatin1(name), in);
        made->setObjectName(QString::fromLatin1(name));
        in->addAction(made);
        return made;
    }

    // Puts the shared action itself into the menu, so a change of its text, check mark or enabled
    // state shows there directly. Each name must stand in actionSpecs, where the lookup finds it.
    void actions(QMenu* in, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            in->addAction(resource.action(name));
    }

    // The button gets neither an action nor a click handler here; the caller keeps the pointer for
    // that.
    QToolButton* speedButton(QToolBar* bar, const char* name)
    {
        auto* button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromLatin1(name));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bar->addWidget(button);
        return button;
    }

    // Bars join the top area in call order. The object name is also what QMainWindow::saveState
    // and restoreState know a bar by.
    QToolBar* toolBar(const char* name)
    {
        auto* bar = new QToolBar(&window);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setWindowTitle(QString::fromLatin1(name));
        window.addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    }

    // The order of steps matters: buildMenus needs both the filled action list and MainMenu1. Run
    // it once per window, as another run would make a second set of components with the same
    // names.
    MainFormResource build()
    {
        resource.ClientArea = new QMdiArea(&window);
        resource.ClientArea->setObjectName(QStringLiteral("ClientArea"));
        window.setCentralWidget(resource.ClientArea);

        // A bare QObject is enough for a list: as parent it owns the actions, and it limits the
        // search in MainFormResource::action to them, so a menu item elsewhere in the window
        // cannot be returned by mistake.
        resource.ActionList1 = new QObject(&window);
        resource.ActionList1->setObjectName(QStringLiteral("ActionList1"));
        for (const ActionSpec& spec : actionSpecs) {
            auto* action = new QAction(QString::fromLatin1(spec.name), resource.ActionList1);
            action->setObjectName(QString::fromLatin1(spec.name));
            // An empty string starts with its terminating zero, so FileClose1 gets no shortcut
            // while FileNew1 gets Ctrl+N.
            if (*spec.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(spec.shortcut)));
            // Qt fires an action's shortcut only when the action belongs to a widget. Adding it to
            // the window makes the key work for commands that stand in no menu, or in a menu only
            // through a separately named item.
            window.addAction(action);
        }
        // Only these two commands are switches; without this they would trigger but hold no on or
        // off state.
        for (const char* checkable : {"SwGrid", "Snap"})
            resource.action(checkable)->setCheckable(true);

        resource.MainMenu1 = new QMenuBar(&window);
        resource.MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
        window.setMenuBar(resource.MainMenu1);
        buildMenus();
        buildToolBars();

        // The pointers are not kept in the resource. The exports find SaveXMLDialog and
        // SaveTextDialog by these names among the main form's children, so the window has to be
        // their parent.
        for (const auto& [name, kind] : {std::pair{"OpenDialog", DialogComponent::Kind::Open},
                                         std::pair{"SaveXMLDialog", DialogComponent::Kind::Save},
                                         std::pair{"SaveTextDialog", DialogComponent::Kind::Save},
                                         std::pair{"OpenZipDialog", DialogComponent::Kind::Open}})
            new DialogComponent(kind, QString::fromLatin1(name), &window);
        return resource;
    }

private:
    // Call order is the order on screen, left to right in the bar and top to bottom in a menu. An
    // entry comes from item when a shared action needs a menu name of its own, from actions when
    // it goes in as it is, and from plainItem when no shared action stands behind it.
    void buildMenus()
    {
        QMenuBar* bar = resource.MainMenu1;
        QMenu* file = menu(bar, "File1");
        item(file, "FileNewItem", resource.action("FileNew1"));
        plainItem(file, "NewTest1");
        item(file, "Open1", resource.action("FileOpen1"));
        // Left empty here; the kept pointer lets entries be added later.
        resource.Reopen = menu(file, "Reopen");
        file->addSeparator();
        item(file, "Close1", resource.action("FileClose1"));
        item(file, "Save1", resource.action("FileSave1"));
        item(file, "SaveAs1", resource.action("FileSaveAs1"));
        item(file, "SaveAll1", resource.action("SaveAllA"));
        file->addSeparator();
        // The call to menu returns the new submenu, so it is attached to File1 and filled in one
        // step.
        actions(menu(file, "ZipMI"), {"PackageA", "UnZipA"});
        actions(menu(file, "SecurityMI"), {"PProtectA", "PRemoveA", "PProtectAllOpenA", "PRemoveAllOpenA"});
        file->addSeparator();
        actions(file, {"CreateBankA", "CreateWebPagesA", "CreateServerPack", "CreateExeTest", "CreateCustomA"});
        actions(menu(file, "BuildCourseMI"), {"CourseBuildWebSimpleA", "CourseBuildExamSimpleA",
                                              "CourseBuildWebQuestionA", "CourseBuildExamQuestionA"});
        QMenu* exports = menu(file, "ExprtMI");
        actions(exports, {"CreateScorm12", "CreateActWebPagesA"});
        item(exports, "ExportQXMLMI", resource.action("ExportXML"));
        item(exports, "ExportQTextMI", resource.action("ExportQAsText"));
        plainItem(exports, "ExWebPgMI");
        file->addSeparator();
        plainItem(file, "PageSetup1");
        plainItem(file, "Print1");
        plainItem(file, "PrintAllMI");
        file->addSeparator();
        item(file, "Exit1", resource.action("FileExit1"));

        QMenu* edit = menu(bar, "Edit1");
        actions(edit, {"EditCut1", "EditCopy1", "EditPaste1"});
        edit->addSeparator();
        actions(edit, {"FindCallMI", "FindReplaceMI", "FindNextMI", "SpellAct"});

        resource.Create1 = menu(bar, "Create1");
        for (const CreationItem& row : creationItems) {
            // A bound row sets no shortcut: if Video2 also held Ctrl+6, Qt would see the key as
            // ambiguous with VideoCreate and trigger neither.
            if (*row.action)
                item(resource.Create1, row.name, resource.action(row.action));
            else
                plainItem(resource.Create1, row.name)->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        }
        resource.Control1 = menu(bar, "Control1");
        // Starts empty; TMainForm::buildTestStylesMenu empties and refills it with one checkable
        // item per named style.
        resource.TestStylesM = menu(bar, "TestStylesM");
        menu(bar, "WindowMI");
        resource.ObjectsMIMain = menu(bar, "ObjectsMIMain");
        actions(resource.ObjectsMIMain, {"MAlignLeft", "MAlignTop", "MAlignRight", "MAlignBottom", "MAlignCentre",
                                         "MAlignMiddle", "MDistHoz", "MDistVert", "MDistHozSpace", "MDistVertSpace"});
        // A disabled menu stays visible in the bar but cannot be opened until it is enabled
        // through the pointer kept in the resource.
        for (QMenu* startsDisabled : {resource.Create1, resource.Control1, resource.ObjectsMIMain})
            startsDisabled->setEnabled(false);

        QMenu* view = menu(bar, "View1");
        plainItem(view, "History1");
        actions(view, {"ShowTestInspector", "SimpleEditorShow", "ShowColourWin", "ShowCharacterA", "CaptureMI"});
        view->addSeparator();
        actions(view, {"PrefA", "ShowAllToolbars"});
        resource.LangChoices = menu(view, "LangChoices");
        // The menuAction is the submenu's entry in View1, so hiding it removes the entry while
        // LangChoices itself can still be filled.
        resource.LangChoices->menuAction()->setVisible(false);
        view->addSeparator();
        actions(view, {"SwGrid", "Snap"});

        QMenu* help = menu(bar, "Help1");
        actions(help, {"HelpAbout1", "Help", "TutorialA"});
        help->addSeparator();
        actions(help, {"DisplayOrvandelWebSite", "DisplayOrvandelSupport", "DisplayOrvandelFeedback",
                       "DisplayOrvandelDownloads", "DisplayOrvandelExamples", "DisplayOrvandelHowTos"});
    }

    // The vectors take the buttons in the order of the name lists, so a button's index is its
    // place on the bar: markingButtons[0] is MarkButton and markingButtons[2] is ResetButton.
    void buildToolBars()
    {
        resource.PMark = toolBar("PMark");
        for (const char* name : {"MarkButton", "CheatButton", "ResetButton"})
            resource.markingButtons.push_back(speedButton(resource.PMark, name));
        resource.Create = toolBar("Create");
        // This order is not that of creationItems: VideoButton has index 3 here, while Video2 is
        // at index 5 there. An index from one must not be used in the other.
        for (const char* name : {"TextAreaButton", "ShapeButton", "PictureButton", "VideoButton", "AnswerFieldButton",
                                 "ButtonButton", "DragButton", "MenuButton", "FeedbackButton"})
            resource.creationButtons.push_back(speedButton(resource.Create, name));
        resource.TextEd = toolBar("TextEd");
        resource.TextEdFont = new QComboBox(resource.TextEd);
        resource.TextEdFont->setObjectName(QStringLiteral("TextEdFont"));
        resource.TextEdFont->addItems(QFontDatabase::families());
        // Adding items to an empty combo box selects the first one; -1 clears that, so no font
        // shows as chosen before one is.
        resource.TextEdFont->setCurrentIndex(-1);
        resource.TextEd->addWidget(resource.TextEdFont);
        resource.TextEdFontSize = new QComboBox(resource.TextEd);
        resource.TextEdFontSize->setObjectName(QStringLiteral("TextEdFontSize"));
        for (const char* size : {"8", "9", "10", "12", "14", "18", "24", "32", "36", "40", "44", "52", "60", "72"})
            resource.TextEdFontSize->addItem(QString::fromLatin1(size));
        // The same reset as for the fonts; without it the box would start at "8".
        resource.TextEdFontSize->setCurrentIndex(-1);
        resource.TextEd->addWidget(resource.TextEdFontSize);
    }

    QMainWindow& window;
    MainFormResource resource;
};

} // namespace

// The match is exact and case-sensitive. The null test lets a default-constructed resource be
// asked before build has run.
QAction* MainFormResource::action(const char* name) const
{
    return ActionList1 ? ActionList1->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

MainFormResource MainFormResource::build(QMainWindow& window)
{
    // The temporary Builder ends with this statement; the result is a copy of its pointers, and
    // the components stay with the window.
    return Builder(window).build();
}
