// The version 4 package: pages written as page files, prepared as the package job prepares them,
// exported and read back through the decoder; screen records compared with golden text written
// out by hand from the format, so a slip in any byte an outside reader depends on shows.
#include "ovexport.h"

#include "bankformat.h"
#include "bankjobfixture.h"
#include "base64.h"
#include "filebytes.h"
#include "ovfile.h"
#include "tagtext.h"
#include "testlistfile.h"
#include "unprivileged.h"
#include "version4decoder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <initializer_list>

namespace {

using bankjobtest::element;
using bankjobtest::jpegBytes;
using version4test::Decoded;

// Lines, each ended by a line feed.
std::string lines(std::initializer_list<std::string_view> each)
{
    std::string text;
    for (std::string_view line : each)
        text += std::string(line) + "\n";
    return text;
}

// The fixed lines of a screen record before its object records.
std::string screenHead(int n, int screenType = 0, int maxSelections = 0)
{
    return lines({"<ovid>screen_" + std::to_string(n) + "scid</ovid>", "<content_id>none</content_id>", "<status>1</status>",
                  "<screen_type>" + std::to_string(screenType) + "</screen_type>",
                  "<max_selections>" + std::to_string(maxSelections) + "</max_selections>",
                  "<score_max_type>0</score_max_type><max_score_limit>1</max_score_limit><min_score_limit>-1000</min_score_limit>",
                  "<object_list>"});
}

class Version4Package : public testing::Test {
protected:
    Version4Package()
    {
        std::filesystem::create_directories(program.path().toStdString() + "/Settings");
        filebytes::write(program.path().toStdString() + "/Settings/style.css", "body { margin: 0 }");
    }

    std::string folder() const { return dir.path().toStdString() + "/"; }
    std::string output() const { return folder() + "out/Rivers.ov4"; }

    // A page file in the list's folder holding these settings and objects, whole (the engine
    // leaves out a page whose settings are missing).
    std::string pageFile(const std::string& name, const std::string& content)
    {
        const std::string path = folder() + name;
        EXPECT_TRUE(saveOvFile(element("ovQuestion", element("qSettings", "<version>2</version>") + content), path));
        return path;
    }

    // The page files prepared as the package job prepares them (each listed under the category
    // Rivers), then written as a package and read back.
    Decoded exportFiles(const std::vector<std::string>& files)
    {
        PreparationSources sources;
        sources.programFolder = program.path().toStdString() + "/";
        sources.questionFiles = files;
        for (const std::string& path : files)
            sources.questionRefs.push_back(testlistfile::newReference(path) + element("cat", "Rivers"));
        std::string jobText = "<TestName>Rivers</TestName> <CreateChoice>8</CreateChoice>";
        exporter.prepareTest(folder(), false, false, ovExport::package, jobText, sources);
        return write();
    }

    // Pages given as the values of their ovQuestion elements, put in the prepared list as they
    // stand ("" for a page without one).
    Decoded exportPages(const std::vector<std::string>& pages)
    {
        exporter.pageList.clear();
        for (std::size_t n = 0; n < pages.size(); ++n)
            exporter.pageList += element(bankfile::pageElementName(n), pages[n].empty() ? "" : element("ovQuestion", pages[n]));
        exporter.pageCount = static_cast<int>(pages.size());
        return write();
    }

    Decoded write()
    {
        std::filesystem::create_directories(folder() + "out");
        const filebytes::WriteResult written = exporter.writeVersion4Export(folder(), output(), {});
        EXPECT_TRUE(written.ok) << written.error;
        const Decoded decoded = version4test::decodeFile(output());
        EXPECT_TRUE(decoded.base64);
        EXPECT_TRUE(decoded.separated) << "the last byte alone keeps its value";
        return decoded;
    }

    // The one screen of a package.
    std::string onlyScreen(const Decoded& decoded)
    {
        EXPECT_EQ(decoded.screens.size(), 1u);
        return decoded.screens.empty() ? std::string() : decoded.screens.front();
    }

