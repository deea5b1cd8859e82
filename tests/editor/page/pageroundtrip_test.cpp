// A page read and saved, then read and saved again, gives the same bytes the second time as the
// first, and no kind of object grows in number: damaged pages used to drift a little more on
// every save (an id appended each time, objects written twice, whole pages doubling, a shape lost
// each time). Every page file the build ships and every fixture page goes the same way.
#include "pageroundtrip.h"

#include "dialogcomponent.h"
#include "documentroundtrip.h"
#include "envelope.h"
#include "fakemediabackend.h"
#include "filebytes.h"
#include "masterstyle.h"
#include "ovfile.h"
#include "ovshape.h"
#include "ovvideo.h"
#include "ovpicture.h"
#include "pagekinds.h"
#include "picturefiles.h"
#include "tmdichild.h"
#include "questionpage.h"
#include "reportlog.h"
#include "tagtext.h"
#include "shippedpages.h"
#include "sleeper.h"
#include "teststyles.h"
#include "uniquename.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct PageCase {
    std::string shows;
    std::string fileBytes; // a page file as it lies on disc
};

std::string shapeElement(int n)
{
    return questionpage::element("ovShape", ovShape::defaultProps() + "<id>S" + std::to_string(n) + "</id><ShapeName>Shape " +
                                                std::to_string(n) + "</ShapeName>");
}

// A page text in its file's envelope.
std::string pageFile(const std::string& pageText)
{
    return envelope::wrap(pageText, envelope::fileTypeOf("page.ovq"));
}

// The four damaged shapes fuzzing found drifting, each in a small page of its own.
std::vector<PageCase> damagedPages()
{
    const std::string settings = questionpage::newPageSettings;
    std::string strayIds;
    strayIds += questionpage::element("ovVideo", ovVideo::defaultProps() + "<VideoNote>x</id>y</VideoNote><id>V1</id>");
    strayIds += questionpage::element("ovPicture", ovPicture::defaultProps("0") + "</id><id>P1</id>");
    strayIds += questionpage::element("ovShape", ovShape::defaultProps() + "</id><id></id>");
    std::string sixShapes;
    for (int n = 1; n <= 6; ++n)
        sixShapes += shapeElement(n);
    const std::string cut = shapeElement(1);
    const std::string firstCut = cut.substr(0, cut.size() / 2) + sixShapes.substr(cut.size());
    return {
        {"ids behind a stray close marker", pageFile(questionpage::pageText(settings, strayIds))},
        {"an object inside the settings", pageFile(questionpage::pageText(settings + shapeElement(1), shapeElement(2)))},
        {"settings that swallow the objects after them",
         pageFile("<ovQuestion><qSettings>" + settings + shapeElement(1) + shapeElement(2) + "</qSettings> </ovQuestion>")},
        {"six shapes, the first cut short", pageFile(questionpage::pageText(settings, firstCut))},
    };
}

// Every page file of the program folder and of the tests' fixtures, with its bytes.
std::vector<PageCase> shippedPages()
{
    std::vector<PageCase> pages;
    for (const std::string& file : testenv::shippedPageFiles())
        pages.push_back({file, filebytes::read(file).value_or("")});
    return pages;
}

class PageRoundTripTest : public ::testing::Test {
protected:
    // A new object's highlight runs without its pauses.
    PageRoundTripTest() { platform::setSleeper([](int) {}); }
    ~PageRoundTripTest() override { platform::setSleeper({}); }

    // Takes the page file through the window, then the file it saved (a new one beside a file
    // with damaged parts): the second save gives the bytes of the first, and no kind has more
    // objects than were read from the file.
    void expectFixedPoint(const std::string& shows, const std::string& fileBytes, bool mustOpen)
    {
        SCOPED_TRACE(shows);
        ASSERT_TRUE(filebytes::write(path, fileBytes).ok);
        const auto read = objectCounts(ovOpen(path));
        const auto first = trip.openAndSave(path);
        EXPECT_TRUE(first || !mustOpen);
        if (!first)
            return;
        const auto second = trip.openAndSave(trip.savedPath());
        ASSERT_TRUE(second.has_value());
        EXPECT_EQ(*second, *first);
        const auto saved = objectCounts(*first);
        // The window writes a background for every page: the kinds after it count.
        for (std::size_t k = 1; k < saved.size(); ++k)
            EXPECT_LE(saved[k], read[k]) << questionpage::savedKinds[k];
    }

    // The preview plays the question sound of a page that has one.
    FakeMediaBackend sounds;
    testenv::ReportLog reports;
    PageRoundTrip trip;
    QTemporaryDir folder;
    std::string path = folder.filePath(QStringLiteral("page.ovq")).toStdString();
};

TEST_F(PageRoundTripTest, DamagedPagesStayWhatTheyAreAcrossSaves)
{
    for (const PageCase& page : damagedPages())
        expectFixedPoint(page.shows, page.fileBytes, true);
}

TEST_F(PageRoundTripTest, ShippedAndFixturePagesStayByteForByte)
{
    const std::vector<PageCase> pages = shippedPages();
    ASSERT_GE(std::ranges::count_if(pages, [](const PageCase& page) { return page.shows.find("/Templates/") != std::string::npos; }),
              5)
        << "the templates are built into the program folder";
    for (const PageCase& page : pages)
        expectFixedPoint(page.shows, page.fileBytes, page.shows.starts_with(testenv::programFolder()));
}

