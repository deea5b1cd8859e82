// The build step of the script templates: the program folder's templates hold every block source
// byte for byte, and a source that would make the engine find the wrong block stops the build.
#include "templatebuild.h"

#include "filebytes.h"
#include "ovexport.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::string sources = ORVANDEL_SCRIPT_SOURCES;

TEST(TemplateBuild, EveryBlockSourceReadsBackThroughScriptBlock)
{
    ovExport exporter; // the build's program folder, as every test sees it
    const std::pair<const char*, char> templates[] = {{"php", 'p'}, {"html", 'h'}, {"js", 'j'}, {"docs", 'd'}};
    int blocks = 0;
    for (const auto& [folder, kind] : templates) {
        const std::string written = ovOpen(testenv::programFolder() + "Settings/Scripts/" + folder + ".ovc");
        for (const scripttemplates::Block& block : scripttemplates::buildTemplate(paths::join(sources, folder)).blocks) {
            ++blocks;
            EXPECT_EQ(getTag(written, block.name), block.text) << block.file;
            // No common placeholder is in these blocks, so the writers get them as they are.
            if (block.text.find("[ov") == std::string::npos) {
                EXPECT_EQ(exporter.scriptBlock(kind, block.name), block.text) << block.file;
            }
        }
    }
    EXPECT_GE(blocks, 3);
    EXPECT_TRUE(exporter.genTag.starts_with("<meta name=\"generator\" content=\"Orvandel ")) << exporter.genTag;
    EXPECT_TRUE(exporter.genTagQuoted.starts_with("<meta name=\\\"generator\\\" content=\\\"Orvandel "))
        << exporter.genTagQuoted;
}

// A source folder with the four template folders, and a program folder to build into.
struct SourceFolders {
    SourceFolders()
    {
        for (const char* folder : {"php", "html", "js", "docs"})
            std::filesystem::create_directories(root() + folder);
    }
    std::string root() const { return dir.path().toStdString() + "/"; }
    std::string programFolder() const { return program.path().toStdString() + "/"; }
    void block(const std::string& file, const std::string& text) { ASSERT_TRUE(filebytes::write(root() + file, text).ok); }
    std::string build() const { return scripttemplates::writeTemplates(root(), programFolder()); }

    QTemporaryDir dir, program;
};

TEST(TemplateBuild, BadSourcesAreRefusedNamingTheFile)
{
    const struct {
        const char* file;
        const char* text;
        const char* why;
    } rows[] = {
        {"php/ovMEditAmend.php", "<?php // see <ovMEdit> ?>", "holds a tag of the block name ovMEdit"},
        {"php/ovMEditAmend.php", "text</ovMEditAmend>more", "holds a tag of the block name ovMEditAmend"},
        {"php/ovMEdit.txt", "again", "a second file of the block ovMEdit"},
        {"php/my block.php", "x", "is not a plain tag word"},
        {"php/ov-M.php", "x", "is not a plain tag word"},
        {"php/a.b.php", "x", "is not a plain tag word"},
    };
    for (const auto& row : rows) {
        SourceFolders sources;
        sources.block("php/ovMEdit.php", "the edit page");
        sources.block(row.file, row.text);
        const std::string error = sources.build();
        EXPECT_NE(error.find(sources.root() + row.file), std::string::npos) << error;
        EXPECT_NE(error.find(row.why), std::string::npos) << error;
    }
}

TEST(TemplateBuild, ABlockTheEnvelopeWouldChangeIsRefused)
{
    // "<t5>" is how the file envelope writes a known tag: it would come back as another text.
    SourceFolders sources;
    sources.block("html/ovPage.html", "<t5>");
    const std::string error = sources.build();
    EXPECT_NE(error.find(sources.root() + "html/ovPage.html"), std::string::npos) << error;
}

TEST(TemplateBuild, GoodSourcesMakeFourTemplatesEvenWhenSomeAreEmpty)
{
    SourceFolders sources;
    sources.block("html/ovPage.html", "<p>a page</p>\n");
    sources.block("html/.keep", "not a block");
    ASSERT_EQ(sources.build(), "");
    const std::string folder = sources.programFolder() + "Settings/Scripts/";
    EXPECT_EQ(ovOpen(folder + "html.ovc"), "<ovPage><p>a page</p>\n</ovPage>\r\n");
    for (const char* name : {"php.ovc", "js.ovc", "docs.ovc"})
        EXPECT_TRUE(std::filesystem::exists(folder + name)) << name;
}

} // namespace
