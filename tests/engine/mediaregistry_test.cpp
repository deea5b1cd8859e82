// The exporter's media registry and the resolution of a page's path pairs: one entry and one
// output name per file, missing files reported once, bank pages renamed only at the end, bitmaps
// turned into JPEG pictures, and nothing but media taken from what a page names.
#include "ovexport.h"

#include "bankjobfixture.h"
#include "filebytes.h"
#include "mediakinds.h"
#include "publishablemedia.h"
#include "picture.h"
#include "tagtext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace {

using bankjobtest::folderOf;

class MediaRegistry : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = folder() + name;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        filebytes::write(path, bytes);
        return path;
    }
    std::string folder() const { return folderOf(dir); }

    // A page whose picture pair names abs and rel, resolved from the folder.
    std::string resolvePicture(const std::string& abs, const std::string& rel, bool rename = true)
    {
        page = "<picFilePathAbs>" + abs + "</picFilePathAbs><picFilePathRel>" + rel + "</picFilePathRel>";
        return exporter.resolveMedia(page, folder(), rename, "picFilePathRel", "picFilePathAbs");
    }

    QTemporaryDir dir;
    ovExport exporter;
    std::string page;
};

TEST_F(MediaRegistry, AFileRegisteredTwiceForTheWebHasOneEntryAndOneOutputName)
{
    const std::string picture = write("a.JPG", bankjobtest::jpegBytes());
    std::string first = picture, second = picture;
    exporter.registerMedia(true, first, false, true, false);
    exporter.registerMedia(true, second, false, true, false);
    EXPECT_EQ(first, "rn0.JPG");
    EXPECT_EQ(second, "rn0.JPG");
    EXPECT_EQ(exporter.mediaCount, 1);
    EXPECT_TRUE(exporter.webNamed[0]);

    // The style sheet and control images keep their names; noSearch enters a path again.
    std::string styleSheet = write("style.css", "body {}");
    exporter.registerMedia(true, styleSheet, true, false, true);
    EXPECT_EQ(styleSheet, folder() + "style.css");
    EXPECT_TRUE(exporter.keepName[1]);
}

TEST_F(MediaRegistry, WhatIsNoFileAndWhatIsMissing)
{
    for (std::string path : {std::string("http://example.org/a.jpg"), std::string("x"), folder()}) {
        exporter.registerMedia(false, path, false, true, false);
        exporter.registerMedia(true, path, false, true, false);
    }
    EXPECT_EQ(exporter.mediaCount, 0);
    EXPECT_EQ(exporter.missingCount, 0);

    std::string missing = folder() + "gone.wav";
    for (int n = 0; n < 3; ++n) {
        std::string again = missing;
        exporter.registerMedia(false, again, false, true, false);
    }
    EXPECT_EQ(exporter.missingCount, 1) << "a missing file is reported once, however many pages name it";
}

TEST_F(MediaRegistry, BeyondTheLimitTheCountGoesOnButNothingIsStored)
{
    const std::string picture = write("p.gif", "GIF89a");
    exporter.mediaCount = static_cast<int>(ovExport::mediaLimit);
    std::string path = picture;
    exporter.registerMedia(true, path, false, true, false);
    EXPECT_EQ(exporter.mediaCount, static_cast<int>(ovExport::mediaLimit) + 1);
    EXPECT_EQ(path, picture) << "no entry, so no output name";
}

TEST_F(MediaRegistry, ResolvingRewritesThePairAndABankKeepsThePathUntilItsNamesAreGiven)
{
    const std::string picture = write("pics/a.jpg", bankjobtest::jpegBytes());
    EXPECT_EQ(resolvePicture("/elsewhere/a.jpg", "pics/a.jpg"), "rn0.jpg");
    EXPECT_EQ(getTag(page, "picFilePathAbs"), "rn0.jpg");
    EXPECT_EQ(getTag(page, "picFilePathRel"), "rn0.jpg");

    ovExport bank;
    bank.bankMode = true;
    page = "<picFilePathAbs>/elsewhere/a.jpg</picFilePathAbs><picFilePathRel>pics/a.jpg</picFilePathRel>"
           "<xSnap>10</xSnap><s1r>x</s1r><exeBase>b</exeBase>";
    EXPECT_EQ(bank.resolveMedia(page, folder(), true, "picFilePathRel", "picFilePathAbs"), picture);
    EXPECT_EQ(getTag(page, "picFilePathAbs"), picture);
    EXPECT_EQ(bank.bankMediaNames(page + "<picAudioAbs>" + picture + "</picAudioAbs>"),
              "<picFilePathAbs>rn0.jpg</picFilePathAbs><exeBase>b</exeBase><picAudioAbs>rn0.jpg</picAudioAbs>");
}

