#pragma once
// What objects ask of a page's pop-up menus (PageWindow::popUps): the menu that puts a right-pressed
// text object's text elsewhere, the targets menu of a right-pressed answer list, and the answer
// buttons' mark menus. A press hands the menu what it carries before the menu is built.

#include <QPoint>

#include <string>

class PopUpCalls {
public:
    virtual ~PopUpCalls() = default;

    // The text a right-pressed text object hands to the text copy menu, which is built from it
    // and popped up at a point of the screen.
    virtual void setTextCopyBuffer(const std::string& text) = 0;
    virtual void buildTextCopyMenu() = 0;
    virtual void popUpTextCopyMenu(const QPoint& screenPoint) = 0;

    // The answer list carried from the object whose frame was right-pressed, and the targets menu
    // built for its kind ("f", "m" or "d") and popped up at the pointer.
    virtual void setCarriedTargets(const std::string& list) = 0;
    virtual void buildTargetsMenu(const std::string& kindLetter) = 0;

    virtual void popUpSelectButtonMenu(const QPoint& screenPoint) = 0;
    virtual void popUpTFButtonMenu(const QPoint& screenPoint) = 0;
};
