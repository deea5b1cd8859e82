// Opening a page, the editor's main road: a page of 700 objects of every kind read into a real
// page window (offscreen) up to its first view in the editing state, against building and
// painting the same widgets as plain Qt widgets (what Qt itself needs for such a page). Reading
// the file without widgets (the envelope and the page's elements) is shown as a figure. A page of
// ten times the objects, far over the per-kind limits, must take no more than ten times as long:
// reading grows with the page text, not faster.
#include "barepage.h"
#include "fakeeditormainwindow.h"
#include "fakepageeditorhost.h"
#include "fakepropertypanel.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovfile.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "questionpage.h"
#include "ratioreporter.h"
#include "tagtext.h"
#include "tmdichild.h"
#include "uniquename.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

constexpr double targetMilliseconds = 500;

// count objects of the kind, each with its own id and name.
std::string elementsOf(const char* kind, const std::string& props, const char* idPrefix, const char* nameTag, int count)
{
    std::string elements;
    for (int n = 1; n <= count; ++n) {
        const std::string number = std::to_string(n);
        elements += questionpage::element(kind, props + "<id>" + idPrefix + number + "</id><" + nameTag + ">" + kind +
                                                    " " + number + "</" + nameTag + ">");
    }
    return elements;
}

// A page of 700 objects of every kind, each kind at or under its limit, times scale.
struct Fixture {
    QTemporaryDir folder;
    std::string path = folder.filePath(QStringLiteral("large.ovq")).toStdString();

    explicit Fixture(int scale)
    {
        std::string elements;
        elements += elementsOf("ovText", ovText::defaultProps("0", "Words of the page"), "T", "textName", 100 * scale);
        elements += elementsOf("ovButton", ovButton::defaultProps(), "B", "ButtonName", 100 * scale);
        elements += elementsOf("ovField", ovField::defaultProps(), "F", "FieldName", 100 * scale);
        elements += elementsOf("ovMenu", ovMenu::defaultProps(), "M", "MenuName", 100 * scale);
        elements += elementsOf("ovShape", ovShape::defaultProps(), "S", "ShapeName", 100 * scale);
        elements += elementsOf("ovPicture", ovPicture::defaultProps("0"), "P", "PictureName", 100 * scale);
        elements += elementsOf("ovDrag", ovDrag::defaultProps(), "D", "DragName", 80 * scale);
        elements += elementsOf("ovVideo", ovVideo::defaultProps(), "V", "VideoName", 10 * scale);
        elements += elementsOf("ovFeedback", "<FeedbackLeft>10</FeedbackLeft>", "FB", "FeedbackName", 10 * scale);
        if (!saveOvFile(questionpage::pageText(questionpage::newPageSettings, elements), path))
            std::abort();
    }
};

Fixture& fixture()
{
    static Fixture made(1);
    return made;
}

// Ten times the objects: 7000, of which the page reads 830 (each kind up to its limit).
Fixture& largeFixture()
{
    static Fixture made(10);
    return made;
}

constexpr std::size_t objectsRead = 700;
constexpr std::size_t largeObjectsRead = 830;

void readWithoutWidgets(benchmark::State& state, const Fixture& page, std::size_t objects)
{
    for (auto _ : state) {
        const std::string text = questionpage::readableText(ovOpen(page.path));
        if (questionpage::readElements(text, uniqueName).objects.size() != objects)
            state.SkipWithError("the page did not read whole");
    }
}

// The main window and inspector fakes that a page window reports to, for as long as it lives.
struct PageWindowHost {
    FakeEditorMainWindow mainWindow;
    FakePropertyPanel inspector;
    FakePageEditorHost host;

    PageWindowHost()
    {
        installMainWindow(&mainWindow);
        installInspector(&inspector);
    }
    ~PageWindowHost()
    {
        installInspector(nullptr);
        installMainWindow(nullptr);
    }

