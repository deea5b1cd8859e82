// The server's content in the exam window: the Contents menu's submenus and the server pages with
// their entries and buttons. A fault here offers a test the candidate may not take, hides one he
// may, renders markup the server passed on, or stacks up menu items with every content list.
#include "examfixture.h"
#include "examrunprobe.h"

#include "servercontent.h"
#include "testenvironment.h"
#include "tovcomms.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

std::string record(const std::string& id, const std::string& name, int type, const std::string& rest = {})
{
    return "<ovCRec><id>" + id + "</id><name>" + name + "</name><type>" + std::to_string(type) + "</type>" + rest
        + "</ovCRec>";
}

const std::string available = "<status>1</status><whotakes>0</whotakes>";

const std::string contentList =
    record("t1", "<b>Maths</b> <i>x", 1, "<takewith>1</takewith><manualr>2</manualr><status>0</status>")
    + record("t2", "Algebra", 1, "<status>1</status><whotakes>2</whotakes>")
    + record("t3", "x <b", 1, available + "<description>Sums <u>and</u> more</description>")
    + record("s1", "&lt;b&gt;", 2, "<takewith>1</takewith>" + available)
    + record("l1", "Reading", 3, "<manualr>2</manualr>" + available)
    + record("c1", "Course <b>One</b>", 0, "<c>t5</c><c>t6</c><c>t7</c>" + available)
    + record("t5", "Zoology", 1, available) + record("t6", "apple", 1, available) + record("t7", "Botany", 1, available)
    + record("m1", "Welcome", 4, "<description>Hello <b>all</b></description>")
    + record("h1", "Hidden", 5, "<homepage>1</homepage>");

class ServerContent : public examtest::ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        // The content icons of the program folder.
        QDir().mkpath(program.path() + "/Logos");
        for (int type = 0; type < 5; ++type) {
            const QString icon = "/Logos/ovIcon" + QString::number(type) + ".gif";
            QFile::copy(QString::fromStdString(testenv::programFolder()) + icon, program.path() + icon);
        }
        form = start();
        form->ActionTimer->stop();
        ExamRunProbe::server(form->run).userType = 0;
        ExamRunProbe::server(form->run).userData = "<ccountt3>2</ccountt3>";
    }

    // The name labels of the page shown, top to bottom.
    std::vector<std::string> entryNames() const
    {
        std::vector<QLabel*> labels;
        for (QLabel* label : form->serverPageBox->widget()->findChildren<QLabel*>())
            if (label->font().bold() && label->objectName() != "serverPageTitle")
                labels.push_back(label);
        std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        std::vector<std::string> names;
        for (QLabel* label : labels)
            names.push_back(label->text().toStdString());
        return names;
    }

    QPushButton* button(const char* name) const { return form->serverPageBox->findChild<QPushButton*>(name); }

    std::unique_ptr<TMainForm> form;
};

// Markup goes where a "<" has its ">", and nothing else changes; the text shown then has its
// escaped characters back (a name typed as "<b>" once showed as "&lt;b&gt;").
TEST(StripMarkup, RemovesOnlyWholeMarkup)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<b>Maths</b> <i>x", "Maths x"}, {"x <b", "x <b"},         {"&lt;b&gt;", "&lt;b&gt;"},
        {"a > b < c", "a > b  c"},         {"<<b>>x", ">x"},         {"", ""},
        {"plain", "plain"},                {"<a href='x'>link</a>", "link"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(servercontent::stripMarkup(text), shown) << text;
    EXPECT_EQ(servercontent::shownText("<i>&lt;b&gt; &amp; c</i>"), "<b> & c");
}

