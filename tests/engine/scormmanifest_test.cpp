// The SCORM manifest: the value of each placeholder, the file list and the keywords, texts that
// would break the XML escaped, and a whole package's manifest checked by xmllint against the
// official SCORM 1.2 schema files that the package carries.
#include "scormmanifest.h"

#include "exportertemplates.h"
#include "exportrun.h"
#include "ovexport.h"
#include "sections.h"

#include "filebytes.h"
#include "fixedclock.h"
#include "fixedrandom.h"
#include "outputfolder.h"
#include "paths.h"
#include "programfolder.h"
#include "textoperations.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Every placeholder once, between bars, so that each value can be read off by its position.
const std::string everyPlaceholder = "[ovLang]|[ovManfID]|[ovID]|[ovTitle]|[ovcatalog]|[ovversion]|[ovstatus]|"
                                     "[ovcreator]|[ovdatetime]|[ovcatalogentry]|[ovDescrip]|[ovCost]|[ovCopyRest]|"
                                     "[ovlistoffiles]|[ovKeywords]";
// The values serve as positions, so the order must be that of everyPlaceholder. A new placeholder
// has to go into both at the same place, and the count of 15 checked below changes with them.
enum class Field { lang, manifestId, itemId, title, catalog, version, status, creator, date, catalogEntry, description,
                   cost, copyright, files, keywords };

// The values of the placeholders, in the order of Field.
class FilledValues {
public:
    explicit FilledValues(std::vector<std::string> values) : values(std::move(values)) {}
    // at() throws when a value is missing, so a text cut into too few parts fails the test instead
    // of reading past the end.
    const std::string& operator[](Field field) const { return values.at(static_cast<std::size_t>(field)); }
    std::size_t size() const { return values.size(); }

private:
    std::vector<std::string> values;
};

// Fills the row of placeholders through manifestText() and cuts the result at the bars. A value
// with a bar of its own would shift all later ones, so job texts used here must not contain any.
FilledValues placeholderValues(const std::string& jobText, const std::vector<std::string>& contentFiles = {})
{
    const std::string text = scormmanifest::manifestText(everyPlaceholder, jobText, contentFiles);
    std::vector<std::string> values;
    std::size_t from = 0;
    // The step sets from just behind the bar found and searches on from there. In "en|x|y" the
    // loop takes "en" and "x".
    for (std::size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from = bar + 1))
        values.push_back(text.substr(from, bar - from));
    // No bar follows the last value, so it is added after the loop; 14 bars thus give 15 values,
    // empty ones included.
    values.push_back(text.substr(from));
    return FilledValues(std::move(values));
}

// Language and keyword go in as they are, so a test must pass them already escaped and in UTF-8.
// Tabs and "\r\n" belong to the comparison.
std::string keywordEntry(const std::string& language, const std::string& keyword)
{
    return "\t\t\t\t<keyword>\r\n\t\t\t\t\t<langstring xml:lang=\"" + language + "\">" + keyword
        + "</langstring>\r\n\t\t\t\t</keyword>\r\n";
}

// The path must start at the package folder, as in "Content/q0.htm", and be escaped by the caller.
std::string fileEntry(const std::string& href)
{
    return "\t\t\t<file href=\"" + href + "\" />\r\n";
}

