// The users grid of the users tab: users shown from a list, read back as records, and values that
// would break a record refused or made harmless.
#include "settingspanelfixture.h"

#include "keptpictures.h"
#include "userrecords.h"

#include <QHeaderView>

namespace {

using userrecords::User;

// Drives the users grid both ways: settings text put in with show() must appear in the cells, and
// cells must come back as records once GrabTextFieldEntries() has run. Cells are filled either
// directly with fill(), which goes past the cell editor, or through the editor with typeInto(),
// the way that brings up the refusal messages. Results are read from the grid with shownRow() and
// from the list's settings with storedUsers(). A grab has to come before storedUsers(), or it
// would still see the text given to show().
class UsersGrid : public SettingsPanel {
protected:
    void fill(int row, const std::vector<QString>& cells)
    {
        // setItem() takes ownership of the new item and deletes the one it replaces. Columns
        // beyond the end of cells keep what they had.
        for (std::size_t column = 0; column < cells.size(); ++column)
            window->usrList->setItem(row, static_cast<int>(column), new QTableWidgetItem(cells[column]));
    }

    std::string shownRow(int row) const
    {
        std::string cells;
        for (int column = 0; column < 4; ++column) {
            const QTableWidgetItem* item = window->usrList->item(row, column);
            // A cell that never got an item reads as empty text, so "|||" stands for an untouched
            // row as well as for one whose items are empty.
            cells += (column > 0 ? "|" : "") + (item ? item->text().toStdString() : std::string());
        }
        return cells;
    }

    std::vector<User> storedUsers() { return userrecords::read(stored("usrList"), 1000); }

    // Types into a cell through its editor, as the author does, and commits with Enter; with
    // paste the text comes from the clipboard.
    void typeInto(int row, int column, const QString& text, bool paste = false)
    {
        QTableWidget* grid = window->usrList;
        // item() is null for a cell nothing was put into, and editItem() needs an item to open an
        // editor on.
        if (!grid->item(row, column))
            grid->setItem(row, column, new QTableWidgetItem);
        grid->editItem(grid->item(row, column));
        enterInEditor(*grid, grid->model()->index(row, column), text, paste);
    }
};

TEST_F(UsersGrid, TheGridHasItsTitlesAndTwoHundredRows)
{
    QStringList titles;
    for (int column = 0; column < window->usrList->columnCount(); ++column)
        titles << window->usrList->horizontalHeaderItem(column)->text();
    EXPECT_EQ(titles, QStringList({"T438", "T440", "T478", "T479"}));
    EXPECT_EQ(window->usrList->rowCount(), 200);
}

TEST_F(UsersGrid, ShowingEmptiesTheRowsOfTheListShownBefore)
{
    // Five users first, then three: rows 3 and 4 would still show u3 and u4 if showing only wrote
    // the rows it has users for.
    std::vector<User> five;
    for (int n = 0; n < 5; ++n)
        five.push_back({"u" + std::to_string(n), "p", "F", "S"});
    show("<usrList>" + userrecords::write(five) + "</usrList>");
    EXPECT_EQ(shownRow(4), "u4|p|F|S");
    show("<usrList>" + userrecords::write({{"ann", "a1", "Ann", "Lee"}, {"bob", "", "", ""}, {"", "c3", "", ""}})
         + "</usrList>");
    EXPECT_EQ(shownRow(0), "ann|a1|Ann|Lee");
    EXPECT_EQ(shownRow(1), "bob|||");
    EXPECT_EQ(shownRow(2), "|c3||");
    // ASSERT stops at the first wrong row, so a grid that was not emptied gives one failure
    // instead of up to 197.
    for (int row = 3; row < 200; ++row)
        ASSERT_EQ(shownRow(row), "|||") << row;
    show("<usrList>some words but no record</usrList>");
    EXPECT_EQ(shownRow(0), "|||");
}

TEST_F(UsersGrid, TypedRowsAreReadBackAsRecordsInRowOrder)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::vector<QString>>> rows;
        std::vector<User> stored;
    };
    // The indices count from 0, so "rows 2 and 5" are 1 and 4. A row is left out only when all its
    // cells are blank; a password alone keeps it. CR and LF each become a blank, which is why
    // "a\r\nb" is stored as "a  b" with two.
    const Case cases[] = {
        {"an empty grid", {}, {}},
        {"only a password", {{0, {"", "secret", "", ""}}}, {{"", "secret", "", ""}}},
        {"a row of blanks, and blanks around a name", {{0, {" ", "  ", "\t", ""}}, {1, {"  ann ", "", "", ""}}},
         {{"ann", "", "", ""}}},
        {"rows 2 and 5", {{1, {"b", "", "", ""}}, {4, {"e", "", "", ""}}}, {{"b", "", "", ""}, {"e", "", "", ""}}},
        {"a pasted TAB, CR and LF inside a cell", {{0, {"Ann\tLee", "a\r\nb", "", ""}}}, {{"Ann Lee", "a  b", "", ""}}},
    };
    for (const Case& c : cases) {
        // Starts from a stored user, so that the empty grid has something to replace; a grab that
        // skipped an empty grid would leave "old" behind.
        show("<usrList>" + userrecords::write({{"old", "", "", ""}}) + "</usrList>");
        window->usrList->clearContents();
        for (const auto& [row, cells] : c.rows)
            fill(row, cells);
        window->GrabTextFieldEntries();
        EXPECT_EQ(storedUsers(), c.stored) << c.what;
        // No users read back does not prove that the tag is empty, so its raw text is checked too.
        if (c.rows.empty()) {
            EXPECT_EQ(stored("usrList"), "") << c.what;
        }
    }
    window->usrList->clearContents();
    fill(1, {"b", "", "", ""});
    fill(4, {"e", "", "", ""});
    window->GrabTextFieldEntries();
    window->ShowSettings();
    // The three rows join as "b|||", "e|||" and "|||". The last one shows that e moved up from
    // index 4 and was not merely copied.
    EXPECT_EQ(shownRow(0) + shownRow(1) + shownRow(4), "b|||e||||||") << "rows 2 and 5 come back as rows 1 and 2";
}

