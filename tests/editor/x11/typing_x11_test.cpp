// Typing in place on a real X server, the keys sent by xdotool: a text typed into, saved with
// Ctrl+S, typed into again and closed with Ctrl+W. Runs under xvfb-run.
#include "editorfixture.h"

#include "ovfile.h"
#include "ovtext.h"
#include "tagtext.h"
#include "textmemo.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>

namespace {

bool xdotool(const QStringList& arguments)
{
    return QProcess::execute("xdotool", arguments) == 0;
}

class TypingOnX11 : public EditorFixture {};

// Before, the save took the typing into a step and the typing after it went into that same step:
// the page read as saved, Ctrl+W closed it without a question and " two" was lost. Now the close
// asks, and Yes writes the last typing.
TEST_F(TypingOnX11, TypingAfterASaveMakesTheCloseAskAndYesWritesIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const std::string path = (documents.path() + "/Rivers.ovq").toStdString();
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><version>2</version><xSize>640</xSize><ySize>434</ySize>"
                           "</qSettings><ovText><id>T1</id><textLeft>40</textLeft><textTop>60</textTop>"
                           "<textWidth>300</textWidth><textHeight>40</textHeight><feedback>0</feedback><ovString>Which "
                           "river is the longest?</ovString></ovText> </ovQuestion>",
                           path));
    TMainForm form;
    form.setGeometry(0, 0, 1100, 760);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.openPageFile(path, false);
    QPointer<TMDIChild> page = form.pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->switchToState(2);
    auto* text = dynamic_cast<ovText*>(page->table(KindIndex::text)[0].get());
    ASSERT_NE(text, nullptr);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // A double click on the text opens its edit; under load the first may come too slowly.
    bool editing = false;
    for (int attempt = 0; attempt < 3 && !editing; ++attempt) {
        const QPoint label = page->pageCanvas->mapToGlobal(text->frame->geometry().center());
        ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(label.x()), QString::number(label.y()), "click",
                             "--repeat", "2", "--delay", "80", "1"}));
        editing = QTest::qWaitFor([text] { return text->EditState() == 2; }, 10000);
    }
    ASSERT_TRUE(editing) << "the edit began";
    const auto typed = [text](const char* ending) {
        return QTest::qWaitFor(
            [text, ending] { return text->editMemo && text->editMemo->toPlainText().endsWith(QLatin1String(ending)); },
            30000);
    };
    ASSERT_TRUE(xdotool({"key", "End", "type", "--delay", "30", " one"}));
    ASSERT_TRUE(typed("longest? one"));

    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+s"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ovOpen(path).find("longest? one<") != std::string::npos; }, 30000))
        << "Ctrl+S wrote the typing";
    EXPECT_EQ(text->EditState(), 2) << "the edit goes on after the save";

    ASSERT_TRUE(xdotool({"type", "--delay", "30", " two"}));
    ASSERT_TRUE(typed("longest? one two"));
    EXPECT_TRUE(page->modified()) << "the typing since the save is a change";

    boxes.answer = MessageBoxes::resultYes;
    ASSERT_TRUE(xdotool({"key", "--clearmodifiers", "ctrl+w"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isNull() || !page->isVisible(); }, 30000)) << "Ctrl+W closed the page";
    ASSERT_EQ(boxes.shown.size(), 1u) << "the close asked";
    EXPECT_NE(boxes.shown[0].find("Rivers"), std::string::npos) << boxes.shown[0];
    EXPECT_EQ(getTag(getTag(ovOpen(path), "ovText"), "ovString"), "Which river is the longest? one two");
}

} // namespace