    QTemporaryDir dir, program;
    ovExport exporter;
};

// The texts decide the corner texts, the note styles and the screen's name; shapes carry their
// name placeholder, emptied when no target claims them, and one style element of 0 or 1.
TEST_F(Version4Package, TextsAndShapesMakeTheseScreenRecords)
{
    const std::string texts = element("ovText", "<textName>Corner</textName><ovString>Q1</ovString><textLeft>19</textLeft><textTop>19</textTop>")
        + element("ovText", "<textName>Title</textName><ovString>Rivers</ovString><textLeft>20</textLeft><textTop>0</textTop>"
                            "<textWidth>300</textWidth><TextLayer>3</TextLayer>")
        + element("ovText", "<textName>Mark</textName><ovString>M</ovString><textLeft>100</textLeft><textTop>100</textTop>")
        + element("ovText", "<textName>Small</textName><ovString>m</ovString><textLeft>100</textLeft><textTop>130</textTop>")
        + element("ovText", "<textName>Note</textName><ovString>Ma</ovString><textLeft>100</textLeft><textTop>160</textTop>"
                            "<TextSubStyle>Small Grey Note</TextSubStyle>")
        + element("ovText", "<textName>OVFileNameDisplay</textName><ovString>rivers.ovq</ovString>");
    const std::string shapes = element("ovShape", "<ShapeLeft>10</ShapeLeft><ShapeTop>200</ShapeTop><ShapeWidth>50</ShapeWidth>"
                                                  "<ShapeHeight>40</ShapeHeight><ShapeLayer>2</ShapeLayer><SStyle>0</SStyle>")
        + element("ovShape", "<SStyle>3</SStyle>");
    const std::string page = pageFile("rivers.ovq", "<isPreTest>1</isPreTest><numSelections>2</numSelections>" + shapes + texts);

    const std::string expected = screenHead(0, 1, 2)
        + lines({"<ov_object-0obid>", "\t<otype>1</otype>", "\t<ovml>5<ovs>0<ovs>Q1</ovml>", "\t<position>", "\t\t<left>19</left>",
                 "\t\t<top>19</top>", "\t\t<width>100</width>", "\t</position>", "\t<layer>10</layer>", "</ov_object-0obid>",
                 "<ov_object-1obid>", "\t<otype>1</otype>", "\t<ovml>0<ovs>0<ovs>Rivers</ovml>", "\t<position>",
                 "\t\t<left>20</left>", "\t\t<top>0</top>", "\t\t<width>300</width>", "\t</position>", "\t<layer>8</layer>",
                 "</ov_object-1obid>",
                 "<ov_object-2obid>", "\t<otype>1</otype>", "\t<ovml>0<ovs>0<ovs>M</ovml>", "\t<position>", "\t\t<left>100</left>",
                 "\t\t<top>100</top>", "\t\t<width>100</width>", "\t</position>", "\t<layer>10</layer>", "\t<note>2</note>",
                 "</ov_object-2obid>",
                 "<ov_object-3obid>", "\t<otype>1</otype>", "\t<ovml>0<ovs>0<ovs>m</ovml>", "\t<position>", "\t\t<left>100</left>",
                 "\t\t<top>130</top>", "\t\t<width>100</width>", "\t</position>", "\t<layer>10</layer>", "</ov_object-3obid>",
                 "<ov_object-4obid>", "\t<otype>1</otype>", "\t<ovml>4<ovs>0<ovs>Ma</ovml>", "\t<position>", "\t\t<left>100</left>",
                 "\t\t<top>160</top>", "\t\t<width>100</width>", "\t</position>", "\t<layer>10</layer>", "</ov_object-4obid>",
                 "<ov_object-5obid>", "\t<otype>2</otype>", "\t<position>", "\t\t<left>10</left>", "\t\t<top>200</top>",
                 "\t\t<width>50</width>", "\t\t<height>40</height>", "\t</position>", "\t<layer>9</layer>", "\t<name></name>",
                 "\t<style>0</style>", "</ov_object-5obid>",
                 "<ov_object-6obid>", "\t<otype>2</otype>", "\t<position>", "\t\t<left>0</left>", "\t\t<top>0</top>",
                 "\t\t<width>100</width>", "\t\t<height>100</height>", "\t</position>", "\t<layer>10</layer>", "\t<name></name>",
                 "\t<style>1</style>", "</ov_object-6obid>",
                 "</object_list>", "<results_text_list>ov_object-0obid</results_text_list>",
                 "<export_categories><cat>Rivers</cat></export_categories>", "<screen_id>rivers.ovq</screen_id>"});
    EXPECT_EQ(onlyScreen(exportFiles({page})), expected);
}

// Buttons, menus and fields with their marks in hundredths, the results list, and the results
// links: to the first text of the name, to a hidden text after the owner when no text bears the
// name, and none for the stored empty value or an empty one.
TEST_F(Version4Package, AnswerObjectsMakeTheseScreenRecords)
{
    const std::string objects = element("ovText", "<textName>Result</textName><ovString>Answer A</ovString>"
                                                  "<textLeft>300</textLeft><textTop>300</textTop>")
        + element("ovText", "<textName>Result</textName><ovString>Second of the name</ovString>"
                            "<textLeft>300</textLeft><textTop>330</textTop>")
        + element("ovButton", "<buttonType>0</buttonType><buttonMarkIfSelected>1.5</buttonMarkIfSelected>"
                              "<buttonMarkIfNotSelected>-2</buttonMarkIfNotSelected><buttonLeft>40</buttonLeft>"
                              "<buttonTop>60</buttonTop><buttonResultsText>[Result]</buttonResultsText>")
        + element("ovButton", "<buttonType>1</buttonType><buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected>"
                              "<buttonMarkIfFalseSelected>-0.5</buttonMarkIfFalseSelected><buttonLeft>40</buttonLeft>"
                              "<buttonTop>100</buttonTop><ButtonLayer>5</ButtonLayer>"
                              "<buttonResultsText>[Missing]</buttonResultsText>")
        + element("ovButton", "<buttonResultsText>-empty45646-</buttonResultsText>")
        + element("ovButton", "<buttonResultsText></buttonResultsText>")
        + element("ovMenu", "<MenuMarkIfNotSelected>-1</MenuMarkIfNotSelected><MenuLeft>200</MenuLeft><MenuTop>20</MenuTop>"
                            "<mItems><mi0>Nile</mi0><mt0>2</mt0><mi1></mi1><mt1>9</mt1><mi2>Rhine</mi2><mt2>-1.25</mt2></mItems>"
                            "<MenuResultsText>[Nowhere]</MenuResultsText>")
        + element("ovField", "<FieldMarkIfIncorrect>-1</FieldMarkIfIncorrect><FieldLeft>10</FieldLeft><FieldTop>400</FieldTop>"
                             "<FieldEditType>2</FieldEditType><fAnswers><fa0>Amazon</fa0><ft0>3</ft0>"
                             "<fa1>amazon river</fa1><ft1>1.5</ft1></fAnswers><FieldResultsText>[Result]</FieldResultsText>");
    const std::string expected = screenHead(0)
        + lines({"<ov_object-0obid>", "\t<otype>1</otype>", "\t<ovml>0<ovs>0<ovs>Answer A</ovml>", "\t<position>",
                 "\t\t<left>300</left>", "\t\t<top>300</top>", "\t\t<width>100</width>", "\t</position>", "\t<layer>10</layer>",
                 "</ov_object-0obid>",
                 "<ov_object-1obid>", "\t<otype>1</otype>", "\t<ovml>0<ovs>0<ovs>Second of the name</ovml>", "\t<position>",
                 "\t\t<left>300</left>", "\t\t<top>330</top>", "\t\t<width>100</width>", "\t</position>", "\t<layer>10</layer>",
                 "</ov_object-1obid>",
                 "<ov_object-2obid>", "\t<otype>4</otype>", "\t<mark_if_selected>150</mark_if_selected>",
                 "\t<mark_if_not_selected>-200</mark_if_not_selected>", "\t<position>", "\t\t<left>40</left>", "\t\t<top>60</top>",
                 "\t</position>", "\t<layer>2</layer>", "\t<text_link>ov_object-0obid</text_link>", "</ov_object-2obid>",
                 "<ov_object-3obid>", "\t<otype>6</otype>", "\t<mark_if_true_selected>100</mark_if_true_selected>",
                 "\t<mark_if_false_selected>-50</mark_if_false_selected>", "\t<mark_if_not_selected>0</mark_if_not_selected>",
                 "\t<position>", "\t\t<left>40</left>", "\t\t<top>100</top>", "\t</position>", "\t<layer>6</layer>",
                 "\t<text_link>ov_object-4obid</text_link>", "</ov_object-3obid>",
                 "<ov_object-4obid>", "\t<otype>1</otype>", "\t<position>", "\t\t<left>60</left>", "\t\t<top>150</top>",
                 "\t\t<width>100</width>", "\t</position>", "\t<layer>9</layer>", "\t<hidden>2</hidden>",
                 "\t<ovml>0<ovs>0<ovs>[Missing]</ovml>", "</ov_object-4obid>",
                 "<ov_object-5obid>", "\t<otype>4</otype>", "\t<mark_if_selected>0</mark_if_selected>",
                 "\t<mark_if_not_selected>0</mark_if_not_selected>", "\t<position>", "\t\t<left>0</left>", "\t\t<top>0</top>",
                 "\t</position>", "\t<layer>2</layer>", "</ov_object-5obid>",
                 "<ov_object-6obid>", "\t<otype>4</otype>", "\t<mark_if_selected>0</mark_if_selected>",
                 "\t<mark_if_not_selected>0</mark_if_not_selected>", "\t<position>", "\t\t<left>0</left>", "\t\t<top>0</top>",
                 "\t</position>", "\t<layer>2</layer>", "</ov_object-6obid>",
                 "<ov_object-7obid>", "\t<otype>7</otype>", "\t<mark_if_not_selected>-100</mark_if_not_selected>", "\t<position>",
                 "\t\t<left>200</left>", "\t\t<top>20</top>", "\t\t<width>100</width>", "\t\t<height>20</height>", "\t</position>",
                 "\t<layer>4</layer>", "\t<marks_array>Nile<q3m>200<q6t>Rhine<q3m>-125</marks_array>",
                 "\t<text_link>ov_object-8obid</text_link>", "</ov_object-7obid>",
                 "<ov_object-8obid>", "\t<otype>1</otype>", "\t<position>", "\t\t<left>220</left>", "\t\t<top>70</top>",
                 "\t\t<width>100</width>", "\t</position>", "\t<layer>8</layer>", "\t<hidden>2</hidden>",
                 "\t<ovml>0<ovs>0<ovs>[Nowhere]</ovml>", "</ov_object-8obid>",
                 "<ov_object-9obid>", "\t<otype>8</otype>", "\t<mark_if_not_selected>0</mark_if_not_selected>",
                 "\t<mark_if_unmatched>-100</mark_if_unmatched>", "\t<position>", "\t\t<left>10</left>", "\t\t<top>400</top>",
                 "\t\t<width>20</width>", "\t\t<height>20</height>", "\t</position>", "\t<layer>9</layer>",
                 "\t<field_type>5</field_type>", "\t<marks_array>Amazon<q3m>300<q6t>amazon river<q3m>150</marks_array>",
                 "\t<text_link>ov_object-0obid</text_link>", "</ov_object-9obid>",
                 "</object_list>",
                 "<results_text_list>ov_object-2obid;ov_object-3obid;ov_object-5obid;ov_object-6obid;ov_object-7obid;"
                 "ov_object-9obid</results_text_list>",
                 "<export_categories><cat>Rivers</cat></export_categories>", "<screen_id>Import 1</screen_id>"});
    EXPECT_EQ(onlyScreen(exportFiles({pageFile("answers.ovq", objects)})), expected);
}

// Drag targets: one drawn exactly over a shape claims it and names it; one over no shape becomes
// a hidden target shape written before its item; a shape claimed twice, by one item or by two,
// keeps the first name; unclaimed shapes, target shapes of earlier items included, are listed
// with no mark. Quotes and backslashes leave a target's name.
TEST_F(Version4Package, DragTargetsMatchShapesOrBecomeTargetShapes)
{
    const auto shape = [](int left, int top, int width, int height) {
        return element("ovShape", "<ShapeLeft>" + std::to_string(left) + "</ShapeLeft><ShapeTop>" + std::to_string(top)
                                      + "</ShapeTop><ShapeWidth>" + std::to_string(width) + "</ShapeWidth><ShapeHeight>"
                                      + std::to_string(height) + "</ShapeHeight>");
    };
    const std::string objects = shape(100, 100, 80, 60) + shape(300, 100, 80, 60) + shape(500, 300, 50, 50)
        + element("ovDrag", "<DragName>Paris</DragName><DragLeft>10</DragLeft><DragTop>400</DragTop>"
                            "<targets> 0,France,2,100,100,80,60;1,Sp\"ai\\n,-1,700,10,40,40;2,Gaul,0.5,100,100,80,60;</targets>")
        + element("ovDrag", "<DragName>Rome</DragName><DragMarkIfNotSelected>-1</DragMarkIfNotSelected>"
                            "<targets> 0,Italy,1,300,100,80,60;1,Francia,1,100,100,80,60;</targets>");
    const std::string shapeRecords = lines({
        "<ov_object-0obid>", "\t<otype>2</otype>", "\t<position>", "\t\t<left>100</left>", "\t\t<top>100</top>",
        "\t\t<width>80</width>", "\t\t<height>60</height>", "\t</position>", "\t<layer>10</layer>", "\t<name>France</name>",
        "\t<style>0</style>", "</ov_object-0obid>",
        "<ov_object-1obid>", "\t<otype>2</otype>", "\t<position>", "\t\t<left>300</left>", "\t\t<top>100</top>",
        "\t\t<width>80</width>", "\t\t<height>60</height>", "\t</position>", "\t<layer>10</layer>", "\t<name>Italy</name>",
        "\t<style>0</style>", "</ov_object-1obid>",
        "<ov_object-2obid>", "\t<otype>2</otype>", "\t<position>", "\t\t<left>500</left>", "\t\t<top>300</top>",
        "\t\t<width>50</width>", "\t\t<height>50</height>", "\t</position>", "\t<layer>10</layer>", "\t<name></name>",
        "\t<style>0</style>", "</ov_object-2obid>"});
    const std::string dragRecords = lines({
        "<ov_object-3obid>", "\t<otype>2</otype>", "\t<position>", "\t\t<left>700</left>", "\t\t<top>10</top>",
        "\t\t<width>40</width>", "\t\t<height>40</height>", "\t</position>", "\t<layer>1</layer>", "\t<name>Spain</name>",
        "\t<hidden>2</hidden>", "\t<style>0</style>", "</ov_object-3obid>",
        "<ov_object-4obid>", "\t<otype>9</otype>", "\t<ovml>1<ovs>0<ovs>Paris</ovml>", "\t<mark_if_not_selected>0</mark_if_not_selected>",
        "\t<position>", "\t\t<left>10</left>", "\t\t<top>400</top>", "\t\t<width>100</width>", "\t\t<height>20</height>",
        "\t</position>", "\t<layer>9</layer>",
        "\t<marks_array><sid>ov_object-0obid</sid><mk>200</mk><tg>2</tg><q6t><sid>ov_object-3obid</sid><mk>-100</mk><tg>2</tg>"
        "<q6t><sid>ov_object-0obid</sid><mk>50</mk><tg>2</tg><q6t><sid>ov_object-1obid</sid><mk>0</mk><tg>0</tg>"
        "<q6t><sid>ov_object-2obid</sid><mk>0</mk><tg>0</tg></marks_array>",
        "\t<background_style>1</background_style>", "</ov_object-4obid>",
        "<ov_object-5obid>", "\t<otype>9</otype>", "\t<ovml>1<ovs>0<ovs>Rome</ovml>", "\t<mark_if_not_selected>-100</mark_if_not_selected>",
        "\t<position>", "\t\t<left>0</left>", "\t\t<top>0</top>", "\t\t<width>100</width>", "\t\t<height>20</height>",
        "\t</position>", "\t<layer>9</layer>",
        "\t<marks_array><sid>ov_object-1obid</sid><mk>100</mk><tg>2</tg><q6t><sid>ov_object-0obid</sid><mk>100</mk><tg>2</tg>"
        "<q6t><sid>ov_object-2obid</sid><mk>0</mk><tg>0</tg><q6t><sid>ov_object-3obid</sid><mk>0</mk><tg>0</tg></marks_array>",
        "\t<background_style>1</background_style>", "</ov_object-5obid>"});
    const std::string expected = screenHead(0) + shapeRecords + dragRecords
        + lines({"</object_list>", "<results_text_list>ov_object-4obid;ov_object-5obid</results_text_list>",
                 "<export_categories><cat>Rivers</cat></export_categories>", "<screen_id>Import 1</screen_id>"});
    EXPECT_EQ(onlyScreen(exportFiles({pageFile("drag.ovq", objects)})), expected);
}

// Where a target lies against a shape decides the match: the rectangles must overlap once the
// target's is shrunk by a pixel on each side, and their sides may differ by less than 80 in all.
TEST_F(Version4Package, ATargetMatchesAShapeOnlyWhenOverlappingAndClose)
{
    struct Row {
        const char* what;
        std::array<int, 4> shape; // left, top, width, height
        const char* target;       // the same, as a target entry stores them
        bool matches;
    };
    const Row rows[] = {
        {"exactly over it: 6 off", {100, 100, 80, 60}, "100,100,80,60", true},
        {"moved right: 78 off", {100, 100, 80, 60}, "138,100,80,60", true},
        {"moved one more: 80 off", {100, 100, 80, 60}, "139,100,80,60", false},
        {"inside and far smaller", {100, 100, 80, 60}, "120,110,20,20", false},
        {"just beside a small shape: 24 off", {100, 100, 10, 10}, "111,100,10,10", false},
    };
    for (const Row& row : rows) {
        const auto [left, top, width, height] = row.shape;
        const std::string page = element("ovShape", element("ShapeLeft", std::to_string(left)) + element("ShapeTop", std::to_string(top))
                                                        + element("ShapeWidth", std::to_string(width))
                                                        + element("ShapeHeight", std::to_string(height)))
            + element("ovDrag", "<targets> 0,T,1," + std::string(row.target) + ";</targets>");
        const std::string screen = onlyScreen(exportPages({page}));
        EXPECT_EQ(getTag(getTag(screen, "ov_object-0obid"), "name"), row.matches ? "T" : "") << row.what;
        EXPECT_EQ(screen.find("<hidden>2</hidden>") == std::string::npos, row.matches) << row.what;
    }
}

// A picture found carries its file's bytes in base64; one not found has no image element, and a
// drag item without a picture gets the other background style.
TEST_F(Version4Package, FoundPicturesCarryTheirBytes)
{
    const std::string jpeg = jpegBytes();
    std::filesystem::create_directories(folder() + "pics");
    ASSERT_TRUE(filebytes::write(folder() + "pics/map.jpg", jpeg).ok);
    const std::string objects
        = element("ovPicture", "<PictureLeft>5</PictureLeft><picFilePathAbs>/nowhere/map.jpg</picFilePathAbs>"
                               "<picFilePathRel>pics/map.jpg</picFilePathRel>")
        + element("ovPicture", "<picFilePathAbs>/nowhere/gone.jpg</picFilePathAbs><picFilePathRel>pics/gone.jpg</picFilePathRel>")
        + element("ovDrag", "<DragName>Map</DragName><dragFilePathRel>pics/map.jpg</dragFilePathRel>")
        + element("ovDrag", "<DragName>Gone</DragName><dragFilePathRel>pics/gone.jpg</dragFilePathRel>");
    const std::string screen = onlyScreen(exportFiles({pageFile("pictures.ovq", objects)}));

    const std::string found = getTag(screen, "ov_object-0obid");
    EXPECT_EQ(base64::decode(getTag(found, "image")), jpeg);
    EXPECT_NE(found.find("\t</position>\n\t<layer>10</layer>\n\t<image>"), std::string::npos) << found;
    EXPECT_EQ(getTag(screen, "ov_object-1obid").find("<image>"), std::string::npos);
    const std::string foundItem = getTag(screen, "ov_object-2obid");
    EXPECT_EQ(base64::decode(getTag(foundItem, "image")), jpeg);
    EXPECT_TRUE(foundItem.ends_with("</image>\n\t<background_style>0</background_style>\n")) << foundItem;
    const std::string missingItem = getTag(screen, "ov_object-3obid");
    EXPECT_EQ(missingItem.find("<image>"), std::string::npos);
    EXPECT_TRUE(missingItem.ends_with("\t<background_style>1</background_style>\n")) << missingItem;
}

// A page may come from anyone and the package is handed on: a picture or drag item that names a
// file that is no picture (a text file, even under a picture's name, or a sound), a folder or a
// device must not bring it into the package, whether the page was prepared or taken as it stands.
TEST_F(Version4Package, OnlyPublishablePicturesGoIntoThePackage)
{
    const std::string secret = "PRIVATE KEY 9f8e7d6c5b4a";
    ASSERT_TRUE(filebytes::write(folder() + "notes.jpg", secret).ok);
    ASSERT_TRUE(filebytes::write(folder() + "notes.txt", secret).ok);
    ASSERT_TRUE(filebytes::write(folder() + "sound.wav", bankjobtest::wavBytes(200)).ok);
    std::filesystem::create_directories(folder() + "album.jpg");
    for (const std::string& path : {folder() + "notes.jpg", folder() + "notes.txt", folder() + "sound.wav", folder() + "album.jpg",
                                    std::string("/dev/zero")}) {
        const std::string objects = element("ovPicture", element("picFilePathAbs", path))
            + element("ovDrag", element("dragFilePathAbs", path) + element("dragFilePathRel", path));
        for (const Decoded& decoded : {exportPages({objects}), exportFiles({pageFile("page.ovq", objects)})}) {
            const std::string screen = onlyScreen(decoded);
            EXPECT_EQ(screen.find("<image>"), std::string::npos) << path;
            EXPECT_NE(screen.find("<background_style>1</background_style>"), std::string::npos) << path;
            EXPECT_EQ(decoded.text.find(secret), std::string::npos) << path;
            EXPECT_EQ(decoded.text.find(base64::encode(secret).substr(0, 16)), std::string::npos) << path;
        }
    }
}

// At most 100 objects of a kind and 100 items of a menu are exported; videos, feedback boxes and
// the background are not exported at all.
TEST_F(Version4Package, LimitsAndKindsThatAreNotExported)
{
    std::string buttons;
    for (int n = 0; n < 120; ++n)
        buttons += element("ovButton", "<buttonLeft>" + std::to_string(n) + "</buttonLeft>");
    const std::string manyButtons = onlyScreen(exportPages({buttons}));
    EXPECT_NE(manyButtons.find("<ov_object-99obid>\n\t<otype>4</otype>"), std::string::npos);
    EXPECT_EQ(manyButtons.find("ov_object-100obid"), std::string::npos);
    EXPECT_NE(manyButtons.find("\t\t<left>99</left>"), std::string::npos);
    EXPECT_EQ(manyButtons.find("\t\t<left>100</left>"), std::string::npos);

    std::string items;
    for (int i = 0; i < 150; ++i)
        items += element("mi" + std::to_string(i), "Item" + std::to_string(i)) + element("mt" + std::to_string(i), std::to_string(i));
    const std::string menu = getTag(onlyScreen(exportPages({element("ovMenu", element("mItems", items))})), "marks_array");
    EXPECT_TRUE(menu.starts_with("Item0<q3m>0<q6t>Item1<q3m>100<q6t>")) << menu.substr(0, 60);
    EXPECT_TRUE(menu.ends_with("<q6t>Item99<q3m>9900")) << menu.substr(menu.size() - 60);

    const std::string others = element("ovVideo", "<videoFilePathAbs>/v.avi</videoFilePathAbs>")
        + element("ovFeedback", "<FeedbackName>Well done</FeedbackName>") + element("ovBackground", "<bgFilePathAbs>/b.jpg</bgFilePathAbs>");
    EXPECT_EQ(onlyScreen(exportPages({others})),
              screenHead(0) + lines({"</object_list>", "<export_categories></export_categories>", "<screen_id>Import 1</screen_id>"}));
}

// Each entry kind of an answer field has its own type number; anything else is 0.
TEST_F(Version4Package, FieldEntryKindsMapToTheirTypes)
{
    const std::pair<const char*, const char*> kinds[] = {{"0", "1"}, {"1", "3"}, {"2", "5"}, {"3", "4"}, {"4", "0"}, {"", "1"}, {"x", "1"}};
    std::string fields;
    for (const auto& [editType, type] : kinds)
        fields += element("ovField", element("FieldEditType", editType));
    const std::string screen = onlyScreen(exportPages({fields}));
    for (std::size_t k = 0; k < std::size(kinds); ++k)
        EXPECT_EQ(getTag(getTag(screen, "ov_object-" + std::to_string(k) + "obid"), "field_type"), kinds[k].second)
            << "FieldEditType " << kinds[k].first;
}

// Pages without text are skipped without a gap in the screen numbers; the separator follows
// every record; a package of no screens is an empty file.
TEST_F(Version4Package, SkippedPagesAndTheContainer)
{
    const Decoded decoded = exportPages({"", element("ovText", "<ovString>A</ovString>"), "", element("ovButton", "")});
    ASSERT_EQ(decoded.screens.size(), 2u);
    EXPECT_TRUE(decoded.screens[0].starts_with("<ovid>screen_0scid</ovid>\n"));
    EXPECT_TRUE(decoded.screens[0].ends_with("<screen_id>Import 1</screen_id>\n"));
    EXPECT_TRUE(decoded.screens[1].starts_with("<ovid>screen_1scid</ovid>\n"));
    EXPECT_TRUE(decoded.screens[1].ends_with("<screen_id>Import 2</screen_id>\n"));
    EXPECT_EQ(decoded.text, decoded.screens[0] + std::string(version4::screenSeparator) + decoded.screens[1]
                                + std::string(version4::screenSeparator));
    // The file as stored: every byte shifted but the very last, a line feed.
    const std::string stored = base64::decode(filebytes::read(output()).value_or("")).value_or("");
    ASSERT_EQ(stored.size(), decoded.text.size());
    EXPECT_EQ(stored.back(), '\n');
    EXPECT_EQ(static_cast<unsigned char>(stored.front()), static_cast<unsigned char>('<' + version4::byteShift));

    exportPages({"", ""});
    EXPECT_EQ(filebytes::read(output()), std::string());
    exportPages({});
    EXPECT_EQ(filebytes::read(output()), std::string());
}

// The progress bar: its maximum counts the media too, and every page index takes a step, skipped
// pages included.
TEST_F(Version4Package, ProgressStepsOncePerPage)
{
    exporter.pageList = element(bankfile::pageElementName(0), "") + element(bankfile::pageElementName(1), element("ovQuestion", "<x>1</x>"));
    exporter.pageCount = 2;
    exporter.mediaCount = 5;
    std::vector<std::string> calls;
    PackageProgress progress;
    progress.messageText = [](int number) { return "text " + std::to_string(number); };
    progress.initProgress = [&calls](int position, int maximum) {
        calls.push_back("init " + std::to_string(position) + " " + std::to_string(maximum));
    };
    progress.showProgress = [&calls](int position, const std::string& title, const std::string& label) {
        calls.push_back("show " + std::to_string(position) + " " + title + ", " + label);
    };
    progress.stepProgress = [&calls] { calls.push_back("step"); };
    ASSERT_TRUE(exporter.writeVersion4Export(folder(), folder() + "p.ov4", progress).ok);
    EXPECT_EQ(calls, (std::vector<std::string>{"init 0 7", "show -1 text 1168, text 1163", "step", "step"}));
}

// Damaged pages (elements cut short, targets without a closing ";", numbers beyond 32 bits,
// very long texts) still export, under the sanitizers, to a package that reads back.
TEST_F(Version4Package, DamagedPagesExportWithoutHarm)
{
    const std::string whole = element("ovText", "<textName>N</textName><ovString>Text</ovString><textLeft>30</textLeft>")
        + element("ovShape", "<ShapeLeft>2147483647</ShapeLeft><ShapeWidth>2147483647</ShapeWidth><ShapeLayer>-2147483648</ShapeLayer>")
        + element("ovButton", "<buttonLeft>2147483647</buttonLeft><buttonTop>99999999999</buttonTop>"
                              "<buttonMarkIfSelected>99999999999</buttonMarkIfSelected><buttonResultsText>[x]</buttonResultsText>")
        + element("ovDrag", "<targets> 0,A,1,2147483647,-2147483648,2147483647,-2147483648;1,B,,,,,;2,,;0,Tail,1,700,700,40,40</targets>")
        + element("ovMenu", "<mItems><mi0>x</mi0><mt0>1.2.3</mt0></mItems><MenuResultsText>]</MenuResultsText>")
        + element("ovField", "<fAnswers><fa99>y</fa99></fAnswers>");
    std::vector<std::string> pages;
    for (std::size_t cut = 0; cut < whole.size(); cut += 7)
        pages.push_back(whole.substr(0, cut));
    pages.push_back(element("ovText", "<ovString>" + std::string(1 << 20, 'w') + "</ovString>")
                    + element("ovDrag", "<targets>" + std::string(20000, ';') + "</targets>"));
    const Decoded decoded = exportPages(pages);
    EXPECT_GT(decoded.screens.size(), pages.size() / 2);

    // A remainder without ";" is the last target, as marking reads it.
    const std::string screen = onlyScreen(exportPages({whole}));
    EXPECT_NE(screen.find("\t<name>Tail</name>\n\t<hidden>2</hidden>"), std::string::npos);
    EXPECT_NE(screen.find("\t<layer>2147483647</layer>"), std::string::npos) << "11 - the least layer, at the end of the range";
}

// A package that cannot be written is reported with the reason, and an older file of that name
// stays as it was.
TEST_F(Version4Package, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    exportPages({element("ovText", "<ovString>old</ovString>")});
    const std::optional<std::string> before = filebytes::read(output());
    ASSERT_TRUE(before && !before->empty());
    exporter.pageList = element(bankfile::pageElementName(0), element("ovQuestion", element("ovText", "<ovString>new</ovString>")));
    const std::string out = folder() + "out";
    chmod(dir.path().toStdString().c_str(), 0755);
    chmod(out.c_str(), 0555);
    chmod(output().c_str(), 0644);
    const int reported = testenv::runUnprivileged([&] {
        const filebytes::WriteResult written = exporter.writeVersion4Export(folder(), output(), {});
        return !written.ok && !written.error.empty() ? 1 : 0;
    });
    chmod(out.c_str(), 0755);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(filebytes::read(output()), before);
}

} // namespace
