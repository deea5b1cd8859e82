// The page document read from and written to bytes without any window: why a page is refused,
// what an older or damaged page becomes as it is read, what a save changes, and that a page read
// and saved, then read and saved again, gives the same bytes the second time (every page the
// build ships and every fixture page among them, settled where it lies).
#include "pagedocumentfile.h"

#include "documentroundtrip.h"
#include "fixedclock.h"
#include "fixedrandom.h"
#include "objectelements.h"
#include "ovfile.h"
#include "questionpage.h"
#include "shippedpages.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using pagedocumentfile::Status;

std::string numberedId(std::string_view prefix)
{
    static int made = 0;
    return std::string(prefix) + "new" + std::to_string(++made);
}

// A shape's text long enough to make an object.
std::string shape(const std::string& id)
{
    return "<ShapeLeft>10</ShapeLeft><ShapeTop>20</ShapeTop><ShapeWidth>30</ShapeWidth>" +
           (id.empty() ? std::string() : "<id>" + id + "</id>");
}

std::string page(const std::string& settings, const std::string& elements)
{
    return questionpage::pageText(settings, elements);
}

// Where the shipped pages are settled: the program folder's Styles folder.
PagePlace programPlace()
{
    return {testenv::programFolder() + "/Styles", "Master", "(none)"};
}

TEST(PageDocumentRead, RefusedPagesSayWhyAndGiveANewPage)
{
    const std::string settings = questionpage::newPageSettings;
    struct Row {
        const char* shows;
        std::string fileText;
        Status status;
    };
    const Row rows[] = {
        {"no page at all", "<ovShape>" + shape("S1") + "</ovShape>", Status::NotAPage},
        {"a page cut short", "<ovQuestion><qSettings>" + settings + "</qSettings><ovShape>" + shape("S1"), Status::Damaged},
        {"settings too short", page("<a>1</a>", ""), Status::Damaged},
        {"a damaged password digest", page(settings + "<ovpsswrd>pbkdf2-sha256:x:y:z</ovpsswrd>", ""),
         Status::DamagedPassword},
        {"a newer version", page("<version>3</version>" + settings, ""), Status::NewerVersion},
    };
    const PageDocument newPage;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const pagedocumentfile::Read read = pagedocumentfile::read(row.fileText, numberedId);
        EXPECT_EQ(read.status, row.status);
        EXPECT_FALSE(read.message.empty());
        EXPECT_EQ(read.document.settings, newPage.settings);
        EXPECT_EQ(read.document.background.props, newPage.background.props);
        EXPECT_TRUE(read.document.objects.empty());
        EXPECT_FALSE(read.document.modified());
    }
    const pagedocumentfile::Read sound = pagedocumentfile::read(page(settings, questionpage::element("ovShape", shape("S1"))), numberedId);
    EXPECT_EQ(sound.status, Status::Ok);
    EXPECT_TRUE(sound.message.empty());
    EXPECT_EQ(sound.document.objects.size(), 1u);
    const pagedocumentfile::Read versionOnly = pagedocumentfile::read(page("<version>2</version>", ""), numberedId);
    EXPECT_EQ(versionOnly.status, Status::Ok) << "settings that held only the version are read as empty";
    EXPECT_EQ(getTag(versionOnly.document.settings, "xSize"), "800");
}

