// The frame of the question pages: the two passes, each page's head and body, the sections in
// their order and the page's end.
#include "questionpagewriter.h"

#include "bankformat.h"
#include "integertext.h"
#include "layerpasses.h"
#include "ovexport.h"
#include "pageelements.h"
#include "pagestate.h"
#include "sections.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

namespace {

constexpr std::size_t shortestPage = 20;
constexpr int maxCategories = 30;

std::string withoutQuotes(std::string_view text)
{
    return replaceAll(replaceAll(text, "'", ""), "\"", "");
}

// The test's categories: its ovCategory elements without quotes, up to the first empty one, at most 30.
std::vector<std::string> categoryNamesOf(std::string_view categoriesText)
{
    // A local copy, because cutTag takes each element out of the text it is given. That removal is
    // what moves the loop on to the next category.
    std::string categories = withoutQuotes(categoriesText);
    std::vector<std::string> names;
    for (int n = 0; n < maxCategories; ++n) {
        std::string name = cutTag(categories, "ovCategory");
        if (name.empty())
            break;
        names.push_back(std::move(name));
    }
    return names;
}

// A page's limit of chosen buttons goes into a script array: a whole number or nothing.
std::string wholeNumberOrEmpty(std::string_view value)
{
    // A value that readInt32 does not accept becomes an empty string, so only digits and a sign
    // can reach the script. The caller adds its comma either way: "3" gives "3," and an unreadable
    // value gives ",", which keeps later pages at their own index.
    const std::optional<std::int32_t> number = readInt32(value);
    return number ? std::to_string(*number) : std::string();
}

bool isContentsPage(int createChoice)
{
    // Both ends count: 101 and 104 are contents pages, 100 and 105 are not. The answer decides the
    // scrolling in bodyTag and the sound frame in writeSections.
    return createChoice >= 101 && createChoice <= 104;
}

} // namespace

// Both arguments are kept as references, so the exporter and the job must outlive the writer.
QuestionPageWriter::QuestionPageWriter(ovExport& exporter, const WebJob& job) : exporter(exporter), job(job) {}

QuestionPages QuestionPageWriter::writeQuestionPages(std::string_view testName)
{
    // Has to come before the passes: it empties the lists, so a second call on the same writer
    // does not add to those of the first.
    startLists(testName);
    QuestionPages output;
    ExportRun run{exporter, job, testLists, output};
    for (int pass = 0; pass <= 1; ++pass) {
        const std::string& list = pass == 0 ? exporter.preTestList : exporter.questionList;
        for (int k = 0; k < job.questionCount; ++k) {
            // The callback is optional. It gets the index before the entry is checked, and it
            // starts again from 0 in the question pass.
            if (job.setProgressCount)
                job.setProgressCount(k);
            // Set to k before the entry is read and to k + 1 once it is accepted, so a short entry
            // leaves the number of pages written in this pass. The question pass runs last and its
            // count stands: with no question pages the first turn puts back 0, whatever the
            // pre-test pass left.
            testLists.questionPageCount = k;
            PageState page;
            page.pageText = getTag(list, bankfile::pageElementName(static_cast<std::size_t>(k)));
            // Ends this pass only. An empty pre-test list still lets the question pass run.
            if (page.pageText.size() < shortestPage)
                break;
            testLists.questionPageCount = k + 1;
            page.pass = pass;
            page.pageNumber = k;
            writePage(run, page);
            if (!run.multiPage())
                output.html = std::move(page.pageHead);
        }
    }
    // Both passes have filled testLists by now. The sync comes last, after the pages and the test
    // files have been handed to the run.
    if (run.multiPage()) {
        writeTestFiles(run, testName);
        run.syncFiles();
    }
    return output;
}

void QuestionPageWriter::startLists(std::string_view testName)
{
    testLists = TestLists{};
    const std::string examiner = getTag(job.jobText, "ExaminerName");
    // A stored name of "0" counts as no examiner.
    testLists.examinerName = examiner == "0" ? std::string() : exporter.toHtmlEntities(examiner);
    using webescape::scriptString;
    // Each value is escaped for a script string and then quoted, so a quote in the test's name
    // cannot end the string early. A test Algebra without an examiner starts the row with
    // "Algebra","", and the date follows.
    testLists.qDetailsG = "\"" + scriptString(testName) + "\",\"" + scriptString(testLists.examinerName) + "\",\""
        + scriptString(getTag(job.jobText, "creationDisplayDate")) + "\",";
    // A survey keeps the list empty, so addCategoryFlags has no name to flag on its pages.
    if (!exporter.surveyMode)
        testLists.categoryNames = categoryNamesOf(getTag(job.jobText, "ovCategories"));
}

