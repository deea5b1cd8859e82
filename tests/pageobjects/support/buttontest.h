#pragma once
// The fixture of the answer button's and the menu's tests: the shape fixture's mouse helpers, with
// buttons and menus loaded on the test page and clicked as a candidate would in the preview.

#include "shapetest.h"

#include "buttonpictures.h"

#include <QLabel>
#include <QTest>

#include <string>

class ButtonTest : public ShapeTest {
protected:
    // A button loaded from a property text (at least 40 characters) and built on the page. A
    // page's button always holds the select mark, which the page reads buttons by.
    ovButton* loadButton(const std::string& text)
    {
        const bool marked = text.find("<buttonMarkIfSelected>") != std::string::npos;
        ovButton* button = host->CreateButton(marked ? text : text + "<buttonMarkIfSelected>0</buttonMarkIfSelected>");
        host->refreshPageView();
        return button;
    }

    // The property text of a button at (left, top) with the pictures of style ("2" the standard
    // ones); more is added.
    static std::string buttonText(int type, int left, int top, const std::string& more = "",
                                  const std::string& style = "2")
    {
        return "<ButtonLayer>3</ButtonLayer><buttonLeft>" + std::to_string(left) + "</buttonLeft><buttonTop>" +
               std::to_string(top) + "</buttonTop><buttonWidth>0</buttonWidth><buttonHeight>0</buttonHeight>"
               "<buttonStretch>0</buttonStretch><buttonType>" + std::to_string(type) +
               "</buttonType><ButtonStyle>" + style + "</ButtonStyle><buttonResultsText>-empty45646-</buttonResultsText>" + more;
    }

    ovButton* selectButton(const std::string& selected, const std::string& notSelected, int left = 20, int top = 20,
                           const std::string& more = "<ButtonName>Pick</ButtonName>")
    {
        return loadButton(buttonText(0, left, top, "<buttonMarkIfSelected>" + selected +
                                                       "</buttonMarkIfSelected><buttonMarkIfNotSelected>" +
                                                       notSelected + "</buttonMarkIfNotSelected>" + more));
    }

    ovButton* trueFalseButton(const std::string& t, const std::string& f, const std::string& x, int left = 20,
                              int top = 80, const std::string& more = "<ButtonName>Claim</ButtonName>")
    {
        return loadButton(buttonText(1, left, top, "<buttonMarkIfTrueSelected>" + t +
                                                       "</buttonMarkIfTrueSelected><buttonMarkIfFalseSelected>" + f +
                                                       "</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>" + x +
                                                       "</buttonMarkIfNoTFSelection>" + more));
    }

    // A click (press and release) on the button's pictures at x, halfway down.
    static void click(const ovButton* button, int x = 5)
    {
        QLabel* picture = button->images[0];
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(x, picture->height() / 2));
    }

    static bool shown(const ovButton* button, int slot)
    {
        const QLabel* picture = button->images[static_cast<std::size_t>(slot)];
        return picture && picture->isVisible();
    }

    // The slots shown above the normal picture, as "1 3" for the pointer-over and True pictures.
    static std::string shownSlots(const ovButton* button)
    {
        std::string list;
        for (int slot = 1; slot < ovButton::pictureSlots; ++slot) {
            if (shown(button, slot))
                list += (list.empty() ? "" : " ") + std::to_string(slot);
        }
        return list;
    }

    // A menu loaded from its items and built on the page.
    ovMenu* menuWith(const std::string& items, const std::string& notChosen = "0", const std::string& name = "Colour")
    {
        ovMenu* menu = host->CreateMenu("<MenuLeft>20</MenuLeft><MenuTop>200</MenuTop><MenuWidth>140</MenuWidth>"
                                        "<MenuResultsText>-empty45646-</MenuResultsText><MenuStyle>1</MenuStyle>"
                                        "<MenuFontName>DejaVu Sans</MenuFontName><MenuFontSize>10</MenuFontSize>"
                                        "<MenuMarkIfNotSelected>" + notChosen + "</MenuMarkIfNotSelected><mItems>" +
                                        items + "</mItems><MenuName>" + name + "</MenuName>");
        host->refreshPageView();
        return menu;
    }
};
