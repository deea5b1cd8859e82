// The drop-down menu's life cycle and editing: a new or loaded menu, its list in each page state,
// its look and styles, moving and widening it with the mouse, inspector edits and undo menuCaptions.
#include "ovmenu.h"

#include "answerlistentry.h"
#include "bringtofront.h"
#include "codepage.h"
#include "dropdownlist.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "hundredths.h"
#include "inspector.h"
#include "menulook.h"
#include "menumarking.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "pagewindow.h"
#include "stylelook.h"
#include "tagtext.h"
#include "undocaptions.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

namespace {

constexpr int fallbackWidth = 20;

// Language texts: the text list's item column, the outcome list's entry for no choice.
constexpr int itemColumnHeader = 454;
constexpr int noChoiceEntry = 482;

// Texts the author types that go into the property text as they are.
constexpr std::array<std::string_view, 2> authorTexts{"MenuName", "MenuResultsText"};

constexpr std::array<UndoCaption, 14> menuCaptions{{
    {"MenuLeft", 446}, {"MenuTop", 446}, {"MenuWidth", 447}, {"MenuHeight", 447}, {"MenuName", 448},
    {"MenuResultsText", 449}, {"MenuLockPosition", 450}, {"MenuFontName", 451}, {"MenuFontSize", 452},
    {"MenuFontColour", 453}, {"mItems", 455}, {"MenuMarkIfNotSelected", 456}, {"MenuBackColour", 457},
    {"MenuFontStyle", 464},
}};
constexpr int menuStyleCaption = 473;

bool isMenuLookTag(std::string_view tag)
{
    return std::find(looktags::menu.begin(), looktags::menu.end(), tag) != looktags::menu.end();
}

// The drop-down list; it tells when it drops down.
class MenuBox : public DropDownList {
public:
    MenuBox(QWidget* parent, std::function<void()> droppingDown)
        : DropDownList(parent), droppingDown(std::move(droppingDown))
    {
    }

    void showPopup() override
    {
        droppingDown();
        DropDownList::showPopup();
    }

private:
    std::function<void()> droppingDown;
};

} // namespace

const ObjectKind ovMenu::kind = {
    "ovMenu", "M", "Menu undefined", "MenuLockPosition", "", 0,
    &Inspector::showMenuSettings, &Inspector::hideMenuTab, "m", "MenuName", 445, "MenuStyle",
    {"MenuLeft", "MenuTop", "MenuWidth", "MenuHeight"}, 446, 447, false,
};

std::string ovMenu::defaultProps()
{
    return "<MenuLeft>450</MenuLeft><MenuTop>350</MenuTop><MenuWidth>140</MenuWidth>"
           "<MenuResultsText>-empty45646-</MenuResultsText><MenuLockPosition>0</MenuLockPosition>"
           "<MenuFontName>Verdana</MenuFontName> <MenuFontSize>10</MenuFontSize> "
           "<MenuFontColour>clBlack</MenuFontColour> <MenuBackColour>clWhite</MenuBackColour>"
           "<MenuStyle>0</MenuStyle><MenuFontStyle>0</MenuFontStyle> "
           "<MenuMarkIfNotSelected>0</MenuMarkIfNotSelected><mItems></mItems>";
}

ovMenu::ovMenu(DocumentObject& model)
    : AnswerListObject(kind, model, {"mItems", marking::menuListTags, itemColumnHeader, noChoiceEntry})
{
}

std::unique_ptr<ovMenu> ovMenu::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number)
{
    std::unique_ptr<ovMenu> menu(new ovMenu(model));
    menu->initDefault(parent, state, position, defaultProps(), languageText(kind.nameText) + " " + std::to_string(number));
    menu->CreateControls(state, -1, true);
    menu->highlightNew();
    return menu;
}

std::unique_ptr<ovMenu> ovMenu::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                              const std::string& text, bool select)
{
    std::unique_ptr<ovMenu> menu(new ovMenu(model));
    menu->loadFromProps(parent, state, position, text, select);
    // Filled now, so that the outcome list is right before the menu is first built.
    menu->fillWorkingCopy();
    return menu;
}