// An older page's texts come out in today's tags, the objects in the order a page is saved, each
// with one id; what the kinds do not take is left out and counted when damaged.
TEST(PageDocumentRead, AnOlderPageIsBroughtUpToDate)
{
    const std::string settings = "<windowSize>2</windowSize><fbRules><ovrule><act>0</act><fb>Well done</fb><ob>0</ob>"
                                 "<crit>0</crit></ovrule></fbRules><broken>1";
    std::string elements;
    elements += questionpage::element("ovFeedback", "<FeedbackName>Well done</FeedbackName><id>FB7</id><FeedbackLeft>1</FeedbackLeft>");
    elements += questionpage::element("ovShape", shape(""));
    elements += questionpage::element("ovButton", "<buttonStyle>0</buttonStyle><buttonMarkIfSelected>1</buttonMarkIfSelected><id>B1</id>");
    elements += questionpage::element("ovButton", "<buttonStyle>0</buttonStyle><buttonLeft>100</buttonLeft><id>B2</id>");
    elements += questionpage::element("ovField", "<editRestriction>1</editRestriction><FieldAnswer1>cat</FieldAnswer1>"
                                                 "<FieldMarkIfCorrect>2</FieldMarkIfCorrect><id>F1</id>");
    elements += questionpage::element("ovShape", "<id>S9</id>");

    const pagedocumentfile::Read read = pagedocumentfile::read(page(settings, elements), numberedId);
    ASSERT_EQ(read.status, Status::Ok);
    const PageDocument& document = read.document;
    EXPECT_EQ(getTag(document.settings, "xSize"), "1024") << "the page size is filled in from the preset";
    EXPECT_EQ(getTag(getTag(document.settings, "fbRules"), "fb"), "FB7") << "rules name their boxes by id";
    EXPECT_EQ(document.settings.find("broken"), std::string::npos) << "a damaged element of the settings is left out";
    EXPECT_TRUE(read.partsLeftOut);

    std::vector<std::string_view> kinds;
    for (const DocumentObject& object : document.objects)
        kinds.push_back(object.element);
    EXPECT_EQ(kinds, (std::vector<std::string_view>{"ovField", "ovShape", "ovFeedback", "ovButton"}))
        << "saved order; a button without its mark and a shape too short make no object";
    const auto props = [&](std::string_view element) {
        return std::ranges::find(document.objects, element, &DocumentObject::element)->props;
    };
    EXPECT_FALSE(getTag(props("ovField"), "fAnswers").empty()) << "older answers move into the answer list";
    EXPECT_EQ(getTag(props("ovField"), "FieldEditType"), "2") << "older edit types are numbered one lower";
    EXPECT_EQ(getTag(props("ovButton"), "ButtonStyle"), "1") << "the older style is numbered one higher";
    EXPECT_TRUE(getTag(props("ovShape"), "id").starts_with("Snew")) << "an object without an id gets one";
    EXPECT_EQ(document.background.props, defaultBackground()) << "a page without a background takes the default";
}

TEST(PageDocumentWrite, ASaveWritesWhatTheKindsSave)
{
    PageDocument document;
    document.filePath = "/pages/Lesson one.ovq";
    document.settings = setTag(document.settings, "ovpsswrd", "secret");
    document.settings = setTag(document.settings, "tickFileAbs", "/pages/media/tick.gif");
    document.objects = {
        {"ovField", "<FieldInitialValue>a&b</FieldInitialValue><userAnswer>typed</userAnswer><id>F1</id>", {}},
        {"ovText", "<textName>OVFileNameDisplay</textName><ovString>old name</ovString><id>T1</id>", {}},
        {"ovText", "<textName>Other</textName><ovString>kept</ovString><id>T2</id>", {}},
        {"ovFeedback", "<FeedbackAudioAbs>/pages/sounds/yes.wav</FeedbackAudioAbs><FeedbackAudioRel>x</FeedbackAudioRel>", {}},
        {"ovDrag", "<userAnswer>3</userAnswer><DragLeft>5</DragLeft><id>D1</id>", {}},
    };
    pagedocumentfile::prepareForSave(document, testDigest);

    EXPECT_EQ(getTag(document.settings, "ovpsswrd"), testDigest("secret")) << "an older plain password is kept as a digest";
    EXPECT_EQ(getTag(document.settings, "tickFileRel"), "media/tick.gif");
    EXPECT_EQ(getTag(document.objects[0].props, "userAnswer"), "a&amp;b") << "the start answer, escaped as a tag text";
    EXPECT_EQ(getTag(document.objects[1].props, "ovString"), "Lesson one");
    EXPECT_EQ(getTag(document.objects[2].props, "ovString"), "kept");
    EXPECT_EQ(getTag(document.objects[3].props, "FeedbackAudioRel"), "sounds/yes.wav");
    EXPECT_EQ(getTag(document.objects[4].props, "userAnswer"), "-1") << "a saved drag item is placed on no target";

    const std::string written = pagedocumentfile::write(document);
    EXPECT_TRUE(written.starts_with("<ovQuestion><qSettings>" + document.settings + "</qSettings><ovBackground>"));
    EXPECT_EQ(objectCounts(written), (std::array<std::size_t, 10>{1, 1, 0, 2, 0, 0, 1, 0, 0, 1}));
    const pagedocumentfile::Read again = pagedocumentfile::read(written, numberedId);
    ASSERT_EQ(again.status, Status::Ok);
    EXPECT_EQ(getTag(again.document.settings, "ovpsswrd"), testDigest("secret")) << "the digest opens as a sound record";
}