TEST_F(MediaRegistry, APairNamingNothingOrAMissingFile)
{
    page = "<picFilePathAbs>0</picFilePathAbs><picFilePathRel>x.jpg</picFilePathRel>";
    const std::string before = page;
    EXPECT_EQ(exporter.resolveMedia(page, folder(), true, "picFilePathRel", "picFilePathAbs"), "");
    EXPECT_EQ(page, before);
    EXPECT_EQ(exporter.missingCount, 0);

    EXPECT_EQ(resolvePicture("/nowhere/b.jpg", "b.jpg"), "");
    EXPECT_EQ(getTag(page, "picFilePathAbs"), "");
    EXPECT_EQ(exporter.missingFiles[0], folder() + "b.jpg");
}

// Pages are documents from anywhere, and what they name is copied into output that is handed on:
// only media files are taken. Each row would otherwise carry a file that is no medium into a bank.
TEST_F(MediaRegistry, OnlyMediaFilesAreTaken)
{
    const std::string key = write("id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----");
    const std::string disguised = write("notes.jpg", "Dear diary, these are not pixels.");
    const std::string text = write("secrets.txt", "password");
    std::filesystem::create_directories(folder() + "folder.jpg");
    const std::string fifo = folder() + "endless.wav";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {key, disguised, text, folder() + "folder.jpg", fifo}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resolvePicture(path, "-"), "");
        EXPECT_EQ(getTag(page, "picFilePathAbs"), "");
    }
    EXPECT_EQ(exporter.mediaCount, 0);

    const std::string sound = write("ok.wav", bankjobtest::wavBytes(100));
    EXPECT_EQ(resolvePicture(sound, "-", false), sound);
    EXPECT_EQ(exporter.mediaCount, 1);
}

// Every kind the editor's sound, video and picture dialogs offer goes into the outputs. Before,
// a page's MP2 sound, which the editor offers and the exam program plays, was left out of a bank
// as missing.
TEST_F(MediaRegistry, EveryKindTheEditorOffersIsTaken)
{
    // First bytes that fit each kind that has a signature.
    const std::map<std::string, std::string> heads = {
        {".jpg", bankjobtest::jpegBytes()}, {".jpeg", bankjobtest::jpegBytes()}, {".gif", "GIF89a"},
        {".bmp", "BM"},  {".wav", bankjobtest::wavBytes(100)}, {".avi", "RIFF"}, {".aif", "FORM"},
        {".mp3", "ID3"}, {".mp2", "\xFF\xFD\x90\x04"}};
    for (const std::string_view filter : {mediakinds::soundFilter, mediakinds::videoFilter, mediakinds::pictureFilter})
        for (const std::string& extension : mediakinds::extensionsOf(filter)) {
            const auto head = heads.find(extension);
            const std::string medium = write("medium" + extension, (head != heads.end() ? head->second : "") + std::string(64, 'x'));
            EXPECT_TRUE(isPublishableMedium(medium)) << extension;
        }
}

TEST_F(MediaRegistry, ABitmapGoesToTheOutputAsAJpegMadeBesideIt)
{
    // A bitmap of 8 by 8 grey pixels, written by hand: file header, info header, rows of BGR.
    std::string bmp = "BM";
    const auto le = [&bmp](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i)
            bmp += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    le(54 + 8 * 8 * 3, 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(8, 4);
    le(8, 4);
    le(1, 2);
    le(24, 2);
    le(0, 4);
    le(8 * 8 * 3, 4);
    le(2835, 4);
    le(2835, 4);
    le(0, 4);
    le(0, 4);
    bmp += std::string(8 * 8 * 3, '\xC8');
    const std::string bitmap = write("grey.bmp", bmp);

    EXPECT_EQ(resolvePicture(bitmap, "grey.bmp"), "rn0.jpg");
    const std::optional<std::string> jpeg = filebytes::read(folder() + "grey.jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(picture::sniffFormat(*jpeg), picture::Format::Jpeg);
    EXPECT_EQ(exporter.mediaFiles[0], folder() + "grey.jpg");

    // A JPEG already beside the bitmap is used as it is.
    const std::string kept = write("other.jpg", bankjobtest::jpegBytes());
    write("other.bmp", bmp);
    EXPECT_EQ(resolvePicture(folder() + "other.bmp", "other.bmp"), "rn1.jpg");
    EXPECT_EQ(filebytes::read(kept), bankjobtest::jpegBytes());
}

// The page writer's entities: the named ones of the upper half only for ISO-8859-1, exactly so
// named; the markup characters with every character set, so an author's "<" never becomes markup
// on a page in another language.
TEST(HtmlEntities, UpperHalfOnlyForIso88591AndMarkupAlways)
{
    ovExport exporter;
    EXPECT_EQ(exporter.toHtmlEntities("a<b>&\"c\xAD\x84\x85\x80\xE9\xA4"),
              "a&lt;b&gt;&amp;&quot;c\xAD\x84&#133;&euro;&eacute;&curren;");
    for (const char* charset : {"iso-8859-1", "windows-1251", ""}) {
        exporter.htmlCharset = charset;
        EXPECT_EQ(exporter.toHtmlEntities("a<b & \xE9\"\x80>"), "a&lt;b &amp; \xE9&quot;\x80&gt;") << charset;
    }
}

} // namespace