void QuestionPageWriter::writePage(ExportRun& run, PageState& page)
{
    const int k = page.pageNumber;
    // Paired with closePage in endPage, which is reached only in multi-page mode.
    testLists.openPage(page.pass);
    if (page.isQuestionPage()) {
        testLists.questionNumberListG += std::to_string(k) + ",";
        testLists.qMaxSelectionsG += wholeNumberOrEmpty(getTag(page.pageText, "numSelections")) + ",";
        addCategoryFlags(page);
    } else {
        ++testLists.preTestPageCount;
    }
    // Must be set before bodyTag, which reads the background colour from it. Head and body in turn
    // must exist before writeSections, because the sections append to the body.
    page.pageSettings = getTag(page.pageText, "qSettings");
    page.pageHead = pageHead(run.multiPage());
    page.pageBody = bodyTag(page, run.multiPage());
    writeSections(run, page);
    endPage(run, page);
}

// "1," for each category of the test that the page's Categories name, else "0,". Quotes are
// removed on both sides, so a category such as Children's is credited.
void QuestionPageWriter::addCategoryFlags(const PageState& page)
{
    const std::string pageCategories = withoutQuotes(getTag(page.pageText, "Categories"));
    std::string flags;
    // The search includes the tags around the name, so a category Art is not found in a page's Art
    // History. With test categories A, B and C, a page naming A and C gets the row [1,0,1].
    for (const std::string& name : testLists.categoryNames)
        flags += pageCategories.find("<cat>" + name + "</cat>") != std::string::npos ? "1," : "0,";
    testLists.qCatsG += "[" + trimTrailingComma(flags) + "],";
}

std::string QuestionPageWriter::pageHead(bool multiPage) const
{
    // The head is left open here. endPage fills the placeholders it may hold and closes it.
    std::string head = "<html>" + std::string(eol) + "<head>" + std::string(eol)
        + "<meta http-equiv=\"content-type\" content=\"text/html;charset=" + exporter.htmlCharset + "\">";
    // Without templates the page has neither the generator tag nor the script. A single page never
    // gets the script.
    if (job.templates) {
        head += job.templates->generatorTag();
        if (multiPage)
            head += job.templates->scriptBlock('j', "dragjs");
    }
    for (const std::string_view line : {"<style media=\"screen\" type=\"text/css\">",
                                        "p { margin-top: 0px; margin-bottom: 0px; padding-top: 0px; padding-bottom: 0px }",
                                        "</style>"})
        head.append(line).append(eol);
    return head;
}

std::string QuestionPageWriter::bodyTag(const PageState& page, bool multiPage) const
{
    // A contents page scrolls: its list of tests grows below the window.
    std::string body = "<body marginwidth=\"0\" marginheight=\"0\" topmargin=\"0\" leftmargin=\"0\" ";
    if (!isContentsPage(job.createChoice))
        body += "style=\"overflow:hidden;\" ";
    // The page takes no input until the control page has put its kept answers back (ovstart,
    // checkPreTest): whatever was typed while it loaded would be wiped then.
    if (multiPage) {
        body += page.isQuestionPage() ? "onLoad=\"parent.control.ovstart();\" " : "onLoad=\"parent.control.checkPreTest();\" ";
        body += "inert ";
    }
    body += "bgcolor=\"#" + ovExport::htmlColour(getTag(page.pageSettings, "bgColour"), "clWhite") + "\"";
    const std::string background = getTag(page.pageText, "ovBackground");
    // Position 5 puts the picture into the body tag; any other position, including the default 0,
    // leaves it to writeBackgroundPicture in writeSections. The two tests must stay opposites, or
    // a picture would appear twice or not at all.
    if (getTag(background, "bgFilePathAbs") != "0" && getTagInt(background, "bgPosition", 0) == 5)
        body += " background=\"" + webescape::htmlAttribute(webFileName(exporter, background, "bgFilePathAbs")) + "\"";
    // The form stays open around all sections until endPage closes it.
    body.append(">").append(eol).append("<form name=\"screen\">").append(eol);
    return body;
}