// A new page is saved the first time as every later time: made blank and from each template of
// the editor and of the simple set editor by an author of the default master style, given a
// picture, a button picture and a question sound from a folder beside where it is saved (and,
// unless its template has answer buttons, a background picture of its own, which takes the page
// out of its style: the others keep the style, whose background and button pictures follow the
// page), saved under a name, then opened and saved again, it writes the same text. Before, the first save wrote the
// absolute paths into the relative halves of the pairs, and the style's pictures as found where
// the template lies (or, for those a button does not show, as absolute paths); opening the page
// made them relative and moved them within their objects.
TEST_F(PageRoundTripTest, ANewPageIsSavedTheFirstTimeAsEveryLaterTime)
{
    PictureFiles media;
    const std::string picture = media.writeJpeg("pages/media/sea.jpg", PictureFiles::filled(60, 40, Qt::blue));
    const std::string back = media.writeJpeg("pages/media/sand.jpg", PictureFiles::filled(80, 60, Qt::yellow));
    const std::string face = media.writeGif("pages/media/face.gif", PictureFiles::filled(30, 20, Qt::red));
    const std::string sound = media.writeBytes("pages/media/ding.wav", "RIFF....WAVE");
    const teststyles::Listing styles = teststyles::list(testenv::programFolder() + "Styles/");
    trip.mainWindow.names = styles.names;
    trip.mainWindow.texts = styles.texts;
    trip.host.masterStyle = teststyles::textOf(styles.names, styles.texts, masterstyle::defaultName);
    ASSERT_FALSE(trip.host.masterStyle.empty());
    // Copies, since opening a template may write it again where it lies.
    std::vector<std::string> templates{""};
    for (const char* folder : {"Templates", "TemplatesSimple"}) {
        fs::copy(testenv::programFolder() + folder, media.path(folder), fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(media.path(folder)))
            if (entry.path().extension() == ".ovq")
                templates.push_back(entry.path().string());
    }
    std::ranges::sort(templates);
    ASSERT_GE(templates.size(), 17u) << "five templates of the editor's and eleven of the simple set editor's";
    for (std::size_t n = 0; n < templates.size(); ++n) {
        const std::string& made = templates[n];
        SCOPED_TRACE(made.empty() ? "a blank page" : made);
        const std::string saved = media.path("pages/page " + std::to_string(n) + ".ovq");
        DialogComponent::setExecuteHook([&saved](DialogComponent& dialog) {
            dialog.fileName = QString::fromStdString(saved);
            return true;
        });
        auto page = std::make_unique<TMDIChild>(trip.host);
        trip.mainWindow.activePage = &page->page();
        if (made.empty()) {
            // As File New makes a blank page: in the master style.
            page->applyPageSettings();
            page->pageFile().resolvePageStyle();
            page->pageFile().applyPageStyle();
        } else {
            ASSERT_TRUE(page->pageFile().loadPage(made, true));
        }
        page->show();
        page->createNewObject(KindIndex::picture);
        page->page().changeSetting("picFilePathAbs", picture);
        page->createNewObject(KindIndex::button);
        page->page().changeSetting("s1", face);
        page->selection().deselectAll();
        page->page().changeSetting("questionAudioAbs", sound);
        if (made.empty() || ovOpen(made).find("<ovButton>") == std::string::npos)
            page->page().changeSetting("bgFilePathAbs", back);
        ASSERT_TRUE(page->pageFile().SaveQuestion());
        const std::string first = page->pageFile().pageText();
        EXPECT_NE(first.find("<picFilePathRel>media/sea.jpg</picFilePathRel>"), std::string::npos);
        page.reset();
        trip.mainWindow.activePage = nullptr;

        // The settings of a new window's page begin with the version, which a page read back no
        // longer holds in them; nothing else differs.
        const std::optional<std::string> second = trip.openAndSave(saved);
        ASSERT_TRUE(second.has_value());
        EXPECT_EQ(*second, made.empty() ? removeTag(first, "version") : first);
    }
}

// What each damaged page keeps: the objects outside the settings, each once with one id, nothing
// of an element cut short; and one message naming the file when anything was left out.
TEST_F(PageRoundTripTest, DamagedPagesKeepWhatCanBeRead)
{
    const std::vector<PageCase> pages = damagedPages();
    struct Row {
        const char* shows;
        std::size_t shapes;
        std::size_t damagedReports;
    };
    const Row rows[] = {{"ids behind a stray close marker", 1, 1},
                        {"an object inside the settings", 1, 0},
                        {"settings that swallow the objects after them", 0, 1},
                        {"six shapes, the first cut short", 5, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const auto page = std::ranges::find(pages, std::string(row.shows), &PageCase::shows);
        ASSERT_NE(page, pages.end());
        ASSERT_TRUE(filebytes::write(path, page->fileBytes).ok);
        trip.host.messages.clear();
        const auto saved = trip.openAndSave(path);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(objectCounts(*saved)[5], row.shapes);
        EXPECT_EQ(trip.host.messages.size(), row.damagedReports);
        for (const std::string& message : trip.host.messages)
            EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_TRUE(reports.messages.empty()) << reports.messages.front();
        const std::string readable = questionpage::readableText(*saved);
        for (const questionpage::ObjectElement& object : questionpage::readElements(readable, uniqueName).objects) {
            const std::string id = getTag(object.props, "id");
            EXPECT_FALSE(id.empty()) << object.props;
            EXPECT_EQ(object.props.find("<id>", object.props.find("<id>") + 1), std::string::npos) << "one id: " << object.props;
        }
    }
}

} // namespace