// A page read and saved, then read and saved again, gives the same bytes the second time, and no
// kind of object grows in number: damaged pages used to drift a little more on every save.
TEST(PageDocumentRoundTrip, PagesStayWhatTheyAreAcrossSaves)
{
    const std::string settings = questionpage::newPageSettings;
    std::string sixShapes;
    for (int n = 1; n <= 6; ++n)
        sixShapes += questionpage::element("ovShape", shape("S" + std::to_string(n)));
    const std::string firstShape = questionpage::element("ovShape", shape("S1"));
    const std::string text = "<textTop>20</textTop><ovString>Question</ovString>";
    const std::string field = "<FieldLeft>100</FieldLeft><FieldTop>90</FieldTop><id>F1</id>";
    struct Row {
        std::string shows;
        std::string fileText;
        std::string pageFile;
    };
    std::vector<Row> rows = {
        {"ids behind a stray close marker",
         page(settings, questionpage::element("ovVideo", "<VideoNote>x</id>y</VideoNote><id>V1</id>") +
                            questionpage::element("ovShape", shape("") + "</id><id></id>")),
         "/pages/page.ovq"},
        {"an object inside the settings", page(settings + firstShape, questionpage::element("ovShape", shape("S2"))), "/pages/page.ovq"},
        {"settings that swallow the objects after them",
         "<ovQuestion><qSettings>" + settings + firstShape + sixShapes + "</qSettings> </ovQuestion>", "/pages/page.ovq"},
        {"six shapes, the first cut short",
         page(settings, firstShape.substr(0, firstShape.size() / 2) + sixShapes.substr(firstShape.size())), "/pages/page.ovq"},
        // The id the reader adds in front made the remnant's value hold a marker of a name the
        // text held, so the next read left out the width.
        {"a close marker of an id the text has none of", page(settings, questionpage::element("ovText", "<textWidth>580</id></textWidth>" + text)),
         "/pages/page.ovq"},
        {"an open marker of an id the text has none of", page(settings, questionpage::element("ovText", text + "<ovBold><id>0</ovBold>")),
         "/pages/page.ovq"},
        // The answer a save sets in front of a field kept what followed its last element; the next
        // save, replacing that answer, trimmed it.
        {"blanks and control characters after a field's last element",
         page(settings, questionpage::element("ovField", field + std::string("Pa\0\0 ", 5))), "/pages/page.ovq"},
        // The word alone counted as an older page's criteria: every read added the rules again.
        {"a feedback box whose id holds the word FeedbackCriteria",
         page(settings, questionpage::element("ovFeedback", "<FeedbackLeft>20</FeedbackLeft><id>FeedbackCriteriaFB1</id>")),
         "/pages/page.ovq"},
        // Loading takes the settings' version out, and then the object's version was the page's.
        {"a version element in an object's text", page(settings, questionpage::element("ovText", "<TextLink><version>4</version></TextLink>" + text)),
         "/pages/page.ovq"},
    };
    const std::vector<std::string> shipped = testenv::shippedPageFiles();
    ASSERT_GE(std::ranges::count_if(shipped, [](const std::string& file) { return file.find("/Templates/") != std::string::npos; }), 5)
        << "the templates are built into the program folder";
    for (const std::string& file : shipped)
        rows.push_back({file, ovOpen(file), file});

    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        const std::optional<std::string> first = documentRoundTrip(row.fileText, row.pageFile, programPlace());
        EXPECT_TRUE(first || !row.shows.starts_with(testenv::programFolder())) << "every page the build ships opens";
        if (!first)
            continue;
        const std::optional<std::string> second = documentRoundTrip(*first, row.pageFile, programPlace());
        ASSERT_TRUE(second.has_value());
        EXPECT_EQ(*second, *first);
        const auto read = objectCounts(row.fileText);
        const auto saved = objectCounts(*first);
        // Every saved page has a background: the kinds after it count.
        for (std::size_t k = 1; k < saved.size(); ++k)
            EXPECT_LE(saved[k], read[k]) << questionpage::savedKinds[k];
    }
}

// Ids made in one second agree when their random numbers do: two shapes without ids took one id
// between them, and the next reading gave the second another, so the second save differed.
TEST(PageDocumentRoundTrip, ObjectsGivenIdsAtOnceGetDifferentOnes)
{
    struct OneSecond {
        FixedClock clock;
        OneSecond()
        {
            clock.time = {2011, 3, 5, 14, 30, 5, 0};
            platform::setClock(&clock);
        }
        ~OneSecond() { platform::setClock(nullptr); }
    } const oneSecond;
    int calls = 0;
    const testenv::FixedRandom random([&calls](std::uint32_t) { return ++calls <= 2 ? 7u : 100u + static_cast<std::uint32_t>(calls); });
    const std::string fileText = page(questionpage::newPageSettings, questionpage::element("ovShape", shape("")) +
                                                                         questionpage::element("ovShape", shape("")));
    const std::optional<std::string> first = documentRoundTrip(fileText, "/pages/page.ovq", programPlace());
    ASSERT_TRUE(first.has_value());
    const auto read = questionpage::readElements(questionpage::readableText(*first), numberedId);
    ASSERT_EQ(read.objects.size(), 2u);
    EXPECT_NE(getTag(read.objects[0].props, "id"), getTag(read.objects[1].props, "id"));
    EXPECT_EQ(documentRoundTrip(*first, "/pages/page.ovq", programPlace()), first);
}

} // namespace
