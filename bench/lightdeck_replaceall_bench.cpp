// Replace All over a set of 1000 pages in the simple set editor: every page file read once, its
// text objects searched and the page written back with its replacements, against reading the
// bytes of the 1000 files. Each run replaces the word there and the next one back, so every run
// writes every page.
#include "filebytes.h"
#include "mainformmodel.h"
#include "ovfile.h"
#include "pagereplace.h"
#include "ratioreporter.h"
#include "testlistfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

namespace {

constexpr int pageCount = 1000;
constexpr double targetMilliseconds = 2000;

// The settings store kept in memory where the machine allows, as the set open's benchmark does.
QString configFolder()
{
    return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/lightdeck-bench-XXXXXX")
                                                              : QDir::tempPath() + QStringLiteral("/lightdeck-bench-XXXXXX");
}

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

struct Fixture {
    QTemporaryDir config{configFolder()}, folder;
    std::vector<std::string> pagePaths;
    MainFormModel* model = nullptr;

    Fixture()
    {
        setenv("ORVANDEL_CONFIG_DIR", config.path().toLocal8Bit().constData(), 1);
        model = new MainFormModel;
        testlistfile::List list;
        list.settingsText = "<version>2</version>";
        const std::string pages = folder.path().toStdString() + "/";
        for (int n = 1; n <= pageCount; ++n) {
            const std::string name = "Question " + std::to_string(n) + ".ovq";
            pagePaths.push_back(pages + name);
            if (!saveOvFile(pageText(n), pagePaths.back()))
                std::abort();
            list.references.push_back("<ovFileAbs>" + pages + name + "</ovFileAbs> <ovFileRel>" + name + "</ovFileRel>");
        }
        model->takeSet(0, pages + "Large set.ovl", std::move(list));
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

void ReplaceAllOverSet(benchmark::State& state)
{
    const pagereplace::Query there{"colour", "color", false, true};
    const pagereplace::Query back{"color", "colour", false, true};
    bool forth = true;
    for (auto _ : state) {
        const pagereplace::Tally tally =
            pagereplace::replaceInSets(*fixture().model, pagereplace::Extent::CurrentSet, forth ? there : back);
        if (tally.replaced != 5 * pageCount)
            state.SkipWithError("not every occurrence was replaced");
        forth = !forth;
    }
}

BENCHMARK(ReadPageBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReplaceAllOverSet)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    fixture();
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio({"replace all / pages read", "ReplaceAllOverSet/iterations:10", "ReadPageBytes", 90.0});
    if (const auto replaced = reporter.millisecondsOf("ReplaceAllOverSet/iterations:10"))
        std::printf("replace all over 1000 pages: %.0f ms (target at most %.0f ms)\n", *replaced, targetMilliseconds);
    benchmark::Shutdown();
    return 0;
}