void ovMenu::fillWorkingCopy()
{
    marking::readAnswerList(getTagView(props, "mItems"), marking::menuListTags, items);
}

void ovMenu::BuildControls(int state, int, QWidget* parent, const std::string& feedbackShown)
{
    // A menu stands on the page itself, never on a feedback box.
    if (feedbackShown != "0")
        return;
    attachTo(parent);
    CreateControls(state, -1, true);
}

void ovMenu::CreateControls(int state, int, bool front)
{
    mode = state;
    inTextList = false;
    if (state != pagestate::editing || !history.exists) {
        DestroyControls();
    } else {
        // The frame stays: a rebuild may come from the frame's own mouse release (a drop, the end
        // of a drag), and a control must not be freed inside its own event.
        delete menuBox_;
        delete markImage_;
        delete groupFrame;
        answerlistentry::free(listLabel_, listGrid_);
    }
    if (state < pagestate::editing || !history.exists || !parentControl)
        return;
    if (itemsChanged)
        StoreItems();
    fillWorkingCopy();
    menuBox_ = new MenuBox(parentControl, [this] { BoxDropDown(); });
    menuBox_->setEnabled(state == pagestate::preview);
    menuBox_->setFocusPolicy(Qt::NoFocus);
    menuBox_->move(homePosition());
    // The height follows from the menu's font, which ApplyStyle below sets before a size is asked.
    menuBox_->resize(menuListWidth(props, fallbackWidth), menuBox_->height());
    if (state == pagestate::editing) // the frame above the list takes the mouse
        menuBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    menuBox_->show();
    bringToFront(*menuBox_);
    if (state == pagestate::editing) {
        ensureFrame(menuBox_->geometry().adjusted(-1, -1, 1, 1), front);
        bringToFront(*frame);
        if (selected)
            SetSelected(true);
        else
            setFramePen("clGray");
    }
    ApplyStyle();
    // The entries go in once the height is reckoned: a combo box reckons its size hint by
    // measuring every entry's text, though its height follows from the font alone.
    addEntries(state);
}

void ovMenu::addEntries(int state)
{
    if (state == pagestate::editing) {
        // The author sees the menu's name.
        menuBox_->addItem(codepage::toQString(getTag(props, kind.nameTag)));
        menuBox_->setCurrentIndex(0);
    } else {
        for (const std::string& entry : shownEntries())
            menuBox_->addItem(codepage::toQString(entry));
        menuBox_->setCurrentIndex(-1);
    }
}

std::vector<std::string> ovMenu::shownEntries() const
{
    std::vector<std::string> entries;
    for (marking::MenuEntry& entry : marking::menuEntries(items))
        entries.push_back(std::move(entry.text));
    return entries;
}

void ovMenu::ApplyStyle()
{
    if (!history.exists)
        return;
    props = pagestyle::withLook(kind.element, std::move(props), styleTextFor(getTag(props, kind.styleTag)));
    if (!menuBox_)
        return;
    applyMenuLook(*menuBox_, props);
    if (frame)
        frame->setGeometry(menuBox_->geometry().adjusted(-1, -1, 1, 1));
}

void ovMenu::DestroyControls()
{
    delete menuBox_;
    delete frame;
    delete markImage_;
    delete groupFrame;
    answerlistentry::free(listLabel_, listGrid_);
}

std::string ovMenu::SaveToText()
{
    if (!history.exists)
        return {};
    if (itemsChanged)
        StoreItems();
    return ovObject::SaveToText();
}

void ovMenu::SetSelected(bool select)
{
    if (mode != pagestate::editing || !history.exists || !frame) {
        selected = select;
        return;
    }
    if (!select && itemsChanged)
        StoreItems();
    const bool newlySelected = select && !selected;
    if (select)
        bringToFront(*frame);
    ovObject::SetSelected(select);
    if (newlySelected)
        inspector().selectFirstAnswerRow(kind.inspectorLetter);
    if (!select)
        setFramePen("clGray");
}