// Which user types a record's whotakes lets start it, for a test that is otherwise available.
TEST(EntryButton, WhoTakesAgainstUserType)
{
    // allowed[w][u] for whotakes 0-5 and user types 0-2; user type 3 is never allowed.
    const bool allowed[6][3] = {{true, false, false}, {true, true, false}, {false, true, false},
                                {true, true, true},   {false, true, true}, {false, false, true}};
    for (int w = 0; w < 6; ++w)
        for (int u = 0; u < 4; ++u) {
            const auto made = servercontent::entryButton(
                "<id>t</id><type>1</type><status>1</status><whotakes>" + std::to_string(w) + "</whotakes>", u);
            ASSERT_TRUE(made);
            EXPECT_EQ(made->caption, "Start");
            EXPECT_EQ(made->enabled, u < 3 && allowed[w][u]) << "whotakes " << w << ", user type " << u;
        }
}

TEST_F(ServerContent, MenusFollowTheTypesInNameOrder)
{
    form->buildServerMenus(contentList);
    ASSERT_TRUE(form->ContentsMI->menuAction()->isVisible());
    const auto submenu = [&](const char* name) { return form->ContentsMI->findChild<QMenu*>(name); };
    const auto captions = [&](const char* name) {
        std::vector<std::string> shown;
        for (QAction* item : submenu(name)->actions())
            shown.push_back(item->text().toStdString());
        return shown;
    };
    EXPECT_EQ(captions("ServerTestsMI"), (std::vector<std::string>{"Maths x", "Algebra", "apple", "Botany", "x <b", "Zoology"}));
    EXPECT_EQ(captions("ServerCoursesMI"), std::vector<std::string>{"Course One"});
    EXPECT_EQ(captions("ServerSurveysMI"), std::vector<std::string>{"<b>"}) << "shown as typed, never as markup";
    EXPECT_EQ(captions("ServerLessonsMI"), std::vector<std::string>{"Reading"});
    EXPECT_EQ(captions("ServerMessagesMI"), std::vector<std::string>{"Welcome"});
    EXPECT_FALSE(form->ContentsMI->findChild<QAction*>("ServerMenuh1")) << "type 5 is listed nowhere";

    // A second list: the submenus are made anew, with one separator and one Go Back at the end.
    form->buildServerMenus(record("t9", "Only", 1, available));
    const QList<QAction*> items = form->ContentsMI->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items.back()->objectName(), "sBackAction");
    EXPECT_EQ(items.back()->text(), "Go Back");
    EXPECT_FALSE(items.back()->isEnabled());
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](QAction* a) { return a->isSeparator(); }), 2)
        << "the one under the contents page and the one above Go Back";
    EXPECT_EQ(form->ContentsMI->findChildren<QAction*>("sBackAction").size(), 1);
    EXPECT_EQ(captions("ServerTestsMI"), std::vector<std::string>{"Only"});
    EXPECT_FALSE(submenu("ServerCoursesMI")->menuAction()->isVisible());

    form->removeServerMenus();
    EXPECT_FALSE(form->ContentsMI->menuAction()->isVisible());
    EXPECT_FALSE(submenu("ServerTestsMI"));
}

