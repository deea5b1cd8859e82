// A page preview (job 600) from the engine's main form, loaded in headless Chromium over a local
// web server: the sample page with a picture shows its texts, loads every picture it names, and
// has its picture in ovresources/ beside it.
#include "browserharness.h"
#include "enginefixture.h"
#include "engineprogram.h"

#include "dialogcomponent.h"
#include "enginejobs.h"
#include "filebytes.h"
#include "ovfile.h"
#include "recordinglauncher.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

// The fixture steers the engine's file dialog into a site folder and records what the job would
// open, so the test itself decides when a browser loads the page. Site and samples share one
// temporary folder.
class PagePreviewInBrowser : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Prefixing the name the job proposes turns "Planets.html" into a path inside site();
        // returning true accepts the dialog.
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            dialog.fileName = QString::fromStdString(site() + dialog.fileName.toStdString());
            return true;
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it must not outlive it.
        DialogComponent::setExecuteHook({});
        EngineFixture::TearDown();
    }

    std::string site() const { return dir.path().toStdString() + "/site/"; }
    std::string samples() const { return dir.path().toStdString() + "/samples/"; }

    QTemporaryDir dir;
    testenv::RecordingLauncher launcher;
};

TEST_F(PagePreviewInBrowser, TheSamplePageShowsItsTextsWithItsPictureBesideIt)
{
    fs::create_directories(site());
    fs::copy(testenv::programFolder() + "Samples", samples(), fs::copy_options::recursive);
    const std::string page = samples() + "Planets.ovq";
    writeValue("processfile", enginejobs::shortJob(600, page));
    form = std::make_unique<TMainForm>(standardDrivers());
    form->startCall();
    ASSERT_EQ(launcher.opened, std::vector<std::string>{site() + "Planets.html"}) << testing::PrintToString(notes);
    const std::optional<std::string> planet = filebytes::read(samples() + "media/planet.jpg");
    bool planetCopied = false;
    // Compared by content, since the exporter picks the file names here. If planet.jpg cannot be
    // read, no readable file equals it and the check fails.
    for (const auto& medium : fs::directory_iterator(site() + "ovresources"))
        planetCopied = planetCopied || filebytes::read(medium.path().string()) == planet;
    EXPECT_TRUE(planetCopied);

    testenv::BrowserHarness& browser = testenv::browser(site(), 900, 700);
    ASSERT_TRUE(browser.ready()) << browser.error();
    ASSERT_TRUE(browser.load(browser.url("Planets.html"))) << browser.error();
    // An image that failed to load also counts as complete, so this only waits; the naturalWidth
    // check below tells whether each one loaded.
    ASSERT_TRUE(browser.waitFor("Array.from(document.images).every(i => i.complete)")) << browser.error();
    const std::string shown = browser.evaluate("return document.body.innerText;");
    std::string texts = getTag(ovOpen(page), "ovQuestion");
    std::string object;
    int checked = 0;
    while (cutNextTag(texts, "ovText", object)) {
        const std::string words = getTag(object, "ovString");
        // Cut before a space, tag or entity, because innerText shows neither markup nor entities:
        // "Mars &amp; Venus" gives "Mars". A text that starts with a tag gives an empty word and
        // is skipped below.
        const std::string firstWord = words.substr(0, words.find_first_of(" <&"));
        if (firstWord.size() < 3)
            continue;
        EXPECT_NE(shown.find(firstWord), std::string::npos) << firstWord << " in " << shown;
        ++checked;
    }
    // Without this, a page whose texts were all skipped would pass unchecked.
    EXPECT_GT(checked, 0) << "the sample page has texts";
    // The length test is needed because every() is true for an empty list.
    EXPECT_EQ(browser.evaluate("return document.images.length > 0 && Array.from(document.images).every("
                               "i => i.naturalWidth > 0);"),
              "true");
    EXPECT_EQ(browser.consoleErrors(), std::vector<std::string>{});
    if (const char* keep = std::getenv("ORVANDEL_KEEP_SCREENSHOTS"))
        browser.saveScreenshot(std::string(keep) + "/pagepreview.png");
}

} // namespace