void QuestionPageWriter::writeSections(ExportRun& run, PageState& page)
{
    const bool multiPage = run.multiPage();
    const bool question = page.isQuestionPage();
    if (multiPage)
        question ? writeCoverAndResults(run, page) : writePreTestRecord(run, page);
    writeRolloverReset(run, page);
    const std::string background = getTag(page.pageText, "ovBackground");
    if (getTag(background, "bgFilePathAbs") != "0" && getTagInt(background, "bgPosition", 0) != 5)
        writeBackgroundPicture(run, page);
    // Both "0" and an empty value mean that the question has no sound.
    const std::string questionSound = getTag(page.pageText, "questionAudioAbs");
    if (multiPage && questionSound != "0" && !questionSound.empty())
        writeQuestionSound(run, page);
    if (!isContentsPage(job.createChoice))
        writeSoundFrame(run, page);
    // Stands before the layer passes, because PageState::place drops an object whose box has no
    // slot in use at that moment.
    if (multiPage && !run.isSurvey() && getTagInt(job.jobText, "ShowFeedback", 0) == 1 && question)
        writeFeedbackBoxes(run, page);
    layerPasses(run, page);
    // Can only be decided after the layer passes: a start-test picture placed on the page itself
    // clears defaultStartTest while they run.
    if (multiPage && !question && page.defaultStartTest)
        writeStartTestImage(run, page);
    writeVideos(run, page);
    if (multiPage && !question) {
        writeMenus(run, page);
        writeFields(run, page);
    }
    if (multiPage && question) {
        writeButtons(run, page);
        writeFields(run, page);
        writeMenus(run, page);
        writeDrags(run, page);
        // One entry per marked element, the first "1"; a page without any still gets the "1".
        testLists.qmarkerRow += "1\t";
        // Starts at 1 because the first entry is already written: 3 marked elements give 1, 0, 0,
        // while 0 or 1 give a single 1. The count must be final, so this follows the sections.
        for (int element = 1; element < page.markedElementCount; ++element)
            testLists.qmarkerRow += "0\t";
    }
}

void QuestionPageWriter::layerPasses(ExportRun& run, PageState& page)
{
    page.defaultStartTest = true;
    // The handlers are matched by position: shape, text, picture. Only the picture uses its index,
    // which becomes part of the key that names its divs.
    runLayerPasses(page, {[&run](PageState& p, const std::string& block, int) { writeShape(run, p, block); },
                          [&run](PageState& p, const std::string& block, int) { writeText(run, p, block); },
                          [&run](PageState& p, const std::string& block, int index) { writePicture(run, p, block, index); }});
}

void QuestionPageWriter::endPage(ExportRun& run, PageState& page)
{
    const std::string animations = "[" + trimTrailingComma(page.animationList) + "]";
    // Waits until the sections are done, since pictures add to animationList as they are written.
    // It runs before the body is appended, so the same bracketed words in a page's body are left
    // alone.
    page.pageHead = replaceAll(replaceAll(page.pageHead, "[anObsG]", animations), "[anTimeG]", "20");
    page.pageHead.append("</head>").append(eol).append(page.pageBody);
    page.pageHead.append("</form>").append(eol).append("</body>").append(eol).append("</html>");
    // A single page is finished here: its whole HTML is in pageHead, which writeQuestionPages
    // moves into the output.
    if (!run.multiPage())
        return;
    const std::string k = std::to_string(page.pageNumber);
    if (page.isQuestionPage()) {
        run.savePage("q" + k + ".htm", page.pageHead);
        // A box's page is saved under the question's number plus its suffix: on page 3, suffix b
        // gives q3b.htm. Its closing body tag is added only now, after every section has had its
        // chance to append to the slot.
        for (FeedbackSlot& slot : page.feedbackSlots)
            if (slot.inUse())
                run.saveFile("q" + k + webescape::fileNamePart(slot.suffix) + ".htm", slot.html + "</body>");
        page.feedbackSlots = {};
        testLists.closePage(1);
        testLists.resultsSpecRecords += "</qqst" + k + ">\r\n";
    } else {
        run.savePage("p" + k + ".htm", page.pageHead);
        testLists.closePage(0);
        testLists.resultsSpecRecords += "</pqst" + k + ">\r\n";
    }
}
