// The results file's text: its elements in their order, the pages by rising number, the question
// order, at most 100 photographs with the second folder's first, and a reader that takes each
// element after the one before it. A fault here loses a candidate's results or lets text inside
// one element pass for another.
#include "envelope.h"
#include "filebytes.h"
#include "resultsfile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>

namespace {

using namespace std::string_literals;

// Gives the offset of the first occurrence, so a part used for an order check has to be text that
// does not also turn up earlier in the file.
std::size_t at(const std::string& text, const std::string& part)
{
    return text.find(part);
}

// The filled-in content that the tests below write and read back. Each call builds a fresh copy,
// so a test may change its own, and comparing against a second call compares with untouched
// values.
resultsfile::Content taken()
{
    resultsfile::Content content;
    content.detailedRtf = "{\\rtf1 detailed}";
    content.summaryRtf = "{\\rtf1 summary}";
    content.bankPathAbs = "/home/jo/tests/rivers.ovb";
    content.bankPathRel = "rivers.ovb";
    content.settingsText = "<version>2</version><TestName>Rivers</TestName><testEndDate>20260305150200</testEndDate>";
    // Decoded in another order than their numbers, as the questions came.
    content.questionPages = {{7, "<ovQuestion>seven</ovQuestion>"}, {0, "<ovQuestion>zero</ovQuestion>"},
                             {3, "<ovQuestion>three</ovQuestion>"}};
    content.preTestPages = {{0, "<ovQuestion>welcome</ovQuestion>"}};
    // Numbers 1 and 2 have no page above: the order is kept as given, whether or not a page with
    // that number was stored.
    content.questionOrder = {7, 3, 0, 1, 2};
    // The s suffix keeps the zero byte and what follows it; a plain literal would end there when
    // turned into a string. The closing tag inside the first photograph checks that such text does
    // not end the element.
    content.photographs = {"\xff\xd8 first </ovQuestion> \x00 bytes"s, "\xff\xd8 second"};
    return content;
}

TEST(ResultsFile, ElementsInTheirOrderAndPagesByRisingNumber)
{
    const std::string text = resultsfile::write(taken());
    // Neighbouring literals without a comma are one entry. The qList entry therefore demands pages
    // 0, 3 and 7 directly after one another with nothing between, though taken() lists 7 first.
    const std::vector<std::string> order = {"<resultsRTF>{\\rtf1 detailed}</resultsRTF>",
                                            "<resultsSummaryRTF>",
                                            "<bankPathAbs>/home/jo/tests/rivers.ovb</bankPathAbs>",
                                            "<bankPathRel>rivers.ovb</bankPathRel>",
                                            "<testSettings><version>2</version>",
                                            "<qList><questionFile0><ovQuestion>zero</ovQuestion></questionFile0>"
                                            "<questionFile3><ovQuestion>three</ovQuestion></questionFile3>"
                                            "<questionFile7><ovQuestion>seven</ovQuestion></questionFile7></qList>",
                                            "<pList><questionFile0>",
                                            "<qorder><n>7</n><n>3</n><n>0</n><n>1</n><n>2</n></qorder>",
                                            "<securitypic>\xff\xd8 first",
                                            "<securitypic>\xff\xd8 second</securitypic>"};
    // Offset 0 means that nothing, not even a header, stands before the detailed report.
    EXPECT_EQ(at(text, order[0]), 0u);
    for (std::size_t k = 1; k < order.size(); ++k)
        EXPECT_LT(at(text, order[k - 1]), at(text, order[k])) << order[k];

    const resultsfile::Content read = resultsfile::read(text);
    EXPECT_EQ(read.detailedRtf, "{\\rtf1 detailed}");
    EXPECT_EQ(read.summaryRtf, "{\\rtf1 summary}");
    EXPECT_EQ(read.bankPathAbs, "/home/jo/tests/rivers.ovb");
    EXPECT_EQ(read.bankPathRel, "rivers.ovb");
    EXPECT_EQ(read.settingsText, taken().settingsText);
    EXPECT_EQ(read.questionPages, taken().questionPages);
    EXPECT_TRUE(read.preTestPages.empty()) << "pre-test pages are not read back";
    EXPECT_EQ(read.questionOrder, taken().questionOrder);
    EXPECT_EQ(read.photographs, taken().photographs);
}

// The photographs are raw bytes inside the text: every byte value comes through the envelope's
// compacting and scrambling unchanged.
TEST(ResultsFile, PhotographsComeThroughTheEnvelopeByteForByte)
{
    resultsfile::Content content = taken();
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(4);
    // With 20000 bytes each of the 256 values is expected about 78 times, zero among them.
    std::string photograph(20000, '\0');
    for (char& byte : photograph)
        byte = static_cast<char>(random() % 256);
    photograph += "<ovButton><id>B1</id></ovButton>";
    content.photographs = {photograph};
    // The type comes from the file name, and wrapping and unwrapping are given the same one.
    const int type = envelope::fileTypeOf("results.ovr");
    const envelope::Read unwrapped = envelope::unwrap(envelope::wrap(resultsfile::write(content), type), type);
    ASSERT_EQ(unwrapped.status, envelope::Status::Ok);
    EXPECT_EQ(resultsfile::read(unwrapped.text).photographs, std::vector<std::string>{photograph});
}

TEST(ResultsFile, ReadingOutsideInput)
{
    // The expected fields start from what an empty file gives: no pages, no order, no photographs,
    // no settings. In the case of broken entries, 1000 and -1 are dropped, 2 is never closed and 5
    // is empty, so page 4 alone remains. In the order case, x and 99999999999, too large for a
    // 32-bit int, both become 0, and the empty entry stops the list before the 2: {4, 0, 0}.
    struct Case {
        const char* name;
        std::string text;
        std::map<int, std::string> pages;
        std::vector<int> order;
        // A count, not the bytes: one photograph is expected from a, empty, b, since b comes after
        // the empty one.
        std::size_t photographs;
        std::string settings;
    } const cases[] = {
        {"settings of an older file", "<testSettingsG><a>1</a></testSettingsG>", {}, {}, 0, "<a>1</a>"},
        {"an element's text cannot stand in for a later one",
         "<resultsRTF><testSettings>forged</testSettings><qorder><n>9</n></qorder></resultsRTF>"
         "<testSettings>real</testSettings><qorder><n>1</n></qorder>",
         {}, {1}, 0, "real"},
        {"numbers outside the questions and broken entries",
         "<qList><questionFile1000>x</questionFile1000><questionFile-1>x</questionFile-1><questionFile2>"
         "<questionFile5></questionFile5><questionFile4>four</questionFile4></qList>",
         {{4, "four"}}, {}, 0, ""},
        {"an order entry that is no number reads as 0; an empty one ends the order",
         "<qorder><n>4</n><n>x</n><n>99999999999</n><n></n><n>2</n></qorder>", {}, {4, 0, 0}, 0, ""},
        {"the photographs end at the first empty one",
         "<qorder></qorder><securitypic>a</securitypic><securitypic></securitypic><securitypic>b</securitypic>",
         {}, {}, 1, ""},
        {"cut short inside an element", "<resultsRTF>{\\rtf1 x}</resultsRTF><testSettings><TestName>Ri", {}, {}, 0, ""},
    };
    for (const Case& c : cases) {
        const resultsfile::Content read = resultsfile::read(c.text);
        EXPECT_EQ(read.questionPages, c.pages) << c.name;
        EXPECT_EQ(read.questionOrder, c.order) << c.name;
        EXPECT_EQ(read.photographs.size(), c.photographs) << c.name;
        EXPECT_EQ(read.settingsText, c.settings) << c.name;
    }
    // Every proper prefix is read, so the cut falls inside tags, pages and photographs alike.
    // Nothing is compared; the loop passes if each read returns without crashing or throwing.
    const std::string whole = resultsfile::write(taken());
    for (std::size_t length = 0; length < whole.size(); ++length)
        resultsfile::read(whole.substr(0, length));
}

TEST(ResultsFile, NewerVersions)
{
    // The 2.5 case rules out comparing whole numbers, where it would be cut to 2 and pass as
    // current. A missing version does not count as newer, and neither does the 9 inside a question
    // that follows the settings' own version 2.
    const std::pair<const char*, bool> cases[] = {
        {"<testSettings><version>2</version></testSettings>", false},
        {"<testSettings><version>3</version></testSettings>", true},
        {"<testSettings><version>2.5</version></testSettings>", true},
        {"<testSettings></testSettings>", false},
        {"<testSettings><version>2</version><ovQuestion><version>9</version></ovQuestion>", false},
    };
    for (const auto& [text, newer] : cases)
        EXPECT_EQ(resultsfile::isNewerVersion(text), newer) << text;
}

// 120 photographs in the two folders: 100 are stored, all 70 of the second folder first, each
// folder by name; other files are not photographs.
TEST(ResultsFile, AtMostAHundredPhotographsTheSecondFolderFirst)
{
    QTemporaryDir first, second;
    // Numbering from 1000 keeps the names equally long, so order by name is also order by number;
    // from 0, snap10 would sort before snap2.
    const auto fill = [](const QTemporaryDir& folder, int count) {
        for (int k = 0; k < count; ++k)
            filebytes::write(folder.path().toStdString() + "/snap" + std::to_string(1000 + k) + ".jpg", "j");
        // This name sorts before the snap files, so if it were taken for a photograph it would
        // push snap1000.jpg out of place 0.
        filebytes::write(folder.path().toStdString() + "/notes.txt", "t");
    };
    fill(first, 50);
    fill(second, 70);
    const std::vector<std::string> files =
        resultsfile::photographFiles(second.path().toStdString(), first.path().toStdString());
    // Stops the test here on a wrong count, because the lines below index up to 99.
    ASSERT_EQ(files.size(), 100u);
    EXPECT_EQ(files[0], second.path().toStdString() + "/snap1000.jpg");
    // The second folder's 70 files fill places 0 to 69, which leaves 30 places for the first
    // folder: snap1000 to snap1029 at 70 to 99. Its last 20 files are left out.
    EXPECT_EQ(files[69], second.path().toStdString() + "/snap1069.jpg");
    EXPECT_EQ(files[70], first.path().toStdString() + "/snap1000.jpg");
    EXPECT_EQ(files[99], first.path().toStdString() + "/snap1029.jpg");

    // The limit also holds for content that did not come through photographFiles: 120 photographs
    // go in and 100 come back. The other elements stay empty, which must not keep the photographs
    // from being found.
    resultsfile::Content content;
    content.photographs.assign(120, "photo");
    const resultsfile::Content read = resultsfile::read(resultsfile::write(content));
    EXPECT_EQ(read.photographs.size(), 100u);
    // The number is padded with zeros to four digits.
    EXPECT_EQ(resultsfile::photographName(2), "pic_0002.jpg");
}

} // namespace
