// The question page file as bytes: its layout, the version rule, ids made unique on reading
// (whole ids compared), the older feedback criteria turned into rules, rules linked to boxes by
// name, and the page size presets.
#include "questionpage.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

using questionpage::ObjectElement;

std::string numberedId(std::string_view prefix)
{
    static int made = 0;
    return std::string(prefix) + "new" + std::to_string(++made);
}

std::string idsOf(const std::vector<ObjectElement>& elements)
{
    std::string ids;
    for (const ObjectElement& element : elements)
        ids += std::string(element.kind) + ":" + getTag(element.props, "id") + " ";
    return ids;
}

TEST(QuestionPage, PageTextWrapsSettingsAndElements)
{
    const std::string elements = questionpage::element("ovShape", "<id>S1</id>");
    EXPECT_EQ(elements, "<ovShape><id>S1</id></ovShape>\r\n");
    EXPECT_EQ(questionpage::pageText("<xSize>640</xSize>", elements),
              "<ovQuestion><qSettings><xSize>640</xSize></qSettings><ovShape><id>S1</id></ovShape>\r\n </ovQuestion>");
}

TEST(QuestionPage, ANewerVersionIsRefusedAndTheVersionMovesOutOfTheSettings)
{
    struct Row {
        const char* text;
        bool newer;
    };
    // The settings' version counts: a page saved after loading has none in its settings, and an
    // object's text holding one was taken for the page's, so the editor refused its own save.
    const Row rows[] = {
        {"<ovQuestion><qSettings><version>3</version><xSize>1</xSize></qSettings></ovQuestion>", true},
        {"<ovQuestion><qSettings><version>2</version></qSettings></ovQuestion>", false},
        {"<ovQuestion><qSettings><xSize>1</xSize></qSettings></ovQuestion>", false},
        {"<ovQuestion><qSettings><version>x</version></qSettings></ovQuestion>", false},
        {"<ovQuestion><qSettings><version>12</version></qSettings></ovQuestion>", true},
        {"<ovQuestion><qSettings><xSize>1</xSize></qSettings><ovText><TextLink><version>4</version></TextLink>"
         "</ovText></ovQuestion>",
         false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(questionpage::isNewerVersion(row.text), row.newer) << row.text;

    const std::string read = questionpage::readableText(
        "<ovQuestion><qSettings><version>2</version><xSize>640</xSize></qSettings> </ovQuestion>");
    EXPECT_EQ(read, "<version>2</version> <qSettings><xSize>640</xSize></qSettings>");
    EXPECT_EQ(getTag(getTag(read, "qSettings"), "version"), "") << "a page saved after loading carries no version";
    EXPECT_EQ(questionpage::readableText("<ovQuestion><qSettings><xSize>1</xSize></qSettings><ovText><version>2</version>"
                                         "</ovText></ovQuestion>"),
              "<version>2</version> <qSettings><xSize>1</xSize></qSettings><ovText><version>2</version></ovText>")
        << "a version in an object's text is the object's: taken out, each save would take another";
    EXPECT_EQ(questionpage::readableText("<ovQuestion><qSettings><version>2</version> <version>1</version><xSize>1</xSize>"
                                         "<ver<version>2</version>sion>2</version></qSettings></ovQuestion>"),
              "<version>2</version> <qSettings><xSize>1</xSize></qSettings>")
        << "every version of the settings goes at once, also one the joining makes";
}

// An id standing inside a longer earlier id ("B1" after "B12") used to count as taken and was
// renamed, cutting it off from the rules and boxes that name it.
TEST(QuestionPage, IdsAreComparedWhole)
{
    const std::string text = "<ovButton><id>B12</id><buttonMarkIfSelected>1</buttonMarkIfSelected></ovButton>"
                             "<ovButton><id>B1</id><buttonMarkIfSelected>1</buttonMarkIfSelected></ovButton>"
                             "<ovShape><id>S2</id><ShapeLeft>1</ShapeLeft></ovShape>"
                             "<ovField><id>S2</id><FieldLeft>1</FieldLeft></ovField>"
                             "<ovText><id>T1</id><textLeft>5</textLeft></ovText>"
                             "<ovText><id>T1</id><textLeft>6</textLeft></ovText>";
    const auto elements = questionpage::readElements(text, numberedId).objects;
    ASSERT_EQ(elements.size(), 6u);
    const std::string ids = idsOf(elements);
    EXPECT_NE(ids.find("ovButton:B12 ovButton:B1 "), std::string::npos) << ids;
    EXPECT_NE(ids.find("ovShape:S2 "), std::string::npos) << "the first keeps its id";
    EXPECT_NE(ids.find("ovText:T1 ovText:Tnew"), std::string::npos) << "the second of a kind gets its kind's prefix";
    EXPECT_NE(ids.find("ovField:Fnew"), std::string::npos) << "an id taken by another kind counts too";
}

TEST(QuestionPage, ElementsAreReadKindByKindUpToTheirLimits)
{
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "<ovVideo><id>V" + std::to_string(i) + "</id></ovVideo>";
    text += "<ovPicture><id>P1</id></ovPicture><ovPicture>ab</ovPicture><ovPicture><id>P3</id></ovPicture>";
    text += "<ovButton><id>B1</id><a>short</a></ovButton>";
    const auto elements = questionpage::readElements(text, numberedId).objects;
    EXPECT_EQ(idsOf(elements), "ovPicture:P1 " + [] {
        std::string videos;
        for (int i = 0; i < 10; ++i)
            videos += "ovVideo:V" + std::to_string(i) + " ";
        return videos;
    }()) << "a button under 30 characters and a picture after a short one stay unread; 10 videos at most";
}

// Damaged pages used to grow or shrink on every save: objects were read from the settings too (and
// written once more beside the settings that still held them), and an element cut short swallowed
// the next one. Each row is a page text and the objects read from it, by kind and id.
TEST(QuestionPage, ObjectsAreReadWholeAndOnlyFromOutsideTheSettings)
{
    const std::string shape = "<ovShape><id>S1</id><ShapeLeft>1</ShapeLeft></ovShape>";
    const std::string text = "<ovText><id>T1</id><textLeft>5</textLeft></ovText>";
    struct Row {
        const char* shows;
        std::string page;
        const char* ids;
        int damaged;
    };
    const Row rows[] = {
        {"an object inside the settings", "<qSettings><xSize>1</xSize>" + shape + "</qSettings>" + text, "ovText:T1 ", 0},
        {"settings that swallow the elements after them",
         "<qSettings><xSize>1</xSize>" + shape + text + "</qSettings>", "", 0},
        {"an element cut short before the next one", "<qSettings></qSettings><ovShape><id>S0</id><Shape" + shape + text,
         "ovShape:S1 ovText:T1 ", 1},
        {"an element without a close marker", "<qSettings></qSettings>" + text + "<ovShape><id>S0</id>", "ovText:T1 ", 1},
        {"an element the settings begin inside", "<ovShape><id>S0</id><qSettings></qSettings></ovShape>" + text,
         "ovText:T1 ", 1},
        {"stray close markers", "</ovText></ovShape><qSettings></qSettings>" + shape + "</ovShape>" + text,
         "ovShape:S1 ovText:T1 ", 0},
        {"a stray close marker inside an element", "<ovShape><id>S1</id></ovText></ovShape>", "ovShape:S1 ", 1},
        {"settings whose close marker comes first", "</qSettings>" + shape + "<qSettings>", "ovShape:S1 ", 0},
    };
    for (const Row& row : rows) {
        const questionpage::PageElements read = questionpage::readElements(row.page, numberedId);
        EXPECT_EQ(idsOf(read.objects), row.ids) << row.shows;
        EXPECT_EQ(read.damaged, row.damaged) << row.shows;
    }
}

TEST(QuestionPage, TheFirstBackgroundOutsideTheSettingsIsThePages)
{
    const questionpage::PageElements read = questionpage::readElements(
        "<qSettings><ovBackground>in settings</ovBackground></qSettings><ovBackground>first</ovBackground>"
        "<ovBackground>second</ovBackground><ovShape><id>S1</id></ovShape>",
        numberedId);
    EXPECT_EQ(read.background, "first");
    EXPECT_EQ(idsOf(read.objects), "ovShape:S1 ");
}

TEST(QuestionPage, FeedbackCriteriaBecomeRules)
{
    struct Row {
        int criterion;
        const char* rule;
    };
    const Row rows[] = {
        {0, "<ovrule><act>0</act><fb>FB1</fb><ob>0</ob><crit>0</crit></ovrule>"},
        {1, "<ovrule><act>0</act><fb>FB1</fb><ob>0</ob><crit>1</crit></ovrule>"},
        {3, "<ovrule><act>0</act><fb>FB1</fb><ob>0</ob><crit>2</crit><txt>2-5</txt></ovrule>"},
        {4, "<ovrule><act>2</act><fb>FB1</fb><ob>0</ob><crit>2</crit><txt>7</txt></ovrule>"},
        {5, "<ovrule><act>1</act><fb>FB1</fb><ob>0</ob><crit>2</crit><txt>7</txt></ovrule>"},
    };
    for (const Row& row : rows) {
        const std::string text = "<ovFeedback><id>FB1</id><FeedbackCriteria>" + std::to_string(row.criterion) +
                                 "</FeedbackCriteria><FeedbackScoreMin>2</FeedbackScoreMin><FeedbackScoreMax>5</FeedbackScoreMax>"
                                 "<FeedbackScoreMatch>7</FeedbackScoreMatch></ovFeedback><ovShape><id>S1</id></ovShape>";
        auto objects = questionpage::readElements(text, numberedId).objects;
        std::string settings = "<xSize>640</xSize>";
        questionpage::convertFeedbackCriteria(objects, settings);
        EXPECT_EQ(getTag(settings, "fbRules"), row.rule) << row.criterion;
        EXPECT_EQ(idsOf(objects), "ovShape:S1 ovFeedback:FB1 ") << "the box is kept";
        EXPECT_EQ(objects.back().props.find("FeedbackCriteria"), std::string::npos);
    }
    // A box whose name or id holds the word kept it after the conversion, so every read added its
    // rules again and each save of the page grew.
    for (const char* box : {"<ovFeedback><id>FB1</id></ovFeedback>", "<ovFeedback><id>FeedbackCriteriaFB1</id></ovFeedback>",
                            "<ovFeedback><FeedbackName>FeedbackCriteria</FeedbackName></ovFeedback>"}) {
        auto plain = questionpage::readElements(box, numberedId).objects;
        std::string settings = "<xSize>640</xSize>";
        questionpage::convertFeedbackCriteria(plain, settings);
        EXPECT_EQ(settings, "<xSize>640</xSize>") << "pages without criteria are left alone: " << box;
    }
}

// Older editors padded the rules to 40 elements after a load; a rule added after the padding was
// never read. The stored rules come back linked, and nothing follows them.
TEST(QuestionPage, RulesAreLinkedToBoxesByNameWithoutPadding)
{
    const std::string rules = "<ovrule><act>0</act><fb>Well done</fb></ovrule><ovrule><act>1</act><fb>FB9</fb></ovrule>"
                              "<ovrule></ovrule><ovrule></ovrule><ovrule><act>3</act></ovrule>";
    EXPECT_EQ(questionpage::rulesWithBoxIds(rules, {{"Try again", "FB2"}, {"Well done", "FB7"}}),
              "<ovrule><fb>FB7</fb> <act>0</act></ovrule><ovrule><act>1</act><fb>FB9</fb></ovrule>");
    EXPECT_EQ(questionpage::rulesWithBoxIds("", {{"Try again", "FB2"}}), "");
}

TEST(QuestionPage, PageSizeFallsBackToThePresets)
{
    struct Row {
        const char* settings;
        int width, height;
    };
    const Row rows[] = {{"<xSize>700</xSize><ySize>500</ySize>", 700, 500},
                        {"", 800, 554},
                        {"<xSize>0</xSize><ySize>500</ySize><windowSize>0</windowSize>", 640, 434},
                        {"<windowSize>2</windowSize>", 1024, 722},
                        {"<windowSize>7</windowSize>", 640, 434}};
    for (const Row& row : rows) {
        std::string settings = row.settings;
        const questionpage::PageSize size = questionpage::pageSize(settings);
        EXPECT_EQ(size.width, row.width) << row.settings;
        EXPECT_EQ(size.height, row.height) << row.settings;
        EXPECT_EQ(getTagInt(settings, "xSize", -1), row.width) << "written back";
    }
}

} // namespace
