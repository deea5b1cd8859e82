// The runtime drop-down menu on the test host, chosen from its list as the candidate chooses:
// its entries and look, the position kept across page changes, marking by the slot shown at the
// position (gaps and items beyond 100 included), the best, restored and reset answers, and the
// list locked after the test.
#include "runtimetest.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

using runtime::ovMenu;

class RuntimeMenu : public RuntimeTest {
protected:
    // A menu at (200, 100), 150 wide, of items (text, mark) in slots from 0.
    static std::string menu(const std::vector<std::pair<std::string, std::string>>& items, const std::string& more = "")
    {
        std::string list;
        for (std::size_t slot = 0; slot < items.size(); ++slot) {
            const std::string n = std::to_string(slot);
            list += "<mi" + n + ">" + items[slot].first + "</mi" + n + "><mt" + n + ">" + items[slot].second + "</mt" + n + ">";
        }
        return block("ovMenu", "<id>M1</id><MenuLeft>200</MenuLeft><MenuTop>100</MenuTop><MenuWidth>150</MenuWidth>"
                               "<MenuMarkIfNotSelected>0</MenuMarkIfNotSelected><mItems>" +
                                   list + "</mItems>" + more);
    }

    static std::vector<std::pair<std::string, std::string>> numbered(int count)
    {
        std::vector<std::pair<std::string, std::string>> items;
        for (int i = 0; i < count; ++i)
            items.emplace_back("Item " + std::to_string(i), "0");
        return items;
    }

    ovMenu& onlyMenu()
    {
        EXPECT_EQ(host->menus.size(), 1u);
        return *host->menus.at(0);
    }

    // The candidate drops the list down and clicks the entry at position.
    void choose(int position)
    {
        QComboBox* list = onlyMenu().list();
        list->showPopup();
        QAbstractItemView* view = list->view();
        const QModelIndex entry = view->model()->index(position, 0);
        view->scrollTo(entry);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
        ASSERT_EQ(list->currentIndex(), position);
    }
};

// Red (1) and Blue (0), nothing chosen 0: the record, the page's sums and the picture beside the
// list for each choice; the tick's corner stands at the list's right edge, 12 pixels above it.
TEST_F(RuntimeMenu, MarkingTheChoiceOfRedOrBlue)
{
    struct Row {
        int position;
        std::int32_t total;
        const char* row;
        const char* picture; // "tick", "cross" or ""
    };
    const Row rows[] = {{0, 100, "1", "tick"}, {1, 0, "2", "cross"}, {-1, 0, "0", ""}};
    for (const Row& row : rows) {
        host->buildPage(menu({{"Red", "1"}, {"Blue", "0"}}));
        if (row.position >= 0)
            choose(row.position);
        const marking::PageMarks page = host->markPage();
        EXPECT_EQ(page.results, "<M1><max>100</max><min>0</min><total>" + std::to_string(row.total) +
                                    "</total><rowMatched>" + row.row + "</rowMatched></M1>");
        EXPECT_EQ(page.score, row.total);
        EXPECT_EQ(page.maxScore, 100);
        const QLabel* mark = onlyMenu().markPicture();
        if (std::string(row.picture).empty()) {
            EXPECT_FALSE(mark) << "nothing chosen";
            continue;
        }
        ASSERT_TRUE(mark) << row.picture;
        const QPixmap& expected = std::string(row.picture) == "tick" ? host->tick : host->cross;
        EXPECT_EQ(mark->pixmap().toImage(), expected.toImage()) << row.picture;
        EXPECT_EQ(mark->pos(), QPoint(200 + 150, 100 - 12));
    }
}

// An item left empty between Red and Blue is not listed: Blue at position 1 is slot 2, marked
// with its own mark and reported as row 3, and Cheat shows it; a menu of 150 items marks item
// 120 (slots above 99 count too).
TEST_F(RuntimeMenu, PositionsStandForTheSlotsShown)
{
    host->buildPage(menu({{"Red", "0"}, {" \"\" ", "5"}, {"Blue", "2"}}));
    ASSERT_EQ(onlyMenu().list()->count(), 2);
    EXPECT_EQ(onlyMenu().list()->itemText(1), "Blue");
    choose(1);
    EXPECT_EQ(host->markPage().results,
              "<M1><max>500</max><min>0</min><total>200</total><rowMatched>3</rowMatched></M1>");
    host->buildPage(menu({{"Red", "0"}, {"", "5"}, {"Blue", "2"}}));
    onlyMenu().ShowBestAnswer();
    EXPECT_EQ(onlyMenu().list()->currentIndex(), 1) << "the empty slot's mark is not listed, Blue is the best";

    std::vector<std::pair<std::string, std::string>> items = numbered(150);
    items[120].second = "3";
    host->buildPage(menu(items));
    ASSERT_EQ(onlyMenu().list()->count(), 150);
    choose(120);
    EXPECT_EQ(host->markPage().results,
              "<M1><max>300</max><min>0</min><total>300</total><rowMatched>121</rowMatched></M1>");
}

