// The question whether to go on without the pages left out, as the engine asks it on a real X
// server with a window manager (openbox, started here) at a laptop's 1024x768; the editor's output
// dialog and the set editor's Question bank hand their jobs to this engine, which asks it. The
// question and its Yes and No are in sight at once, nothing to scroll, with every name in the list
// below; a real click on Yes goes on. Before, it was the 339x167 box of a short message showing
// first only the paragraph on pages of a newer version, with Yes and No under it: the question
// they answer and most of the names came after 11 wheel steps. The screenshot is for a person.
#include "enginefixture.h"

#include "controlsinsight.h"
#include "filebytes.h"
#include "ovfile.h"
#include "testlistfile.h"
#include "x11desktop.h"

#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

#include <filesystem>

namespace {

// A page with a text and the settings given, which come before (and so win over) the version.
std::string questionPage(const std::string& settings)
{
    return "<ovQuestion><qSettings>" + settings
        + "<version>2</version></qSettings><ovText><id>T1</id><ovString>Which river is the longest?</ovString></ovText></ovQuestion>";
}

class LeftOutQuestionOnX11 : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    }

    // A list of one whole page and 13 names left out: pages missing, cut short, of a newer version,
    // protected, and a missing sound.
    std::string listLeavingOut(std::vector<std::string>& named) const
    {
        const std::string folder = documents.path().toStdString() + "/Geography lessons/";
        std::filesystem::create_directories(folder);
        testlistfile::List list;
        list.settingsText = "<version>2</version> <TestName>Rivers</TestName> <CreateChoice>0</CreateChoice>";
        const auto add = [&](const std::string& name, const std::optional<std::string>& settings) {
            const std::string page = folder + name;
            if (settings) {
                EXPECT_TRUE(saveOvFile(questionPage(*settings), page));
            }
            list.references.push_back(testlistfile::newReference(page));
            return page;
        };
        add("Rivers of Europe.ovq", "");
        for (int n = 1; n <= 5; ++n)
            named.push_back(add("Lakes and rivers, part " + std::to_string(n) + ".ovq", std::nullopt));
        for (int n = 1; n <= 3; ++n) {
            named.push_back(add("Mountains " + std::to_string(n) + ".ovq", ""));
            const std::string bytes = filebytes::read(named.back()).value_or("");
            EXPECT_TRUE(filebytes::write(named.back(), bytes.substr(0, bytes.size() / 2)).ok);
        }
        for (int n = 1; n <= 2; ++n)
            named.push_back(add("Deserts " + std::to_string(n) + ".ovq", "<version>3</version>"));
        for (int n = 1; n <= 2; ++n)
            named.push_back(add("Oceans " + std::to_string(n) + ".ovq", "<ovpsswrd>Other</ovpsswrd>"));
        add("Birdsong.ovq", "<questionAudioAbs>/nowhere/song.wav</questionAudioAbs><questionAudioRel>sounds/song.wav"
                            "</questionAudioRel>");
        named.push_back(folder + "sounds/song.wav");
        const std::string path = folder + "Rivers.ovl";
        EXPECT_TRUE(testlistfile::save(list, path, ""));
        return path;
    }

    x11test::WindowManager windowManager;
    QTemporaryDir documents, output;
};

// Whether the control is shown whole on the screen, in its window.
bool wholeInSight(const QWidget& control)
{
    const QRect whole(control.mapToGlobal(QPoint(0, 0)), control.size());
    return control.isVisible() && controlOnScreen(control) == whole
        && control.window()->rect().contains(QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size()));
}

TEST_F(LeftOutQuestionOnX11, TheQuestionItsButtonsAndEveryNameAreInSight)
{
    std::vector<std::string> named;
    writeValue("processfile", listLeavingOut(named));
    ASSERT_EQ(named.size(), 13u);
    saveAs = output.path().toStdString() + "/Rivers.ovb";
    answerDialogsWithSaveAs();

    bool asked = false;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        if (!dialog.shownText().contains(QString::fromStdString(form->messageText(1149)))) {
            dialog.ModalCall(dialog.DlgYes->isVisible() ? dialog.DlgNo : dialog.DlgOK); // nothing opened
            return;
        }
        asked = true;
        const QRect frame = x11test::frameOnceShown(dialog);
        ASSERT_FALSE(frame.isEmpty()) << "the window manager frames the question";
        EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(frame)) << x11test::described(frame);
        x11test::keepScreen("engine-left-out-question");

        // The question whole above the list, Yes and No beside nothing that covers them.
        const QLabel& question = *dialog.ovMessage;
        EXPECT_TRUE(wholeInSight(question));
        EXPECT_GE(question.height(), question.heightForWidth(question.width())) << "every line of the question";
        const QTextEdit* list = dialog.memo();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(wholeInSight(*list));
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "every name without scrolling";
        for (const TzColorBtn* button : {dialog.DlgYes, dialog.DlgNo}) {
            EXPECT_TRUE(wholeInSight(*button)) << button->objectName().toStdString();
            EXPECT_FALSE(list->geometry().intersects(button->geometry())) << button->objectName().toStdString();
            EXPECT_FALSE(question.geometry().intersects(button->geometry())) << button->objectName().toStdString();
        }
        const QString names = list->toPlainText();
        for (const std::string& name : named)
            EXPECT_TRUE(names.split('\n').contains(QString::fromStdString(name))) << name;

        // Yes, clicked through the X server as a person clicks it.
        const QPoint yes = dialog.DlgYes->mapToGlobal(dialog.DlgYes->rect().center());
        x11test::xdotool({"mousemove", "--sync", QString::number(yes.x()), QString::number(yes.y()), "click", "1"});
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 10000)) << "Yes answers the question";
    });
    form = std::make_unique<TMainForm>(standardDrivers());
    form->startCall();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(std::filesystem::exists(saveAs)) << "the bank is made without what was left out";
}

} // namespace
