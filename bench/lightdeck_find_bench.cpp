// The find window of the simple set editor over a set of 1000 pages, against reading the bytes of
// the 1000 files: a find that runs to its end without an occurrence (every page's texts read and
// searched, only the last page's panel built, where the search ends), and Replace All (every page
// file read once, searched and written back with its replacements; each run replaces the word
// there and the next one back, so every run writes every page).
#include "filebytes.h"
#include "lightdeckforms.h"
#include "memoryfolder.h"
#include "ovfile.h"
#include "radiogroup.h"
#include "ratioreporter.h"
#include "setfindwindow.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int pageCount = 1000;
// Each at most 2 s on a machine of today. The find reads what Replace All reads and writes
// nothing: its goal is about twice Replace All's time.
constexpr double targetMilliseconds = 2000;

// A page as a template makes it: a title, four choices and their buttons.
std::string pageText(int n)
{
    std::string objects = "<ovText><id>T0</id><textName>Title</textName><ovString>Question " + std::to_string(n) +
                          ": which colour is the sky on a clear day?</ovString></ovText>";
    for (int choice = 1; choice <= 4; ++choice) {
        const std::string number = std::to_string(choice);
        objects += "<ovText><id>T" + number + "</id><textName>Choice " + number + "</textName><ovString>The colour " +
                   number + "</ovString></ovText><ovButton><id>B" + number + "</id><ButtonName>Button " + number +
                   "</ButtonName></ovButton>";
    }
    return "<ovQuestion><qSettings><version>2</version><numSelections>1</numSelections></qSettings>" + objects +
           "</ovQuestion>";
}

// The set written and opened in the main window; every message answered Yes at once.
struct Fixture {
    QTemporaryDir config{memoryFolder()}, folder{memoryFolder()};
    std::vector<std::string> pagePaths;
    std::unique_ptr<TMainForm> form;
    lightdeck::TovFind* find = nullptr;

    Fixture()
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        const std::string pages = folder.path().toStdString() + "/";
        std::string references;
        for (int n = 1; n <= pageCount; ++n) {
            const std::string name = "Question " + std::to_string(n) + ".ovq";
            pagePaths.push_back(pages + name);
            if (!saveOvFile(pageText(n), pagePaths.back()))
                std::abort();
            references += "<ovQuestionRef><ovFileAbs>" + pages + name + "</ovFileAbs> <ovFileRel>" + name +
                          "</ovFileRel></ovQuestionRef>";
        }
        const std::string set = pages + "Large set.ovl";
        if (!saveOvFile("<ovTestList><version>2</version> <TestName>Large</TestName> <questionFiles>" + references +
                            "</questionFiles></ovTestList>",
                        set))
            std::abort();
        TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgOK->isVisible() ? dialog.DlgOK : dialog.DlgYes); });
        form = std::make_unique<TMainForm>();
        createForms(*form);
        form->openList(set);
        find = dynamic_cast<lightdeck::TovFind*>(form->forms.ovFind);
        // The range's items come from the language file, which a window never shown has not read.
        for (const char* item : {"The question being edited", "The current set", "Every open set"})
            find->SearchExtent->addItem(QString::fromLatin1(item));
        find->SearchExtent->setItemIndex(1);
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void ReadPageBytes(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string& page : fixture().pagePaths)
            if (!filebytes::read(page))
                state.SkipWithError("a page did not read");
}

void FindToTheEnd(benchmark::State& state)
{
    lightdeck::TovFind& find = *fixture().find;
    find.FindString->setEditText(QStringLiteral("zebra"));
    for (auto _ : state) {
        find.SetNewSearch();
        find.FindCall();
        if (fixture().form->model.currentQuestion != pageCount - 1)
            state.SkipWithError("the search did not reach the last page");
    }
}

void ReplaceAllOverSet(benchmark::State& state)
{
    lightdeck::TovFind& find = *fixture().find;
    bool forth = true;
    for (auto _ : state) {
        find.FindString->setEditText(forth ? QStringLiteral("colour") : QStringLiteral("color"));
        find.ReplaceTextCB->setEditText(forth ? QStringLiteral("color") : QStringLiteral("colour"));
        find.ReplaceAllBClick();
        forth = !forth;
    }
    if (getTagView(envelope::openFile(fixture().pagePaths.back()).text, "ovString").find("colo") == std::string_view::npos)
        state.SkipWithError("the last page was not replaced");
}

BENCHMARK(ReadPageBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(FindToTheEnd)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReplaceAllOverSet)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    fixture();
    const int result = bench::runReported(argc, argv, [&](bench::RatioReporter& reporter) {
        reporter.printRatio({"set find / pages read", "FindToTheEnd/iterations:5", "ReadPageBytes", 40.0});
        reporter.printRatio({"replace all / pages read", "ReplaceAllOverSet/iterations:10", "ReadPageBytes", 160.0});
        for (const char* name : {"FindToTheEnd/iterations:5", "ReplaceAllOverSet/iterations:10"})
            if (const auto took = reporter.millisecondsOf(name))
                std::printf("%s over 1000 pages: %.0f ms (target at most %.0f ms)\n", name, *took, targetMilliseconds);
    });
    fixture().form.reset(); // while the application still runs
    return result;
}