// The stored answer is the list position; a page built again shows it; Reset leaves userAnswer
// for the next save, which stores no choice; a mark of -9999 writes no record and no picture.
TEST_F(RuntimeMenu, TheChoiceIsKeptAsTheListPosition)
{
    host->buildPage(menu({{"Red", "1"}, {"", "0"}, {"Blue", "0"}}));
    choose(1);
    const std::string saved = host->savePage();
    EXPECT_EQ(getTag(saved, "userAnswer"), "1");
    host->buildPage(saved);
    EXPECT_EQ(onlyMenu().list()->currentText(), "Blue");

    onlyMenu().ResetAnswer();
    EXPECT_EQ(getTag(onlyMenu().properties(), "userAnswer"), "1");
    EXPECT_EQ(getTag(host->savePage(), "userAnswer"), "-1");

    host->buildPage(menu({{"Red", "1"}, {"Blue", "-9999"}}, "<userAnswer>0</userAnswer>"));
    const marking::PageMarks page = host->markPage();
    EXPECT_EQ(page.results, "");
    EXPECT_EQ(page.maxScore, 0);
    EXPECT_FALSE(onlyMenu().markPicture());

    // A stored position beyond the list, from a damaged bank, chooses nothing.
    host->buildPage(menu({{"Red", "1"}}, "<userAnswer>7</userAnswer>"));
    EXPECT_EQ(onlyMenu().list()->currentIndex(), -1);
}

// Cheat chooses the best item and keeps the candidate's choice, which its release puts back; a
// new choice takes the tick away.
TEST_F(RuntimeMenu, CheatShowsTheBestAndRestoresTheChoice)
{
    host->buildPage(menu({{"Red", "0"}, {"Green", "2"}, {"Blue", "2"}}));
    choose(0);
    host->markPage();
    ASSERT_TRUE(onlyMenu().markPicture());
    onlyMenu().ShowBestAnswer();
    EXPECT_EQ(onlyMenu().list()->currentIndex(), 1) << "the first of the highest";
    onlyMenu().RestoreAnswer();
    EXPECT_EQ(onlyMenu().list()->currentIndex(), 0);
    choose(2);
    EXPECT_FALSE(onlyMenu().markPicture());
}

// The list cannot be typed into and is out of the tab order; it drops down 20 entries at a time;
// its colours and font are the menu's; quotes and double blanks are cleaned from its entries.
TEST_F(RuntimeMenu, TheListAndItsLook)
{
    std::vector<std::pair<std::string, std::string>> items = numbered(25);
    items[0].first = " \"Deep\"   red ";
    host->buildPage(menu(items, "<MenuBackColour>clYellow</MenuBackColour><MenuFontColour>clBlue</MenuFontColour>"
                                "<MenuFontName>Arial</MenuFontName><MenuFontSize>14</MenuFontSize><MenuFontStyle>1</MenuFontStyle>"));
    QComboBox* list = onlyMenu().list();
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(list->itemText(0), "Deep red");
    EXPECT_EQ(list->geometry().topLeft(), QPoint(200, 100));
    EXPECT_EQ(list->width(), 150);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::blue));
    EXPECT_EQ(list->font().pointSize(), 14);
    EXPECT_TRUE(list->font().bold());

    list->showPopup();
    const QAbstractItemView* view = list->view();
    const int rowHeight = view->visualRect(view->model()->index(0, 0)).height();
    EXPECT_EQ(view->viewport()->height() / rowHeight, 20);
    list->hidePopup();

    // A damaged bank's width of millions of pixels is drawn no wider than any screen.
    host->buildPage(replaceAll(menu(items), "<MenuWidth>150</MenuWidth>", "<MenuWidth>2147483647</MenuWidth>"));
    EXPECT_EQ(onlyMenu().list()->width(), 4000);
}

// After the test the list is disabled and keeps its choice.
TEST_F(RuntimeMenu, AfterTheTestTheListIsLocked)
{
    host->state = RunPhase::finished;
    host->buildPage(menu({{"Red", "1"}, {"Blue", "0"}}, "<userAnswer>1</userAnswer>"));
    EXPECT_FALSE(onlyMenu().list()->isEnabled());
    EXPECT_EQ(onlyMenu().list()->currentText(), "Blue");
    EXPECT_EQ(getTag(host->savePage(), "userAnswer"), "1");
}

} // namespace
