// The page document's round trip gives the bytes the page window's does: every page file the
// build ships and every fixture page, opened where it lies (with the media beside it) and saved,
// reads and writes through the document as it opens and saves in the window. The window's round
// trip is the one the page tests and users have always had; the document must not drift from it
// before the window loads and saves through it.
#include "pageroundtrip.h"

#include "documentroundtrip.h"
#include "editormainwindow.h"
#include "fakemediabackend.h"
#include "filebytes.h"
#include "fixedclock.h"
#include "fixedrandom.h"
#include "ovfile.h"
#include "reportlog.h"
#include "pagefault.h"
#include "questionpage.h"
#include "shippedpages.h"
#include "tagtext.h"
#include "teststyles.h"
#include "uniquename.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class PageDocumentAgreement : public ::testing::Test {
protected:
    PageDocumentAgreement()
    {
        clock.time = {2024, 5, 6, 7, 8, 9, 0};
        platform::setClock(&clock);
    }
    ~PageDocumentAgreement() override { platform::setClock(nullptr); }

    // The page text the document's round trip writes for the page file at path saved as savedAs
    // (in the same folder), with ids and the password's digest made as the window makes them.
    std::optional<std::string> documentSave(const std::string& path, const std::string& savedAs)
    {
        const PagePlace place{trip.mainWindow.stylesFolder(), trip.mainWindow.masterStyleName(), languageText(44)};
        const editorpagefile::StyleTexts styles{[this](std::string_view name) { return trip.mainWindow.styleTextNamed(name); },
                                                trip.host.masterStyleText()};
        return documentRoundTrip(
            ovOpen(path), savedAs, place,
            [this](std::string_view password) { return trip.host.pagePasswordValue(std::string(password)); }, styles,
            trip.host.notesShown);
    }

    // Both round trips from the same ids.
    void expectAgreement(const std::string& shows, const std::string& path)
    {
        SCOPED_TRACE(shows);
        const std::string bytes = filebytes::read(path).value_or("");
        made = 0;
        const auto window = trip.openAndSave(path);
        ASSERT_TRUE(filebytes::write(path, bytes).ok);
        made = 0;
        // A page whose file had damaged parts was saved beside it: the document is saved there too.
        const auto document = documentSave(path, window ? trip.savedPath() : path);
        ASSERT_EQ(document.has_value(), window.has_value());
        if (window) {
            EXPECT_EQ(*document, *window);
        }
    }

    // A copy of the page beside copies of its media, where both round trips find them.
    fs::path copyBesideMedia(const std::string& original)
    {
        const fs::path copy = fs::path(folder.path().toStdString()) / fs::path(original).filename();
        fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
        const fs::path media = fs::path(original).parent_path() / "media";
        if (fs::is_directory(media))
            fs::copy(media, copy.parent_path() / "media", fs::copy_options::recursive | fs::copy_options::skip_existing);
        return copy;
    }

    // The preview plays the sounds of pages with media.
    FakeMediaBackend media;
    FixedClock clock;
    std::uint32_t made = 0;
    testenv::FixedRandom random{[this](std::uint32_t) { return made++; }};
    testenv::ReportLog reports;
    PageRoundTrip trip;
    QTemporaryDir folder;
};

TEST_F(PageDocumentAgreement, ShippedPagesSaveAsTheWindowSavesThem)
{
    const std::vector<std::string> pages = testenv::shippedPageFiles();
    ASSERT_GE(pages.size(), 20u);
    for (const std::string& original : pages) {
        const fs::path copy = copyBesideMedia(original);
        expectAgreement(original, copy.string());
        fs::remove(copy);
    }
}

// The page takes its test style in the document as in the window: each shipped page is given
// one of the program's styles in turn, whose looks its objects, colour and background take.
TEST_F(PageDocumentAgreement, StyledPagesSaveAsTheWindowSavesThem)
{
    const teststyles::Listing styles = teststyles::list(testenv::programFolder() + "/Styles/");
    ASSERT_GE(styles.names.size(), 2u);
    trip.mainWindow.names = styles.names;
    trip.mainWindow.texts = styles.texts;
    const std::vector<std::string> pages = testenv::shippedPageFiles();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const fs::path copy = copyBesideMedia(pages[i]);
        const std::string text = ovOpen(copy.string());
        const std::string settings = setTag(getTag(text, "qSettings"), "QuestionStyle", styles.names[i % styles.names.size()]);
        if (questionpage::pageFault(text) == questionpage::PageFault::None) {
            ASSERT_TRUE(saveOvFile(setTag(text, "qSettings", settings), copy.string()));
        }
        expectAgreement(pages[i] + " in style " + styles.names[i % styles.names.size()], copy.string());
        fs::remove(copy);
    }
}

} // namespace