TEST_F(ServerContent, PagesShowEntriesAsPlainTextWithTheirButtons)
{
    form->buildServerMenus(contentList);
    ASSERT_TRUE(form->serverPageBox);
    // The home page: messages, then courses.
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"Welcome", "Course One"}));
    EXPECT_FALSE(button("Startm1")) << "a message has no button";
    ASSERT_TRUE(button("Coursec1"));
    EXPECT_EQ(button("Coursec1")->text(), "View");
    // Each entry has its type's icon: a message and a course here.
    std::vector<QImage> icons;
    for (QLabel* label : form->serverPageBox->widget()->findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            icons.push_back(label->pixmap().toImage());
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].size(), QSize(32, 32));
    EXPECT_NE(icons[0], icons[1]);

    // A course lists its members in name order, whatever the order of its c elements.
    form->showServerPage("Coursec1");
    EXPECT_EQ(form->serverPageBox->findChild<QLabel*>("serverPageTitle")->text(), "Course One");
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"apple", "Botany", "Zoology"}));

    struct Shown {
        const char* selector;
        std::string name;
        const char* button;
        std::string caption;
        bool enabled;
    };
    const Shown shown[] = {
        {"ServerMenut1", "Maths x", "Startt1", "Unavailable", false},
        {"ServerMenut2", "Algebra", "Startt2", "Start", false},
        {"t3", "x <b", "Startt3", "Start", true},
        {"ServerMenus1", "<b>", "Starts1", "Browser Only", false},
        {"ServerMenul1", "Reading", "Startl1", "Manual Only", false},
        {"ServerMenuh1", "Hidden", nullptr, "", false},
    };
    for (const Shown& s : shown) {
        form->showServerPage(s.selector);
        EXPECT_EQ(entryNames(), std::vector<std::string>{s.name}) << s.selector;
        for (QLabel* label : form->serverPageBox->widget()->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << s.selector;
            }
        }
        if (!s.button) {
            EXPECT_TRUE(form->serverPageBox->widget()->findChildren<QPushButton*>().empty()) << s.selector;
            continue;
        }
        QPushButton* made = button(s.button);
        ASSERT_TRUE(made) << s.selector;
        EXPECT_EQ(made->text().toStdString(), s.caption) << s.selector;
        EXPECT_EQ(made->isEnabled(), s.enabled) << s.selector;
    }
    // The description without markup, with the candidate's results of the test.
    form->showServerPage("t3");
    const auto labels = form->serverPageBox->widget()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* l) { return l->text() == "Sums and more\n\nResults: 2"; }));
    // An id nobody has: an empty page.
    form->showServerPage("nobody");
    EXPECT_TRUE(entryNames().empty());
    // The display tags choose the home page.
    ExamRunProbe::server(form->run).serviceSettings = "<ssUseDisplayTags>1</ssUseDisplayTags>";
    form->showServerPage("");
    EXPECT_EQ(entryNames(), std::vector<std::string>{"Hidden"});

    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        ExamRunProbe::server(form->run).serviceSettings.clear();
        form->showServerPage("Coursec1");
        form->grab().save(QString::fromLocal8Bit(folder) + "/serverpage.png");
        form->showServerPage("");
        form->grab().save(QString::fromLocal8Bit(folder) + "/serverhomepage.png");
    }
}

// A choice waits for the action timer: a course shows its page and makes Go Back return to it
// once after a test; a start asks the server client for the content.
TEST_F(ServerContent, ChoicesRunAtTheNextTickAndGoBackReturnsOnce)
{
    form->buildServerMenus(contentList);
    button("Coursec1")->click();
    EXPECT_EQ(form->state.pendingAction, "Coursec1");
    form->NextAction();
    EXPECT_EQ(form->serverPageBox->findChild<QLabel*>("serverPageTitle")->text(), "Course One");

    form->ContentsMI->findChild<QAction*>("ServerMenut3")->trigger();
    form->NextAction();
    EXPECT_EQ(entryNames(), std::vector<std::string>{"x <b"});
    button("Startt3")->click();
    EXPECT_FALSE(button("Startt3")->isEnabled()) << "a start is chosen once";
    EXPECT_EQ(form->state.pendingAction, "Startt3");
    form->NextAction();
    EXPECT_TRUE(form->state.pendingAction.empty());

    // A disabled button does not choose.
    form->showServerPage("t1");
    button("Startt1")->click();
    EXPECT_TRUE(form->state.pendingAction.empty());

    QAction* goBack = form->ContentsMI->findChild<QAction*>("sBackAction");
    EXPECT_TRUE(form->enableGoBack(true)); // a test was finished
    goBack->trigger();
    EXPECT_FALSE(goBack->isEnabled());
    form->NextAction();
    EXPECT_EQ(entryNames(), std::vector<std::string>{"x <b"}) << "back at the last menu choice";
    EXPECT_FALSE(goBack->isEnabled()) << "Go Back returns once";

    form->freeServerPage();
    EXPECT_FALSE(form->serverPageBox);
    form->removeServerMenus();
    delete goBack;
    EXPECT_FALSE(form->enableGoBack(true));
}

