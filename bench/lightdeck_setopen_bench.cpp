// Opening a set of 1000 pages in the simple set editor: the set read into its slot, its settings
// shown and a node made for each page, every page found, read and checked for damage, and probed
// for being read-only, against reading the bytes of the files it covers (the set file and each
// page file). Against the set file alone the work would compare a thousand file look-ups with
// one read of 100 KB.
#include "filebytes.h"
#include "lightdeckforms.h"
#include "memoryfolder.h"
#include "ovfile.h"
#include "ratioreporter.h"
#include "tdatreeview.h"
#include "tmainform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int pageCount = 1000;
constexpr double targetMilliseconds = 200;

struct Fixture {
    QTemporaryDir config{memoryFolder()}, folder;
    std::string path = folder.filePath(QStringLiteral("Large set.ovl")).toStdString();
    std::vector<std::string> pagePaths;

    Fixture()
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        const std::string pages = folder.path().toStdString() + "/";
        std::string references;
        for (int n = 1; n <= pageCount; ++n) {
            const std::string name = "Question " + std::to_string(n) + ".ovq";
            pagePaths.push_back(pages + name);
            if (!saveOvFile("<ovQuestion><qSettings><version>2</version></qSettings></ovQuestion>", pagePaths.back()))
                std::abort();
            references += "<ovQuestionRef><ovFileAbs>" + pages + name + "</ovFileAbs> <ovFileRel>" + name +
                          "</ovFileRel></ovQuestionRef>";
        }
        if (!saveOvFile("<ovTestList><version>2</version> <TestName>Large</TestName> <questionFiles>" + references +
                            "</questionFiles></ovTestList>",
                        path))
            std::abort();
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void ReadSetAndPageBytes(benchmark::State& state)
{
    for (auto _ : state) {
        if (!filebytes::read(fixture().path))
            state.SkipWithError("the set file did not read");
        for (const std::string& page : fixture().pagePaths)
            if (!filebytes::read(page))
                state.SkipWithError("a page did not read");
    }
}

void OpenSetIntoTree(benchmark::State& state)
{
    const std::string& path = fixture().path;
    TMainForm form;
    createForms(form);
    for (auto _ : state) {
        form.openList(path);
        if (form.TestTree->topLevelItem(0)->childCount() != pageCount)
            state.SkipWithError("the set did not open whole");
        state.PauseTiming();
        form.closeList();
        state.ResumeTiming();
    }
}

BENCHMARK(ReadSetAndPageBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSetIntoTree)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    fixture();
    return bench::runReported(argc, argv, [&](bench::RatioReporter& reporter) {
        reporter.printRatio({"set open / files read", "OpenSetIntoTree/iterations:50", "ReadSetAndPageBytes", 5.0});
        if (const auto open = reporter.millisecondsOf("OpenSetIntoTree/iterations:50"))
            std::printf("set open: %.0f ms (target at most %.0f ms)\n", *open, targetMilliseconds);
    });
}
