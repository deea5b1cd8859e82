#pragma once
// The page window's pop-up menus: the page's own menu WinPop, the answer buttons' mark menus, the
// targets menu of a right-pressed answer list and the menu that puts a text object's text into a
// results text, a drag item's name or another text. Each ends with the window's edit commands,
// the alignment and spreading submenus and help. It keeps what a press hands to the menu it
// opens: the copied text and the carried answer list.

#include "popupcalls.h"

#include <QPoint>

#include <functional>
#include <string>

class ObjectTables;
class PageDocument;
class PageEditorHost;
class QAction;
class QMenu;
class QObject;
class QWidget;
class ToolPage;

class PagePopUps final : public PopUpCalls {
public:
    // The page window's edit commands, which every pop-up lists.
    struct EditCommands {
        QAction* cut;
        QAction* copy;
        QAction* duplicate;
        QAction* selectAll;
    };

    // The menus are made at once, owned by owner.
    PagePopUps(ToolPage& page, ObjectTables& tables, const PageDocument& document, PageEditorHost& host,
               QWidget& owner, const EditCommands& edits);

    // The menus, named as the language files know them. An item of WinPop whose handler needs a
    // selection carries the handler's name ("CutClick", "CopyClick", "DuplicateClick") in the
    // property named handlerProperty.
    static constexpr const char* handlerProperty = "onClick";
    QMenu* WinPop = nullptr;
    QAction* AddToTest = nullptr;
    QMenu* TargetsButtonMenu = nullptr;
    QMenu* SelectButtonMenu = nullptr;
    QMenu* TFButtonMenu = nullptr;
    QMenu* TextCopyPopUp = nullptr;
    // The alignment and spreading submenus of every pop-up, holding the main window's actions.
    QMenu* AlgnM = nullptr;
    QMenu* DistM = nullptr;

    // AddToTest: the page joins the open test list; a page never saved gets message 58.
    void WinPopCall();
    // An item of SelectButtonMenu or TFButtonMenu: the selected buttons take its marks.
    void buttonPop(QObject* sender);
    void popUpSelectButtonMenu(const QPoint& screenPoint) override;
    void popUpTFButtonMenu(const QPoint& screenPoint) override;

    // The text a right-pressed text object hands to TextCopyPopUp.
    const std::string& textCopyBuffer() const { return copiedText; }
    void setTextCopyBuffer(const std::string& text) override { copiedText = text; }
    // TextCopyPopUp from copiedText: the page's results text, the answer objects' results texts,
    // the drag items' names and the other texts, by name; nothing changes with no text copied.
    void buildTextCopyMenu() override;
    void popUpTextCopyMenu(const QPoint& screenPoint) override;

    // The answer list of the object whose frame was last right-pressed.
    std::string carriedTargets() const { return copiedAnswers; }
    void setCarriedTargets(const std::string& list) override { copiedAnswers = list; }
    // Fills TargetsButtonMenu for the kind ("f", "m" or "d") and pops it up at the pointer; its
    // entries are triggered like any action (tests trigger them), and leave nothing carried.
    void buildTargetsMenu(const std::string& kindLetter) override;

private:
    // The edit commands, alignment, spreading and help appended to a pop-up menu.
    void appendEditCommands(QMenu* menu);
    // An entry of TextCopyPopUp chosen: copiedText cleaned, then the entry's change.
    void textCopyMenuClick(const std::function<void()>& chosen);

    ToolPage& page;
    ObjectTables& tables;
    const PageDocument& document;
    PageEditorHost& host;
    QWidget& owner;
    EditCommands edits;
    std::string copiedText;
    std::string copiedAnswers;
};