TEST_F(UsersGrid, TwoHundredUsersGoBothWays)
{
    std::vector<User> users;
    for (int n = 0; n < 250; ++n)
        users.push_back({"user" + std::to_string(n), "pw" + std::to_string(n), "F", "S"});
    show("<usrList>" + userrecords::write(users) + "</usrList>");
    EXPECT_EQ(shownRow(199), "user199|pw199|F|S");
    window->GrabTextFieldEntries();
    // Drops user200 to user249 from the expected list, the ones that have no row in the grid.
    users.resize(200);
    EXPECT_EQ(storedUsers(), users) << "a list of more than 200 users keeps its first 200";
}

TEST_F(UsersGrid, ACellCannotBreakItsRecord)
{
    show("<usersLogOn>1</usersLogOn><loadUserList>1</loadUserList><usrList>" + userrecords::write({{"ann", "a1", "Ann", "Lee"}}) + "</usrList>");
    // Stored as it stands, this text would end its own tag and begin another. One such text is
    // typed and the next one pasted, so both ways into the editor are covered; each brings one
    // message and the cell keeps its old text.
    typeInto(0, 0, "x</un><un>admin");
    typeInto(0, 1, "</u><u>", true);
    EXPECT_EQ(boxes.shown, std::vector<std::string>(2, "T558"));
    EXPECT_EQ(shownRow(0), "ann|a1|Ann|Lee");
    // A lone "<" is accepted and stored unchanged, and a pasted TAB becomes a blank. Neither adds
    // a message, so the count below stays at two.
    typeInto(0, 3, "Lee < Ray");
    typeInto(1, 0, "Bob\tTab", true);
    window->GrabTextFieldEntries();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(storedUsers(), (std::vector<User>{{"ann", "a1", "Ann", "Lee < Ray"}, {"Bob Tab", "", "", ""}}));
}

// A user's password holds only letters of the test's code page (windows-1252 here); names may hold
// what the code page holds too, and lose nothing they had.
TEST_F(UsersGrid, APasswordWithLettersTheCodePageLacksIsRefused)
{
    show("<usersLogOn>1</usersLogOn><loadUserList>1</loadUserList><usrList>" + userrecords::write({{"ann", "a1", "Ann", "Lee"}}) + "</usrList>");
    // The bytes are UTF-8, which is how QString reads a plain string literal.
    typeInto(0, 1, "\xce\xa9\xce\xbc", true); // Ωμ
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T596"});
    EXPECT_EQ(shownRow(0), "ann|a1|Ann|Lee");
    typeInto(0, 1, "\xc3\x86r\xc3\xb8", true); // Ærø
    window->GrabTextFieldEntries();
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The stored password is in the code page, one byte for each letter: Æ is C6 and ø is F8,
    // where the cell's text took two bytes for each in UTF-8.
    EXPECT_EQ(storedUsers(), (std::vector<User>{{"ann", "\xc6r\xf8", "Ann", "Lee"}}));
}

TEST_F(UsersGrid, TheLabelShowsTheUserListFileFound)
{
    std::filesystem::create_directories(root + "/lists");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the list is opened.
    std::ofstream(root + "/lists/users.txt") << "ann\tpw\n";
    // The absolute path leads nowhere, so the file can only be found by its relative path, next to
    // the list in root/lists. The absolute path is then expected to be corrected to the place
    // found.
    const std::string path = listFile("lists/test.ovl", {},
                                      "<usrLstFileAbs>/gone/users.txt</usrLstFileAbs><usrLstFileRel>users.txt</usrLstFileRel>");
    window->openTestList(path, "x");
    EXPECT_EQ(window->usrLstFile->text(), "users.txt");
    EXPECT_EQ(stored("usrLstFileAbs"), root + "/lists/users.txt");
    // With neither path leading to a file the label is empty, but the stored path stays as it was.
    show("<usrLstFileAbs>/gone/none.txt</usrLstFileAbs><usrLstFileRel>none.txt</usrLstFileRel>");
    EXPECT_EQ(window->usrLstFile->text(), "");
    EXPECT_EQ(stored("usrLstFileAbs"), "/gone/none.txt");
}

TEST_F(UsersGrid, Screenshot)
{
    // The host's texts are replaced before languageChanged() is called, so the picture shows
    // English words where the other tests see "T" and a number.
    const languagefile::EditorSection language = languagefile::readEditorSection(
        languagefile::section(ovOpen(programPath("Languages/English (UK).txt")), "editor"));
    for (const auto& [n, text] : language.texts)
        host->texts[n] = text;
    window->languageChanged();
    show("<usersLogOn>1</usersLogOn><phpResults>1</phpResults><loadUserList>1</loadUserList><usrList>"
         + userrecords::write({{"ann", "r1ver", "Ann", "Lee"}, {"bob", "h1ll", "Bob", "Ray"}, {"cy", "lake", "Cy", "Ng"}})
         + "</usrList>");
    window->TestPages->setCurrentWidget(window->Active);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keepPicture(window->grab(), "testlist-users.png"));
}

} // namespace