// A server menu choice made on a contents page, a page of links with saving allowed, shows the
// choice at the action timer's tick without a question: nothing there can be lost (it once asked
// whether to end the test and lose its answers).
TEST_F(ServerContent, AChoiceOnAContentsPageLeavesItUnasked)
{
    bankfile::BankContent content;
    // The first of two numPinBank elements counts: no pre-test pages.
    content.jobText =
        "<numPinBank>0</numPinBank>" + banktest::jobText + "<isContentList>1</isContentList><allowSaving>1</allowSaving>";
    content.questionList = banktest::encodedList({"<ovQuestion></ovQuestion>"});
    // A bank opens only with media.
    content.media.push_back({documents.write("dot.png", banktest::mediumBytes(40, 3)), false});
    const std::string contentsPage = documents.path("contents.ovb");
    ASSERT_TRUE(bankfile::writeBank(contentsPage, content).ok);
    form->openBank(contentsPage);
    ASSERT_TRUE(form->state.isContentList);
    ASSERT_EQ(form->state.phase, RunPhase::test);
    form->ovComms->sessionActive = true;
    form->buildServerMenus(contentList);
    form->freeServerPage(); // the candidate went on to the contents page since
    QAction* course = form->ContentsMI->findChild<QAction*>("ServerMenuc1");
    ASSERT_TRUE(course);
    modalMessages.clear();
    course->trigger();
    form->NextAction();
    EXPECT_EQ(modalMessages, std::vector<std::string>{});
    ASSERT_TRUE(form->serverPageBox);
    EXPECT_EQ(form->serverPageBox->findChild<QLabel*>("serverPageTitle")->text(), "Course One");
    EXPECT_EQ(form->state.phase, RunPhase::idle);
}

TEST_F(ServerContent, TheWheelScrollsThePageSixteenPixelsAStep)
{
    std::string list;
    for (int i = 0; i < 30; ++i)
        list += record("m" + std::to_string(i), "Message " + std::to_string(i), 4, "<description>Text</description>");
    form->buildServerMenus(list);
    QScrollBar* bar = form->serverPageBox->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 40);
    const auto turn = [&](int delta) {
        QWidget* over = form->serverPageBox->viewport();
        QWheelEvent wheel(QPointF(10, 10), over->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &wheel);
    };
    turn(-120);
    turn(-120);
    EXPECT_EQ(bar->value(), 32);
    turn(120);
    EXPECT_EQ(bar->value(), 16);
}

// Long and damaged lists build without a crash: only the first 2000 records count, a record cut
// inside a tag or markup without its end shows what it holds.
TEST_F(ServerContent, LongAndDamagedListsBuild)
{
    std::string many;
    for (int i = 2999; i >= 0; --i)
        many += record("t" + std::to_string(i), "n" + std::to_string(10000 + i), 1, available);
    form->buildServerMenus(many);
    ASSERT_EQ(form->contentRecords.size(), 2000u);
    EXPECT_EQ(getTag(form->contentRecords.front(), "id"), "t1000") << "the first 2000 read, in name order";
    EXPECT_EQ(getTag(form->contentRecords.back(), "id"), "t2999");

    const std::string damaged[] = {
        contentList.substr(0, contentList.size() / 3),
        "<ovCRec><id>a</id><name>Cut <b", "<ovCRec><id>b</id><name>Open <i>x</name><type>1</ty</ovCRec>",
        "<ovCRec><id>c</id><name><<<>>></name><type>4</type><description><b>never closed</description></ovCRec>",
        "<ovCRec></ovCRec>" + contentList, "<ovCRec><type>0</type><c></c></ovCRec>",
    };
    for (const std::string& list : damaged) {
        form->buildServerMenus(list);
        for (const QAction* item : form->ContentsMI->findChildren<QAction*>())
            if (item->objectName().startsWith("ServerMenu"))
                form->showServerPage(item->objectName().toStdString());
        form->showServerPage("");
    }
    EXPECT_TRUE(form->serverPageBox);
}

} // namespace
