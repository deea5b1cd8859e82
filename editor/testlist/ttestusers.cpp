// The users tab's grid: the users of a web test typed in by the author, shown from a list and
// read back into it (the records' form is userrecords.h), and the label of the user list file.
#include "ttest.h"

#include "codepage.h"
#include "eventwatch.h"
#include "filetags.h"
#include "passwordletters.h"
#include "paths.h"
#include "tagescape.h"
#include "tagsafecells.h"
#include "tagtext.h"
#include "testlisthost.h"
#include "testlisttexts.h"
#include "textoperations.h"
#include "userrecords.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

enum UsersText {
    userNameTitle = 438,
    passwordTitle = 440,
    firstNameTitle = 478,
    surnameTitle = 479,
};

constexpr int userRows = 200;
constexpr int passwordColumn = 1;

// A cell as stored: trimmed of characters below code 33 at both ends, and a TAB, CR or LF left
// inside (they can be pasted) made a blank, so that it splits no line of the exported user list.
std::string storedValue(const QTableWidgetItem* cell)
{
    if (!cell)
        return {};
    std::string value(trimText(codepage::fromQString(cell->text())));
    std::replace_if(value.begin(), value.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return value;
}

void setCell(QTableWidget& grid, int row, int column, const std::string& value)
{
    grid.setItem(row, column, new QTableWidgetItem(codepage::toQString(value)));
}

} // namespace

void TTest::prepareUsersGrid()
{
    usrList->setRowCount(userRows);
    usrList->verticalHeader()->hide();
    usrList->setItemDelegate(new TagSafeCells(
        [](int column, const QString& typed) {
            if (holdsTagMarker(codepage::fromQString(typed)))
                return static_cast<int>(tagMarkerRefused);
            return column == passwordColumn && !passwordLettersHeld(typed) ? static_cast<int>(passwordLettersRefused) : 0;
        },
        [this](int reason) { showMessage(text(reason)); }, usrList));
    new EventWatch(usrList, QEvent::FocusOut, [this] { GrabTextFieldEntries(); });
    new EventWatch(usrList, QEvent::Resize, [this] {
        for (int column = 0; column < usrList->columnCount(); ++column)
            usrList->setColumnWidth(column, (usrList->width() - 23) / 4);
    });
}

void TTest::titleUsersGrid()
{
    const int titles[] = {userNameTitle, passwordTitle, firstNameTitle, surnameTitle};
    QStringList labels;
    for (const int title : titles)
        labels << codepage::toQString(text(title));
    usrList->setHorizontalHeaderLabels(labels);
}

void TTest::showUsers(const std::string& settings)
{
    usrList->clearContents();
    const std::vector<userrecords::User> users = userrecords::read(getTag(settings, "usrList"), userRows);
    for (std::size_t i = 0; i < users.size(); ++i) {
        const int row = static_cast<int>(i);
        setCell(*usrList, row, 0, users[i].name);
        setCell(*usrList, row, 1, users[i].password);
        setCell(*usrList, row, 2, users[i].firstName);
        setCell(*usrList, row, 3, users[i].surname);
    }
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    const std::string path = getTag(settings, "usrLstFileAbs") == "0"
        ? std::string()
        : resolveFileTags(slot.list.settingsText, paths::folderOf(slot.listPath), "usrLstFileRel", "usrLstFileAbs");
    usrLstFile->setText(codepage::toQString(paths::fileName(path)));
}

std::string TTest::typedUsers() const
{
    std::vector<userrecords::User> users;
    for (int row = 0; row < usrList->rowCount(); ++row) {
        userrecords::User user{storedValue(usrList->item(row, 0)), storedValue(usrList->item(row, 1)),
                               storedValue(usrList->item(row, 2)), storedValue(usrList->item(row, 3))};
        if (user != userrecords::User{})
            users.push_back(std::move(user));
    }
    return userrecords::write(users);
}
