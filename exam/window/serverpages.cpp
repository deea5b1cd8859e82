// The server's content in the exam window: the Contents menu's submenus of courses, tests,
// surveys, lessons and messages, and the scrolling server page of content entries. Every text
// from the server is shown as plain text, so markup that shownText leaves is never rendered.
#include "tmainform.h"

#include "codepage.h"
#include "menucaption.h"
#include "servercontent.h"
#include "tagtext.h"
#include "tovcomms.h"
#include "tovtransmit.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <array>

namespace {

// Pixels the server page moves for one call of the wheel methods at the end.
constexpr int wheelStep = 16;

struct ServerSubmenu {
    const char* name;
    const char* caption;
};
// In menu order; typeMenu gives each content type's place here.
constexpr std::array<ServerSubmenu, 5> serverSubmenus = {{{"ServerMessagesMI", "Messages"},
                                                          {"ServerCoursesMI", "Courses"},
                                                          {"ServerTestsMI", "Tests"},
                                                          {"ServerLessonsMI", "Lessons"},
                                                          {"ServerSurveysMI", "Surveys"}}};
// By content type 0-4: Courses, Tests, Surveys, Lessons, Messages.
constexpr std::array<std::size_t, 5> typeMenu = {1, 2, 4, 3, 0};

QLabel* plainLabel(QWidget* page, std::string_view text)
{
    auto* label = new QLabel(page);
    label->setTextFormat(Qt::PlainText);
    label->setText(codepage::toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    label->show();
    return label;
}

// A pointSize of 0 keeps the size the widget already has.
QFont boldFont(const QWidget& widget, int pointSize = 0)
{
    QFont font = widget.font();
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

// Null until buildServerMenus has made the item. Only direct children of the menu are searched,
// not those of its submenus.
QAction* goBackItem(const QMenu& contents)
{
    return contents.findChild<QAction*>(QStringLiteral("sBackAction"), Qt::FindDirectChildrenOnly);
}

} // namespace

// Can be called again with a new list: the old submenus go first, then submenus, Go Back and page
// are made anew. removeServerMenus also hides the Contents menu, so it has to run before the menu
// is made visible.
void TMainForm::buildServerMenus(const std::string& contentList)
{
    removeServerMenus();
    // The records are kept in the member because the server page reads them too: showServerPage
    // picks entries by their index in this list.
    contentRecords = servercontent::sortedRecords(contentList);
    ContentsMI->menuAction()->setVisible(true);
    item("ContentsPageMI")->setVisible(true);
    std::array<QMenu*, serverSubmenus.size()> submenus{};
    for (std::size_t i = 0; i < serverSubmenus.size(); ++i) {
        submenus[i] = new QMenu(QString::fromLatin1(serverSubmenus[i].caption), ContentsMI);
        submenus[i]->setObjectName(QString::fromLatin1(serverSubmenus[i].name));
        // Each submenu starts hidden and appears with its first record, so a content type without
        // records shows no empty submenu.
        ContentsMI->addMenu(submenus[i])->setVisible(false);
    }
    for (const std::string& record : contentRecords) {
        const int type = getTagInt(record, "type", -1);
        // A record without a type reads as -1 and gets no menu item. The check also keeps the
        // index into typeMenu within its five places.
        if (type < servercontent::course || type > servercontent::message)
            continue;
        // A survey has type 2; typeMenu[2] is 4, the place of ServerSurveysMI.
        QMenu* submenu = submenus[typeMenu[static_cast<std::size_t>(type)]];
        auto* choice = new QAction(plainMenuCaption(servercontent::shownText(getTagView(record, "name"))), submenu);
        // The object name is what chooseContent passes on as the requested action, so it must
        // carry the record's id: id 7 gives "ServerMenu7".
        choice->setObjectName(codepage::toQString("ServerMenu" + getTag(record, "id")));
        connect(choice, &QAction::triggered, this, [this, choice] { chooseContent(choice); });
        submenu->addAction(choice);
        submenu->menuAction()->setVisible(true);
    }
    // One Go Back at the end, however often the list comes.
    if (QAction* old = goBackItem(*ContentsMI)) {
        const QList<QAction*> items = ContentsMI->actions();
        const qsizetype at = items.indexOf(old);
        // After a second list the new submenus stand behind the old Go Back, so the item and the
        // separator just before it are removed and made again at the end. The positions come from
        // a copy of the action list, which deleting does not change.
        if (at > 0 && items[at - 1]->isSeparator())
            delete items[at - 1];
        delete old;
    }
    ContentsMI->addSeparator();
    auto* goBack = new QAction(QStringLiteral("Go Back"), ContentsMI);
    goBack->setObjectName(QStringLiteral("sBackAction"));
    goBack->setEnabled(false);
    connect(goBack, &QAction::triggered, this, &TMainForm::GoBackButtonAction);
    ContentsMI->addAction(goBack);
    showServerPage("");
}

void TMainForm::removeServerMenus()
{
    ContentsMI->menuAction()->setVisible(false);
    // Deleting a submenu also frees its choices and takes its entry out of the Contents menu. A
    // name that is not found gives null, which delete ignores. Go Back stays, hidden with the
    // menu.
    for (const ServerSubmenu& submenu : serverSubmenus)
        delete ContentsMI->findChild<QMenu*>(QString::fromLatin1(submenu.name), Qt::FindDirectChildrenOnly);
}

// The scroll box is made on the first call and kept until freeServerPage; later calls only
// exchange the page inside it.
void TMainForm::showServerPage(const std::string& selector)
{
    if (!serverPageBox) {
        // Has to come before the box is made, because the box takes its size from Client just
        // once, below.
        restoreIdleSize();
        ovTransmit->PlaceAndHide();
        serverPageBox = new QScrollArea(Client);
        serverPageBox->setObjectName(QStringLiteral("serverPageBox"));
        serverPageBox->setGeometry(Client->rect());
        serverPageBox->setFrameShape(QFrame::NoFrame);
        serverPageBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        serverPageBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        serverPageBox->verticalScrollBar()->setTracking(true);
        serverPageBox->setStyleSheet(QStringLiteral(
            "QScrollArea, #serverPageContent { background: white; }"
            "QPushButton { border: 1px solid #8ca0c0; border-radius: 3px; background: #f4f6fa; }"
            "QPushButton:disabled { color: #9098a8; border-color: #d0d6e0; }"));
        serverPageBox->show();
        serverPageBox->raise();
    }
    // A new page in place of the old one frees every control of it.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("serverPageContent"));
    const bool useDisplayTags = getTagInt(serverSession.serviceSettings, "ssUseDisplayTags", 0) == 1;
    const servercontent::PageContent content = servercontent::pageContent(contentRecords, selector, useDisplayTags);
    int top = 20;
    if (content.title) {
        QLabel* title = plainLabel(page, servercontent::shownText(*content.title));
        title->setObjectName(QStringLiteral("serverPageTitle"));
        title->setFont(boldFont(*title, 11));
        title->setAlignment(Qt::AlignCenter);
        title->setGeometry(10, 20, Client->width() - 10, 20);
        // With a title the entries begin at 20 + 20 + 20 = 60, without one at 20.
        top = 20 + title->height() + 20;
    }
    // The scroll area takes ownership of the page and deletes the one before. This must precede
    // the entries, since addContentEntry finds the page through the box.
    serverPageBox->setWidget(page);
    for (std::size_t index : content.records)
        addContentEntry(contentRecords[index], top);
    // Only now is top the full height of the entries; the scroll range follows from this size.
    page->setFixedSize(serverPageBox->viewport()->width(), top);
}

// Lays out one entry from top downwards and moves top to where the next one begins. From 60 with a
// description 30 high, the name is at 65 and the description at 95; without a button the next
// entry starts at 155, with one the button is at 130 and the next entry at 170.
void TMainForm::addContentEntry(const std::string& record, int& top)
{
    QWidget* page = serverPageBox->widget();
    const int width = Client->width();
    const int type = getTagInt(record, "type", -1);
    auto* icon = new QLabel(page);
    icon->setGeometry(5, top, 32, 32);
    // An unknown type leaves the icon's place empty and is never used as an index.
    if (type >= servercontent::course && type <= servercontent::message)
        icon->setPixmap(contentIcons[static_cast<std::size_t>(type)]);
    // The page is already on show, and Qt leaves a child added to a visible parent hidden until it
    // is shown.
    icon->show();
    top += 5;

    QLabel* name = plainLabel(page, servercontent::shownText(getTagView(record, "name")));
    name->setFont(boldFont(*name));
    name->setGeometry(50, top, width - 70, 20);
    top += name->height() + 10;

    QLabel* description = plainLabel(page, servercontent::entryDescription(record, serverSession.userData));
    description->setWordWrap(true);
    // The height depends on the word wrap set above and on the same width as the geometry. The
    // floor of 0 catches the -1 Qt uses for no answer.
    description->setGeometry(50, top, width - 70, std::max(0, description->heightForWidth(width - 70)));
    top += description->height() + 15;

    const std::optional<servercontent::EntryButton> made = servercontent::entryButton(record, serverSession.userType);
    if (!made) {
        top += 15;
        return;
    }
    top -= 10;
    auto* button = new QPushButton(codepage::toQString(made->caption), page);
    button->setObjectName(codepage::toQString(made->name));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(width - 150, top, 100, 25);
    button->setEnabled(made->enabled);
    if (made->choosable)
        connect(button, &QPushButton::clicked, this, [this, button] { chooseContent(button); });
    button->show();
    top += 25 + 15;
}

// Serves both menu choices and page buttons; either way the sender's object name is the action.
// Only a button is disabled, so that it cannot be clicked twice, and remembered for reenableStart.
void TMainForm::chooseContent(QObject* sender)
{
    if (auto* button = qobject_cast<QPushButton*>(sender)) {
        button->setEnabled(false);
        chosenContentButton = button;
    }
    // Carried out by the action timer, outside the click's event.
    session.requestAction(codepage::fromQString(sender->objectName()));
}

void TMainForm::reenableStart()
{
    if (chosenContentButton)
        chosenContentButton->setEnabled(true);
}

void TMainForm::GoBackButtonAction()
{
    session.requestServerActionAgain();
    // Go Back works once, then stays disabled until enableGoBack(true) is called.
    enableGoBack(false);
}

// False means that there is no Go Back item yet and nothing was changed.
bool TMainForm::enableGoBack(bool on)
{
    QAction* goBack = goBackItem(*ContentsMI);
    if (!goBack)
        return false;
    goBack->setEnabled(on);
    return true;
}

void TMainForm::freeServerPage()
{
    delete serverPageBox;
    // The null pointer makes showServerPage build a new box and the wheel methods do nothing.
    serverPageBox = nullptr;
}

void TMainForm::ScrollBoxMouseWheelDown()
{
    if (serverPageBox)
        serverPageBox->verticalScrollBar()->setValue(serverPageBox->verticalScrollBar()->value() + wheelStep);
}

void TMainForm::ScrollBoxMouseWheelUp()
{
    if (serverPageBox)
        serverPageBox->verticalScrollBar()->setValue(serverPageBox->verticalScrollBar()->value() - wheelStep);
}