// Each row names only the fields it is about; the others are not compared. A map can hold an
// expected empty text, which is different from leaving the field out.
TEST(ScormManifest, TheDetailsFillTheirPlaceholders)
{
    const struct {
        const char* name;
        std::string jobText;
        std::map<Field, std::string> expected;
    } rows[] = {
        {"nothing set: status unavailable, no cost, copyright restricted",
         "<ScLanguage>English (en)</ScLanguage>",
         {{Field::lang, "en"}, {Field::status, "Unavailable"}, {Field::cost, "no"}, {Field::copyright, "yes"}, {Field::keywords, ""}, {Field::title, ""}}},
        {"status 1", "<ScStatus>1</ScStatus>", {{Field::status, "Draft"}}},
        {"status 2", "<ScStatus>2</ScStatus>", {{Field::status, "Final"}}},
        {"status 3", "<ScStatus>3</ScStatus>", {{Field::status, "Revised"}}},
        {"status 4 is none of the words", "<ScStatus>4</ScStatus>", {{Field::status, "Unavailable"}}},
        {"cost and no copyright", "<ScCost>1</ScCost><ScCopyRight>0</ScCopyRight>", {{Field::cost, "yes"}, {Field::copyright, "no"}}},
        {"a language without its code gives its first two characters", "<ScLanguage>Cymraeg</ScLanguage>",
         {{Field::lang, "Cy"}}},
        {"the code is taken from the first bracket", "<ScLanguage>Deutsch (de) (Schweiz)</ScLanguage>", {{Field::lang, "de"}}},
        {"texts: markup escaped, line breaks made blanks, the code page's letters in UTF-8",
         "<ScTestName>Rivers & <Lakes></ScTestName><ScCatalog>A&B</ScCatalog><ScVersion>2 \"beta\"</ScVersion>"
         "<ExaminerName>O'Brien</ExaminerName><ScCatalogEntry>x<y</ScCatalogEntry>"
         "<ScDescription>Fl\xFCsseovReturnund Seen</ScDescription>",
         {{Field::title, "Rivers &amp; &lt;Lakes&gt;"}, {Field::catalog, "A&amp;B"}, {Field::version, "2 &quot;beta&quot;"},
          {Field::creator, "O&#39;Brien"}, {Field::catalogEntry, "x&lt;y"}, {Field::description, "Fl\xC3\xBCsse und Seen"}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const FilledValues values = placeholderValues(row.jobText);
        // A wrong count would mean that the positions no longer fit Field, so the row stops here
        // instead of comparing the wrong values.
        ASSERT_EQ(values.size(), 15u);
        for (const auto& [field, value] : row.expected)
            EXPECT_EQ(values[field], value) << "field " << static_cast<int>(field);
    }
}

// The manifest and its one item need identifiers of their own, new at every export (here within
// one second, told apart by the random part); the date is today's.
TEST(ScormManifest, IdentifiersAreTwoAndNewAndTheDateIsToday)
{
    FixedClock clock;
    clock.time = {2026, 3, 7, 9, 5, 0, 0};
    // The clock is set for the whole program by pointer to a local object, so it must be taken
    // back before the test ends.
    platform::setClock(&clock);
    // The draws simply count 1, 2, 3 and so on, whatever range is asked for. With the time
    // standing still, they alone can make the identifiers differ.
    std::uint32_t drawn = 0;
    const testenv::FixedRandom random([&drawn](std::uint32_t) { return ++drawn; });
    const FilledValues first = placeholderValues(""), second = placeholderValues("");
    platform::setClock(nullptr);

    EXPECT_EQ(first[Field::date], "2026-03-07");
    EXPECT_TRUE(first[Field::manifestId].starts_with("Orvandel_ov")) << first[Field::manifestId];
    // The length is fixed at eleven characters after the prefix, so a small drawn number must not
    // make the identifier shorter.
    EXPECT_EQ(first[Field::manifestId].size(), std::string("Orvandel_ov").size() + 11);
    EXPECT_TRUE(first[Field::itemId].starts_with("ov")) << first[Field::itemId];
    // Adding the manifest's prefix to the item's identifier must not give the manifest's: the two
    // are made separately.
    EXPECT_NE(first[Field::manifestId], "Orvandel_" + first[Field::itemId]);
    EXPECT_NE(first[Field::manifestId], second[Field::manifestId]);
    EXPECT_NE(first[Field::itemId], second[Field::itemId]);
}

// Keywords carry the package's language and keep their line breaks; the first empty one ends the
// list, which holds at most 100.
TEST(ScormManifest, KeywordsTakeTheLanguageAndStopAtTheFirstEmpty)
{
    // The mark ovReturn stays in a keyword as it stands, while in the description it becomes a
    // blank. "after the gap" is lost because the empty keyword before it ends the list.
    EXPECT_EQ(placeholderValues("<ScLanguage>Deutsch (de)</ScLanguage><ScKeywords><kw>Fl\xFCsse & Seen</kw><kw>a<b</kw>"
                     "<kw>one ovReturntwo</kw><kw></kw><kw>after the gap</kw></ScKeywords>")[Field::keywords],
              keywordEntry("de", "Fl\xC3\xBCsse &amp; Seen") + keywordEntry("de", "a&lt;b")
                  + keywordEntry("de", "one ovReturntwo"));

    // The keywords run from k0 to k100, one more than the list holds, so k99 is the hundredth and
    // last. The angle brackets in the search make sure that a whole keyword is matched.
    std::string many;
    for (int k = 0; k < 101; ++k)
        many += "<kw>k" + std::to_string(k) + "</kw>";
    const std::string list = placeholderValues("<ScLanguage>English (en)</ScLanguage><ScKeywords>" + many + "</ScKeywords>")[Field::keywords];
    EXPECT_NE(list.find(">k99<"), std::string::npos);
    EXPECT_EQ(list.find(">k100<"), std::string::npos);
}

// The start page comes first and once, present or not; then the package's files as the folder
// listing gives them (sub-folders first), escaped.
TEST(ScormManifest, TheFileListStartsWithTheStartPageOnce)
{
    const QTemporaryDir dir;
    const std::string content = dir.path().toStdString() + "/Content/";
    // The names cover nested folders, a character that needs escaping and the start page in the
    // middle of the listing.
    for (const char* file : {"buttons/help0.gif", "sub/deeper/x.js", "a&b.gif", "index.html", "q0.htm"}) {
        fs::create_directories(fs::path(content + file).parent_path());
        ASSERT_TRUE(filebytes::write(content + file, "x").ok);
    }

    const std::vector<std::string> listed = scormmanifest::contentFiles(content);
    // The listing gives plain paths relative to the content folder. The "Content/" in front, the
    // escaping and the move of index.html to the top come only with manifestText().
    EXPECT_EQ(listed, (std::vector<std::string>{"buttons/help0.gif", "sub/deeper/x.js", "a&b.gif", "index.html", "q0.htm"}));
    EXPECT_EQ(placeholderValues("", listed)[Field::files], fileEntry("Content/index.html") + fileEntry("Content/buttons/help0.gif")
                                             + fileEntry("Content/sub/deeper/x.js") + fileEntry("Content/a&amp;b.gif")
                                             + fileEntry("Content/q0.htm"));

    fs::remove(content + "index.html");
    // Position 0 means that the start page's entry opens the list even though the folder no longer
    // has that file.
    EXPECT_EQ(placeholderValues("", scormmanifest::contentFiles(content))[Field::files].find(fileEntry("Content/index.html")), 0u);
}

// A package written as the export writes it, under a folder that is itself named Content.
class ScormPackage : public testing::Test {
protected:
    // The content folder is Content/Courses/Pkg/Content/ below the temporary folder, so a search
    // for the first "Content" in the path would end up at the wrong place. The job's texts hold
    // raw "&" and "<" and a letter of the code page, which the manifest must turn into valid XML.
    ScormPackage()
    {
        fs::create_directories(content() + "buttons");
        filebytes::write(content() + "index.html", "<html></html>");
        filebytes::write(content() + "control.htm", "<html></html>");
        // The blank in this name stays as it is in the manifest, while "&" becomes "&amp;".
        filebytes::write(content() + "buttons/help 0&1.gif", "GIF89a");
        exporter.resourceFolder = content();
        exporter.outputKind = ovExport::scormPackage;
        // The job keeps only a pointer to the fixture's templates, which live as long as the job
        // does.
        job.templates = &templates;
        job.jobText = "<TestName>Rivers</TestName> <ScLanguage>Deutsch (de)</ScLanguage> "
                      "<ScTestName>Rivers & <Lakes></ScTestName> <ScDescription>Fl\xFCsse & Seen < Meere</ScDescription> "
                      "<ExaminerName>Smith & <Sons></ExaminerName> <ScStatus>2</ScStatus> "
                      "<ScKeywords><kw>Fl\xFCsse & Seen</kw><kw>x<y</kw></ScKeywords>";
    }

    std::string package() const { return dir.path().toStdString() + "/Content/Courses/Pkg/"; }
    std::string content() const { return package() + "Content/"; }
    // A missing manifest reads as an empty text, so a test fails at its comparisons and not on an
    // empty optional.
    std::string manifest() const { return filebytes::read(package() + "imsmanifest.xml").value_or(""); }

    // What xmllint says of the manifest, checked against the schema files in the package: "" when
    // it is valid.
    std::string schemaErrors() const
    {
        // One schema that brings in the three namespaces of a manifest.
        std::string imports;
        // The first entry spells out the pair type, and the others take theirs from it. The full
        // path in schemaLocation ties each namespace to the copy in the package.
        for (const auto& [space, file] : {std::pair{"http://www.imsproject.org/xsd/imscp_rootv1p1p2", "imscp_rootv1p1p2.xsd"},
                                          {"http://www.imsglobal.org/xsd/imsmd_rootv1p2p1", "imsmd_rootv1p2p1.xsd"},
                                          {"http://www.adlnet.org/xsd/adlcp_rootv1p2", "adlcp_rootv1p2.xsd"}})
            imports += std::string("<xsd:import namespace=\"") + space + "\" schemaLocation=\"" + package() + file + "\"/>";
        // The wrapper is written outside the package, so it cannot get among the files under test.
        const std::string wrapper = dir.path().toStdString() + "/manifest.xsd";
        filebytes::write(wrapper, "<?xml version=\"1.0\"?><xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                                      + imports + "</xsd:schema>");
        QProcess xmllint;
        xmllint.start("xmllint", {"--noout", "--schema", QString::fromStdString(wrapper),
                                  QString::fromStdString(package() + "imsmanifest.xml")});
        // This is also false when xmllint could not be started, so a missing program makes the
        // validation fail instead of passing unnoticed.
        if (!xmllint.waitForFinished(60000))
            return "xmllint did not finish";
        const std::string said = xmllint.readAllStandardError().toStdString();
        // The exit code decides, not the text, because xmllint writes to the error output even
        // when a file validates.
        return xmllint.exitStatus() == QProcess::NormalExit && xmllint.exitCode() == 0 ? "" : said;
    }

    // The schema files come from the program folder. Without them the test stops here with a hint
    // on how to get them, before an export could fail for a less clear reason.
    void SetUp() override
    {
        if (!paths::isExistingFile(platform::programFolder() + "Settings/Scorm/imscp_rootv1p1p2.xsd"))
            FAIL() << "The program folder holds no SCORM schema files: run scripts/install-deps.sh, then configure the "
                      "build again.";
    }

    // The order of these members matters: templates is built from exporter, and run from exporter,
    // job, lists and output, so each has to be declared after what it uses. The temporary folder
    // comes first and is therefore removed last.
    QTemporaryDir dir;
    ovExport exporter;
    ExporterTemplates templates{exporter};
    WebJob job;
    TestLists lists;
    QuestionPages output;
    ExportRun run{exporter, job, lists, output};
};

// The manifest goes beside the last Content folder, with the schema files; the author's "&" and
// "<" leave it valid, and it validates against those schema files.
TEST_F(ScormPackage, TheManifestValidatesAgainstTheSchemaFiles)
{
    writeScormManifest(run);
    // front() is reached only when the check fails, and then the list has an entry; the message is
    // not built otherwise.
    EXPECT_TRUE(output.unwritten.empty()) << output.unwritten.front().path << ": " << output.unwritten.front().error;
    for (const std::string_view schema : scormmanifest::schemaFiles)
        EXPECT_EQ(filebytes::read(package() + std::string(schema)),
                  filebytes::read(platform::programFolder() + "Settings/Scorm/" + std::string(schema)))
            << schema;
    EXPECT_FALSE(fs::exists(dir.path().toStdString() + "/Content/imsmanifest.xml")) << "the first Content folder is not the package's";

    const std::string text = manifest();
    EXPECT_EQ(schemaErrors(), "") << text;
    EXPECT_NE(text.find(">Rivers &amp; &lt;Lakes&gt;<"), std::string::npos);
    EXPECT_NE(text.find(keywordEntry("de", "Fl\xC3\xBCsse &amp; Seen")), std::string::npos);
    EXPECT_NE(text.find("<language>de</language>"), std::string::npos);
    // The start page is searched for a second time behind its first place, as it is also among the
    // files of the folder and must not be listed twice.
    const std::size_t startPage = text.find("href=\"Content/index.html\" />");
    EXPECT_NE(startPage, std::string::npos);
    EXPECT_EQ(text.find("href=\"Content/index.html\" />", startPage + 1), std::string::npos);
    EXPECT_NE(text.find(fileEntry("Content/buttons/help 0&amp;1.gif")), std::string::npos);
}

// A second export into the same package keeps the schema files there and names itself anew.
TEST_F(ScormPackage, ASecondExportKeepsTheSchemaFilesAndTakesNewIdentifiers)
{
    writeScormManifest(run);
    const std::string first = manifest();
    // The changed content marks the file: a second export that copied the schema files again would
    // replace "kept".
    ASSERT_TRUE(filebytes::write(package() + "ims_xml.xsd", "kept").ok);
    writeScormManifest(run);
    EXPECT_TRUE(output.unwritten.empty());
    EXPECT_EQ(filebytes::read(package() + "ims_xml.xsd"), "kept");
    // Gives the first identifier attribute of a text up to its closing quote; 12 is the length of
    // identifier=" and so the start of the value.
    const auto identifier = [](const std::string& text) {
        const std::size_t at = text.find("identifier=\"");
        return text.substr(at, text.find('"', at + 12) - at);
    };
    // Without this check a manifest with no identifier would make substr() throw in the lambda.
    ASSERT_NE(first.find("identifier=\"Orvandel_ov"), std::string::npos);
    EXPECT_NE(identifier(first), identifier(manifest()));
}

// A manifest that cannot be written is reported, not left out in silence.
TEST_F(ScormPackage, AManifestThatCannotBeWrittenIsReported)
{
    // A folder with the manifest's name stops the file from being written, whatever rights the
    // test runs with.
    fs::create_directory(package() + "imsmanifest.xml");
    writeScormManifest(run);
    // Exactly one entry is expected: the schema files must not be reported along with the
    // manifest.
    ASSERT_EQ(output.unwritten.size(), 1u);
    EXPECT_EQ(output.unwritten[0].path, package() + "imsmanifest.xml");
}

} // namespace
