// Opening a page, the editor's main road: a page of 700 objects of every kind read into a real
// page window (offscreen) up to its first view in the editing state, against reading the same
// file without widgets (the envelope and the page's elements).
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

struct Fixture {
    QTemporaryDir folder;
    std::string path = folder.filePath(QStringLiteral("large.ovq")).toStdString();

    Fixture()
    {
        std::string elements;
        elements += elementsOf("ovText", ovText::defaultProps("0", "Words of the page"), "T", "textName", 100);
        elements += elementsOf("ovButton", ovButton::defaultProps(), "B", "ButtonName", 100);
        elements += elementsOf("ovField", ovField::defaultProps(), "F", "FieldName", 100);
        elements += elementsOf("ovMenu", ovMenu::defaultProps(), "M", "MenuName", 100);
        elements += elementsOf("ovShape", ovShape::defaultProps(), "S", "ShapeName", 100);
        elements += elementsOf("ovPicture", ovPicture::defaultProps("0"), "P", "PictureName", 100);
        elements += elementsOf("ovDrag", ovDrag::defaultProps(), "D", "DragName", 80);
        elements += elementsOf("ovVideo", ovVideo::defaultProps(), "V", "VideoName", 10);
        elements += elementsOf("ovFeedback", "<FeedbackLeft>10</FeedbackLeft>", "FB", "FeedbackName", 10);
        if (!saveOvFile(questionpage::pageText(questionpage::newPageSettings, elements), path))
            std::abort();
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void ReadPageWithoutWidgets(benchmark::State& state)
{
    for (auto _ : state) {
        const std::string text = questionpage::readableText(ovOpen(fixture().path));
        const auto elements = questionpage::readElements(text, uniqueName).objects;
        if (elements.size() != 700)
            state.SkipWithError("the page did not read whole");
    }
}

void OpenPageIntoWindow(benchmark::State& state)
{
    FakeEditorMainWindow mainWindow;
    installMainWindow(&mainWindow);
    FakePropertyPanel inspector;
    installInspector(&inspector);
    FakePageEditorHost host;
    for (auto _ : state) {
        auto page = std::make_unique<TMDIChild>(host);
        mainWindow.activePage = page.get();
        if (!page->loadPage(fixture().path, false))
            state.SkipWithError("the page did not open");
        page->show();
        page->grab();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
    installInspector(nullptr);
    installMainWindow(nullptr);
}

BENCHMARK(ReadPageWithoutWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenPageIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio({"page open / plain read", "OpenPageIntoWindow/iterations:5", "ReadPageWithoutWidgets", 3.0});
    if (const auto open = reporter.millisecondsOf("OpenPageIntoWindow/iterations:5"))
        std::printf("page open: %.0f ms (target at most %.0f ms)\n", *open, targetMilliseconds);
    benchmark::Shutdown();
    return 0;
}
