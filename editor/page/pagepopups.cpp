// The page window's pop-up menus: the edit commands every one of them ends with, the page's own
// menu WinPop, the answer buttons' mark menus and the menu that puts a text object's text into
// a results text, a drag item's name or another text. An entry that names objects carries their
// kind and name itself, so a caption that reads like another entry's reaches only its own objects.
#include "pagepopups.h"

#include "editormainwindow.h"
#include "emptyvalue.h"
#include "inspector.h"
#include "objectbroadcasts.h"
#include "objecttables.h"
#include "ovtext.h"
#include "pageeditorhost.h"
#include "shownastyped.h"
#include "tableobjects.h"
#include "tagtext.h"
#include "textoperations.h"
#include "toolpage.h"

#include <QAction>
#include <QMenu>

namespace {

constexpr int pageResultsEntry = 38;
constexpr int resultsTextWord = 39;
constexpr int dragNameWord = 66;
constexpr int otherTextWord = 469;
constexpr int saveFirstMessage = 58;
constexpr int linkCreateTestTopic = 1;

// The answer objects whose results text an entry sets, in the menu's order.
struct ResultsTextKind {
    KindIndex kind;
    const char* resultsTag;
};

constexpr ResultsTextKind resultsTextKinds[] = {
    {KindIndex::field, "FieldResultsText"},
    {KindIndex::menu, "MenuResultsText"},
    {KindIndex::button, "buttonResultsText"},
    {KindIndex::drag, "DragResultsText"},
};

// A pop-up menu: it shows no title.
QMenu* namedPopUp(QWidget* owner, const char* name)
{
    auto* menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A submenu of the pop-ups: its name is its title until the language file captions it.
QMenu* namedSubMenu(QWidget* owner, const char* name)
{
    auto* menu = new QMenu(QString::fromLatin1(name), owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The names of the existing objects of the table that have one, in slot order.
std::vector<std::string> offeredNames(const ObjectTable& objects)
{
    std::vector<std::string> names;
    for (const auto& object : objects)
        if (object && object->history.exists && nameOf(*object) != emptyValue)
            names.push_back(nameOf(*object));
    return names;
}

// Every existing object of the table named name takes the value, shown again where selected.
void setPropertyOfNamed(ToolPage& page, ObjectTable& objects, const std::string& name, const std::string& tag,
                        const std::string& value)
{
    for (auto& object : objects) {
        if (!object || !object->history.exists || nameOf(*object) != name)
            continue;
        object->SetProperty(tag, value);
        object->BuildControls(page.pageState(), -1, object->parentControl, "0");
        if (object->selected && inspectorInstalled())
            (inspector().*object->kind().showSettings)(object->props);
    }
}

} // namespace

PagePopUps::PagePopUps(ToolPage& page, ObjectTables& tables, const PageDocument& document, PageEditorHost& host,
                       QWidget& owner, const EditCommands& edits)
    : page(page), tables(tables), document(document), host(host), owner(owner), edits(edits)
{
    WinPop = namedPopUp(&owner, "WinPop");
    AddToTest = WinPop->addAction(QStringLiteral("AddToTest"));
    AddToTest->setObjectName(QStringLiteral("AddToTest"));
    QObject::connect(AddToTest, &QAction::triggered, &owner, [this] { WinPopCall(); });

    SelectButtonMenu = namedPopUp(&owner, "SelectButtonMenu");
    TFButtonMenu = namedPopUp(&owner, "TFButtonMenu");
    const auto markItems = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            QAction* item = menu->addAction(QString::fromLatin1(name));
            item->setObjectName(QString::fromLatin1(name));
            QObject::connect(item, &QAction::triggered, &this->owner, [this, item] { buttonPop(item); });
        }
    };
    markItems(SelectButtonMenu, {"SelectButtonMenuCorrect", "SelectButtonMenuWrong"});
    markItems(TFButtonMenu, {"TFButtonMenuTrue", "TFButtonMenuFalse", "TFButtonMenuNoSelection"});
    TextCopyPopUp = namedPopUp(&owner, "TextCopyPopUp");

    // One submenu of each serves every pop-up, so the language file names it once.
    AlgnM = namedSubMenu(&owner, "AlgnM");
    DistM = namedSubMenu(&owner, "DistM");
    for (const char* name : {"MAlignLeft", "MAlignCentre", "MAlignRight", "MAlignTop", "MAlignMiddle", "MAlignBottom"})
        if (QAction* action = host.mainAction(name))
            AlgnM->addAction(action);
    for (const char* name : {"MDistHoz", "MDistHozSpace", "MDistVert", "MDistVertSpace"})
        if (QAction* action = host.mainAction(name))
            DistM->addAction(action);
    TargetsButtonMenu = namedPopUp(&owner, "TargetsButtonMenu");
    for (QMenu* menu : {WinPop, SelectButtonMenu, TFButtonMenu})
        appendEditCommands(menu);
}

void PagePopUps::appendEditCommands(QMenu* menu)
{
    // The items are the page window's and the main window's own actions: each shortcut exists
    // once, and every menu follows their captions and enabled states.
    menu->addSeparator();
    menu->addAction(edits.cut);
    menu->addAction(edits.copy);
    if (QAction* paste = host.mainAction("EditPaste1"))
        menu->addAction(paste);
    menu->addAction(edits.duplicate);
    menu->addAction(edits.selectAll);
    menu->addSeparator();
    menu->addMenu(AlgnM);
    menu->addMenu(DistM);
    menu->addSeparator();
    if (QAction* help = host.mainAction("Help"))
        menu->addAction(help);
}

void PagePopUps::popUpSelectButtonMenu(const QPoint& screenPoint)
{
    SelectButtonMenu->popup(screenPoint);
}

void PagePopUps::popUpTFButtonMenu(const QPoint& screenPoint)
{
    TFButtonMenu->popup(screenPoint);
}

void PagePopUps::buttonPop(QObject* sender)
{
    if (const auto* item = qobject_cast<QAction*>(sender))
        relayButtonPop(objectsOf(tables, KindIndex::button), item->objectName().toStdString());
}

void PagePopUps::WinPopCall()
{
    const std::string& filePath = document.filePath;
    if (filePath.empty()) {
        host.setMessageHelpTopic(linkCreateTestTopic);
        host.showMessageBox(languageText(saveFirstMessage), 0, 1);
        return;
    }
    host.addQuestionFile(filePath);
}

// --- The text-copy pop-up ---

void PagePopUps::buildTextCopyMenu()
{
    if (copiedText.empty())
        return;
    TextCopyPopUp->clear();
    const auto entry = [this](const std::string& text, std::function<void()> chosen) {
        QObject::connect(TextCopyPopUp->addAction(shownAsTyped(text)), &QAction::triggered, &owner,
                         [this, chosen = std::move(chosen)] { textCopyMenuClick(chosen); });
    };
    entry(languageText(pageResultsEntry), [this] {
        page.changeSetting("ResultsText", copiedText);
        page.showPageSettingsInInspector();
    });
    TextCopyPopUp->addSeparator();
    for (const ResultsTextKind& results : resultsTextKinds)
        for (const std::string& name : offeredNames(tables[results.kind]))
            entry(languageText(resultsTextWord) + " " + name, [this, results, name] {
                setPropertyOfNamed(page, tables[results.kind], name, results.resultsTag, copiedText);
            });
    TextCopyPopUp->addSeparator();
    for (const std::string& name : offeredNames(tables[KindIndex::drag]))
        entry(languageText(dragNameWord) + " " + name,
              [this, name] { setPropertyOfNamed(page, tables[KindIndex::drag], name, "DragName", copiedText); });
    TextCopyPopUp->addSeparator();
    for (const std::string& name : offeredNames(tables[KindIndex::text]))
        entry(languageText(otherTextWord) + " " + name, [this, name] {
            for (auto& object : tables[KindIndex::text])
                if (auto* text = dynamic_cast<ovText*>(object.get()); text && text->history.exists && nameOf(*text) == name)
                    text->takeCopiedText(copiedText);
        });
    appendEditCommands(TextCopyPopUp);
}

void PagePopUps::popUpTextCopyMenu(const QPoint& screenPoint)
{
    TextCopyPopUp->popup(screenPoint);
}

void PagePopUps::textCopyMenuClick(const std::function<void()>& chosen)
{
    copiedText = stripChars(copiedText, "");
    page.broadcastHistoryNumber();
    chosen();
    page.broadcastHistoryNumber();
}