QRect ovMenu::editBox() const
{
    return menuBox_ ? menuBox_->geometry() : QRect();
}

void ovMenu::resizeEditBox(int width, int height)
{
    if (!menuBox_)
        return;
    menuBox_->resize(width, height);
    if (frame)
        frame->resize(width + 2, height + 2);
}

void ovMenu::placeControlsAt(int left, int top)
{
    if (menuBox_)
        menuBox_->move(left, top);
    if (frame)
        frame->move(left - 1, top - 1);
    if (groupFrame)
        groupFrame->move(left - 3, top - 3);
}

int ovMenu::pressZone(int x, int) const
{
    const int frameWidth = frame ? frame->width() : 0;
    return x + editzones::rightZone > frameWidth ? editzones::width : editzones::move;
}

void ovMenu::ControlMouseMove(Qt::KeyboardModifiers shift, int x, int y)
{
    ovObject::ControlMouseMove(shift, x, y);
    if (mode == pagestate::editing && dragMode == editzones::none && !selected && editorMainWindow().ShowEditRollovers())
        setFramePen("clBlue");
}

void ovMenu::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    if (!selected && !groupFrame)
        return;
    if (editzones::isArrowWord(tag)) {
        ovObject::ApplyInspectorEdit(tag, value);
        return;
    }
    if (!selected)
        return;
    if (tag == kind.styleTag) {
        const std::string stored = storedStyleValue(value);
        if (stored == getTag(props, tag))
            return;
        SetProperty(tag, stored);
        ApplyStyle();
        inspector().showMenuSettings(props);
        return;
    }
    if (tag == "MenuMarkIfNotSelected") {
        SetProperty(tag, hundredthsShortText(hundredthsOf(value), 2));
        return;
    }
    if (getTag(props, tag).empty() && tag != "mItems")
        return;
    const bool authorText = std::find(authorTexts.begin(), authorTexts.end(), tag) != authorTexts.end();
    if (authorText && !acceptsAuthorValue(value))
        return;
    SetProperty(tag, value);
    afterInspectorEdit(tag);
}

void ovMenu::afterInspectorEdit(const std::string& tag)
{
    if (tag == kind.box.left || tag == kind.box.top) {
        const QPoint home = homePosition();
        const QPoint at = menuBox_ ? menuBox_->pos() : home;
        placeControlsAt(tag == kind.box.left ? home.x() : at.x(), tag == kind.box.top ? home.y() : at.y());
    } else if (tag == kind.box.width) {
        const int width = menuListWidth(props, fallbackWidth);
        resizeEditBox(width, menuBox_ ? menuBox_->height() : 0);
        if (groupFrame)
            groupFrame->resize(width + 6, groupFrame->height());
    } else if (isMenuLookTag(tag)) {
        // The menu now has a look of its own, which a later style change leaves alone.
        props = setTag(props, kind.styleTag, "1");
        CreateControls(mode, -1, false);
    } else if (tag == kind.nameTag) {
        ownerPage().buildObjectsMenu();
        if (menuBox_) {
            menuBox_->clear();
            menuBox_->addItem(codepage::toQString(getTag(props, tag)));
            menuBox_->setCurrentIndex(0);
        }
    } else if (tag == kind.lockTag) {
        ovObject::afterInspectorEdit(tag);
    }
}

std::string ovMenu::undoCaption(const std::string& tag) const
{
    if (tag == kind.styleTag)
        return languageText(menuStyleCaption);
    if (std::optional<std::string> caption = listedUndoCaption(menuCaptions, tag))
        return *caption;
    return ovObject::undoCaption(tag);
}

void ovMenu::GoToHistoryState(std::int32_t n)
{
    ovObject::GoToHistoryState(n);
    if (history.exists && !itemsChanged)
        fillWorkingCopy();
}
