#include "ovmenu.h"

#include "codepage.h"
#include "dropdownlist.h"
#include "markpicture.h"
#include "menulook.h"
#include "runtimewindow.h"
#include "tagtext.h"

namespace runtime {
namespace {

constexpr std::int32_t fallbackWidth = 20;
// The tick or cross stands at the list's right edge, this much above its top.
constexpr int menuMarkRaise = 12;

} // namespace

std::unique_ptr<ovMenu> ovMenu::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    std::unique_ptr<ovMenu> menu(new ovMenu(window, parent, std::move(props)));
    menu->CreateControls();
    return menu;
}

ovMenu::ovMenu(RuntimeWindow& window, QWidget* parent, std::string props)
    : ovObject(window, parent, "ovMenu", std::move(props))
    , items(marking::readAnswerList(getTag(this->props, "mItems"), marking::menuListTags))
    , entries(marking::menuEntries(items))
{
}

ovMenu::~ovMenu()
{
    DestroyControls();
}

void ovMenu::CreateControls()
{
    DestroyControls();
    if (!parent)
        return;
    list_ = new DropDownList(parent);
    list_->setEditable(false);
    list_->setEnabled(!answersLocked());
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setGeometry(pixelTag("MenuLeft", 0), pixelTag("MenuTop", 0), menuListWidth(props, fallbackWidth), 1);
    applyMenuLook(*list_, props);
    const int codePage = codepage::fromCharacterSet(window.languageCharset());
    for (const marking::MenuEntry& entry : entries)
        list_->addItem(codepage::toQString(entry.text, codePage));
    const int stored = getTagInt(props, "userAnswer", -1);
    list_->setCurrentIndex(stored >= 0 && stored < list_->count() ? stored : -1);
    savedIndex = list_->currentIndex();
    showingBest = false;
    QObject::connect(list_, &QComboBox::activated, list_, [this] { MenuChange(); });
    list_->show();
}

void ovMenu::DestroyControls()
{
    delete list_;
    delete tickImage;
}

void ovMenu::MenuChange()
{
    // The candidate's own choice, also when made while the best answer was shown.
    showingBest = false;
    delete tickImage;
}

int ovMenu::chosenPosition() const
{
    if (!list_)
        return -1;
    return showingBest ? savedIndex : list_->currentIndex();
}

std::string ovMenu::SaveToText()
{
    if (list_)
        props = setTag(props, "userAnswer", std::to_string(chosenPosition()));
    return ovObject::SaveToText();
}

void ovMenu::MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record)
{
    if (!list_)
        return;
    savedIndex = chosenPosition();
    const int slot = marking::slotAt(entries, savedIndex);
    const marking::AnswerRecord marked = marking::markMenu(items, getTag(props, "MenuMarkIfNotSelected"), slot);
    if (!marking::addRecord(totalSum, maxSum, minSum, record, getTag(props, "id"), marked) || slot < 0)
        return;
    const QPixmap& mark = marking::earnsTick(marked) ? window.tickPicture() : window.crossPicture();
    showMarkPicture(tickImage, parent, mark, QPoint(list_->x() + list_->width(), list_->y() - menuMarkRaise));
}

void ovMenu::ShowBestAnswer()
{
    if (!list_)
        return;
    savedIndex = chosenPosition();
    showingBest = true;
    const int best = marking::bestMenuSlot(items, getTag(props, "MenuMarkIfNotSelected"));
    list_->setCurrentIndex(marking::positionOf(entries, best));
}

void ovMenu::RestoreAnswer()
{
    if (!list_ || !showingBest)
        return;
    showingBest = false;
    list_->setCurrentIndex(savedIndex);
}

void ovMenu::ResetAnswer()
{
    delete tickImage;
    showingBest = false;
    if (list_)
        list_->setCurrentIndex(-1);
}

bool ovMenu::holdsAnswer() const
{
    return getTagInt(props, "userAnswer", -1) >= 0;
}

} // namespace runtime