    // The page opened into a new window, shown and painted; nullptr when it did not open.
    std::unique_ptr<TMDIChild> open(const Fixture& page)
    {
        auto window = std::make_unique<TMDIChild>(host);
        mainWindow.activePage = &window->page();
        if (!window->pageFile().loadPage(page.path, false))
            return nullptr;
        window->show();
        window->grab();
        return window;
    }
};

// The controls of the 700-object page's window, taken from one open; the first page window of a
// run also loads the font database, which the editor has done before its first page.
struct OpenedPage {
    std::vector<barepage::Control> controls;
    QSize size;
    qsizetype widgets = 0;
};

const OpenedPage& openedPage()
{
    static const OpenedPage taken = [] {
        PageWindowHost host;
        const auto window = host.open(fixture());
        if (!window)
            std::abort();
        return OpenedPage{barepage::controlsOf(*window), window->size(), barepage::widgetCount(*window)};
    }();
    return taken;
}

void openIntoWindow(benchmark::State& state, const Fixture& page)
{
    openedPage(); // the warm-up
    PageWindowHost host;
    for (auto _ : state) {
        auto window = host.open(page);
        if (!window)
            state.SkipWithError("the page did not open");
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void ReadPageWithoutWidgets(benchmark::State& state)
{
    readWithoutWidgets(state, fixture(), objectsRead);
}

void ReadLargePageWithoutWidgets(benchmark::State& state)
{
    readWithoutWidgets(state, largeFixture(), largeObjectsRead);
}

void OpenPageIntoWindow(benchmark::State& state)
{
    openIntoWindow(state, fixture());
}

void OpenLargePageIntoWindow(benchmark::State& state)
{
    openIntoWindow(state, largeFixture());
}

void BuildBarePage(benchmark::State& state)
{
    const OpenedPage& page = openedPage();
    barepage::build(page.controls, page.size)->grab(); // the warm-up, as for the page window
    for (auto _ : state) {
        auto bare = barepage::build(page.controls, page.size);
        bare->show();
        bare->grab();
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
}

// The opens run in a row, as declared, not interleaved with the other benchmarks: a large page or
// the bare page built in between leaves Qt's caches (fonts, glyphs, pixmaps, styles) in another
// state, and the opens after it cost more than the steady cost of opening a page. The bare page
// follows at once, before the large page, so that both sides of their comparison meet the same
// spell of the machine's other work.
BENCHMARK(ReadPageWithoutWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLargePageWithoutWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPageIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(bench::repetitions);
BENCHMARK(BuildBarePage)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(bench::repetitions);
BENCHMARK(OpenLargePageIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(bench::repetitions);

} // namespace
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return bench::runReported(argc, argv, [&](bench::RatioReporter& reporter) {
        // Both sides paint in this thread: their processor time is the steady part.
        reporter.printRatio({"page open / bare Qt page", "OpenPageIntoWindow/iterations:5/repeats:5",
                             "BuildBarePage/iterations:5/repeats:5", 1.5, 1, bench::Clock::Cpu});
        // Linear reading takes ten times as long for ten times the text: the ratio to that is 1.
        reporter.printRatio({"10x page read / 10 x page read", "ReadLargePageWithoutWidgets", "ReadPageWithoutWidgets", 1.5, 10});
        reporter.printRatio(
            {"10x page open / 10 x page open", "OpenLargePageIntoWindow/iterations:5/repeats:5", "OpenPageIntoWindow/iterations:5/repeats:5", 1.0, 10});
        reporter.printFigure("page read without widgets", "ReadPageWithoutWidgets");
        if (const auto open = reporter.millisecondsOf("OpenPageIntoWindow/iterations:5/repeats:5"))
            std::printf("page open: %.0f ms (target at most %.0f ms)\n", *open, targetMilliseconds);
        const OpenedPage& page = openedPage();
        const auto bare = barepage::build(page.controls, page.size);
        std::printf("widgets: page window %lld, bare Qt page %lld\n", static_cast<long long>(page.widgets),
                    static_cast<long long>(barepage::widgetCount(*bare)));
    });
}
