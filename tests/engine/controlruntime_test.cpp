// The control script as the shipped templates make it: for every combination of settings that
// chooses its blocks it is whole JavaScript (node parses it) with every placeholder filled, and
// the renaming of its identifiers can reach nothing that lives outside it.
#include "controlscript.h"
#include "browserharness.h"
#include "controlscriptfixture.h"
#include "identifierreplacement.h"

#include "filebytes.h"
#include "ovfile.h"
#include "paths.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

// The blocks of the program folder's templates, as the engine reads them.
class ShippedBlocks : public PageTemplates {
public:
    explicit ShippedBlocks(ovExport& exporter) : exporter(exporter) {}
    std::string scriptBlock(char kind, std::string_view name) override { return exporter.scriptBlock(kind, name); }
    std::string generatorTag() override { return ""; }

private:
    ovExport& exporter;
};

// A pre-test page with a field and a menu, and three question pages: buttons, a field, a menu.
void fillLists(TestLists& lists)
{
    lists.preTestPageCount = 1;
    lists.questionPageCount = 3;
    lists.pElementsListG = "['N0', 'M0'], ";
    lists.pTypesListG = "[3, 12], ";
    lists.pUserAnswersG = "['',0], ";
    lists.pElementTargetNamesG = "[0, [\"\",\"Red\",\"Blue\"]], ";
    lists.qElementsListG = "['B0', 'B1'], ['F0'], ['M0'], ";
    lists.qTypesListG = "[1, 2], [3], [12], ";
    lists.qMarksListG = "[[1,0], [1,0,0]], [[0,0,1]], [[0,1,0]], ";
    lists.userQAnswersG = "[0,0], ['start'], [0], ";
    lists.qElementTargetNamesG = "[0, 0], [0], [[\"\",\"Rhine\",\"Nile\"]], ";
    lists.questionNumberListG = "0,1,2,";
    lists.qMaxSelectionsG = "1,,,";
    lists.qFinishG = "-2,5,-2,";
}

struct NodeRun {
    bool ok = false;
    std::string output;
};

// Runs node's program (-e) on a file that holds script (its name in process.argv[1]): whether it
// ended well, and what it printed.
NodeRun runNode(const char* program, const std::string& script)
{
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/control.js";
    if (!filebytes::write(file, script).ok)
        return {false, "cannot write " + file};
    QProcess node;
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start("node", {"-e", program, QString::fromStdString(file)});
    if (!node.waitForFinished(60000))
        return {false, "node did not finish"};
    return {node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0, node.readAll().toStdString()};
}

// The script compiled as the browser compiles a page's script (node --check would take it as a
// module body, where a stray top-level return passes).
std::string nodeCheck(const std::string& script)
{
    const NodeRun run = runNode("new (require('vm').Script)(require('fs').readFileSync(process.argv[1], 'latin1'))", script);
    return run.ok ? "" : run.output;
}

TEST(ControlRuntime, EveryCombinationOfBlocksIsWholeScriptWithItsPlaceholdersFilled)
{
    const struct {
        int kind;
        bool survey;
        const char* settings;
        int createChoice = 0; // 0: the kind's own
    } rows[] = {
        {ovExport::webTest, false, ""},
        {ovExport::scormPackage, false, ""},
        {ovExport::siteFile, false, ""},
        {ovExport::customSiteFile, false, ""},
        {ovExport::webTest, true, "<resetSButton>1</resetSButton><subTbutton>1</subTbutton>"},
        {ovExport::webTest, false, "<usersLogOn>1</usersLogOn><resetSButton>1</resetSButton>"},
        {ovExport::webTest, false, "<subTbutton>1</subTbutton><sliderStatus>0</sliderStatus><unfinishedMenu>1</unfinishedMenu>"},
        {ovExport::webTest, false, "<sliderStatus>2</sliderStatus><timerDisplay>1</timerDisplay><TimeLimit>1</TimeLimit>"},
        {ovExport::webTest, false, "<allowCheating>1</allowCheating><allowMarking>1</allowMarking>"},
        {ovExport::webTest, false, "<ShowAnswer>1</ShowAnswer><insertCorrectAnswers>1</insertCorrectAnswers>"},
        // The call of the best answers is written, but the block defining it is not.
        {ovExport::webTest, false, "<insertCorrectAnswers>2</insertCorrectAnswers>"},
        {ovExport::scormPackage, true, "<usersLogOn>1</usersLogOn><timerDisplay>1</timerDisplay><unfinishedMenu>1</unfinishedMenu>"},
        // The results code: every heading, the second try, the author's classification, a
        // site file whose results show in the test's window.
        {ovExport::webTest, false, "<representFailedQs>1</representFailedQs><showResults>1</showResults>"
                                   "<classifyResults>if (percentage > 50) classification = 'pass';</classifyResults>"},
        {ovExport::webTest, false, "<showResultsSummary>1</showResultsSummary><representFailedQs>1</representFailedQs>"},
        {ovExport::siteFile, false, "<popUpWindow>1</popUpWindow><representFailedQs>1</representFailedQs>"},
        {ovExport::customSiteFile, true, "<representFailedQs>1</representFailedQs>"},
        // Server scripts that keep the results and log candidates on.
        {ovExport::webTest, false, "<phpResults>1</phpResults><usersLogOn>1</usersLogOn>", 2},
        {ovExport::webTest, true, "<phpResults>1</phpResults>", 2},
        {ovExport::siteFile, false, "<usersLogOn>1</usersLogOn><popUpWindow>0</popUpWindow>"},
    };
    // A site file with its own suffix takes its senders from the shipped configuration.
    const std::string configuration = ovOpen(testenv::programFolder() + "Settings/Config.ovc");
    ASSERT_NE(getTag(configuration, "17bServer"), "");
    ASSERT_NE(getTag(configuration, "18gserver"), "");
    for (const auto& row : rows) {
        webtest::ControlScriptFixture fixture(row.kind);
        ShippedBlocks shipped(fixture.exporter);
        fixture.job.templates = &shipped;
        fixture.job.jobText = row.settings;
        fixture.job.configText = configuration;
        if (row.createChoice != 0)
            fixture.job.createChoice = row.createChoice;
        fixture.exporter.surveyMode = row.survey;
        fixture.exporter.popUpMode = std::string(row.settings).find("<showResults>1") != std::string::npos;
        fillLists(fixture.lists);
        const std::string script = writeControlScript(fixture.run).script;
        const std::string which = std::to_string(row.kind) + (row.survey ? " survey " : " ") + row.settings;
        EXPECT_NE(script.find("function qMove("), std::string::npos) << which;
        for (const char* mark : {"[ovM ", "[represent", "[customresultstext"})
            EXPECT_EQ(script.find(mark), std::string::npos) << which << " " << mark;
        EXPECT_EQ(nodeCheck(script), "") << which;
    }
}

// The blocks of the shipped js template.
std::vector<std::string> shippedBlocks()
{
    const std::string js = ovOpen(testenv::programFolder() + "Settings/Scripts/js.ovc");
    std::vector<std::string> blocks;
    for (const std::string name : {"0a", "0c", "0e", "1a", "2a", "3d", "4a", "5a", "5b", "6a", "8a", "9a", "10a", "10b",
                                   "10c", "11a", "11b", "11c", "12a", "13a", "14a", "15a", "16a", "17a", "22a", "23a",
                                   "3a", "3c", "18a", "18b", "18c", "18d", "18e", "18enoresultshown", "18represent_a",
                                   "18f", "18fserver", "18g", "18represent_b", "19a", "20a", "21a", "21b", "21c",
                                   "ScormAPI", "ScormState", "0review", "0b", "0d", "0Scorm", "0cserver", "0dserver", "17b", "17Scorm",
                                   "17bServer", "18gserver"})
        blocks.push_back(getTag(js, name));
    return blocks;
}

// The results page's html blocks, which stand as they are inside the script's strings.
std::vector<std::string> shippedResultsPageBlocks()
{
    const std::string html = ovOpen(testenv::programFolder() + "Settings/Scripts/html.ovc");
    std::vector<std::string> blocks;
    for (int n = 1; n <= 6; ++n)
        blocks.push_back(getTag(html, "ovRSS" + std::to_string(n)));
    return blocks;
}

std::string listedIn(const std::string& name)
{
    for (const std::string_view listed : replacedIdentifiers)
        if (name.find(listed) != std::string::npos)
            return std::string(listed);
    return "";
}

// The renaming ignores word boundaries, so a listed name inside a DOM name, a quoted text or a
// name called from outside the script would break the test in the browser.
TEST(ControlRuntime, NoRenamedIdentifierReachesWhatLivesOutsideTheScript)
{
    std::set<std::string> outside{"startContent", "qMove",        "questionPos",     "examStatus", "subStatus",
                                  "subSwitch",    "ovstart",      "checkPreTest",    "startTest",  "mseXG",
                                  "checkSelections", "removeSelection", "cnz6ka",    "cn5f73",     "cn92h",
                                  "cnk26",        "ovra",         "cny39a",          "sliderMMove", "sliderfinish",
                                  "ovAdvance",    "positionSlider"};
    const std::regex member(R"(\.([A-Za-z_][A-Za-z0-9_]*))"), quoted(R"('([^'\n]*)')");
    for (const std::string& block : shippedBlocks()) {
        ASSERT_FALSE(block.empty());
        for (const std::regex* pattern : {&member, &quoted})
            for (std::sregex_iterator found(block.begin(), block.end(), *pattern), end; found != end; ++found)
                outside.insert((*found)[1]);
    }
    const std::regex word(R"([A-Za-z_][A-Za-z0-9_]*)");
    for (const std::string& block : shippedResultsPageBlocks()) {
        ASSERT_FALSE(block.empty());
        for (std::sregex_iterator found(block.begin(), block.end(), word), end; found != end; ++found)
            outside.insert(found->str());
    }
    for (const std::string& name : outside)
        EXPECT_EQ(listedIn(name), "") << name;
}

// What a SCORM package keeps of an unfinished attempt fits the 4096 characters of
// cmi.suspend_data: a small test whole, with the seconds used; a long one with the answers of as
// many questions as fit, the first presented first; one whose order alone is too long not at all.
TEST(ControlRuntime, AKeptScormAttemptFitsItsLimit)
{
    const std::string js = ovOpen(testenv::programFolder() + "Settings/Scripts/js.ovc");
    const std::string block = getTag(js, "ScormState");
    ASSERT_NE(block.find("function ovScormState("), std::string::npos);
    const NodeRun run = runNode("require('vm').runInThisContext(require('fs').readFileSync(process.argv[1], 'utf8'))",
                                block + R"js(
var questionNumberListG = [], pUserAnswersG = [['', 0]], userQAnswersG = [], startDate = new Date(0);
function ovNow() { return 90000; }
/* count questions presented in reverse page order, each answered with text. */
function kept(count, text) {
	questionNumberListG = [];
	userQAnswersG = [];
	for (var k = 0; k < count; k++) {
		questionNumberListG.push(count - 1 - k);
		userQAnswersG[k] = [text, 1];
	}
	var state = ovScormState();
	if (state === '')
		return 'nothing';
	var read = JSON.parse(state), pages = Object.keys(read.q).map(Number);
	var firstPresented = pages.every(function (page) { return questionNumberListG.indexOf(page) < pages.length; });
	return [state.length <= 4096 ? 'fits' : 'too long', read.o.length, read.t, pages.length == count ? 'all answers'
		: pages.length > 0 && state.length > 4096 - 220 && firstPresented ? 'the first answers' : 'wrong answers'].join(' ');
}
console.log([kept(3, 'Париж'), kept(40, 'x'.repeat(200)), kept(2000, '')].join('|'));
)js");
    ASSERT_TRUE(run.ok) << run.output;
    EXPECT_EQ(run.output, "fits 3 90 all answers|fits 40 90 the first answers|nothing\n");
}

// A results server reads the posted fields in the test's character set, as a browser's own form
// sends them: a byte or two a character of the set, a character it lacks as a numeric reference,
// or UTF-8 on a UTF-8 page; the marks that join and separate fields never pass as they are. The
// browser itself encodes, on a page of each set.
TEST(ControlRuntime, PostedFieldsAreEncodedInTheTestsCharacterSet)
{
    const std::string js = ovOpen(testenv::programFolder() + "Settings/Scripts/js.ovc");
    const std::string block = getTag(js, "17a");
    const std::string helpers = block.substr(0, block.find("function savedata()"));
    ASSERT_NE(helpers.find("function ovFormText("), std::string::npos);
    const struct {
        const char* charset;
        const char* text;
        const char* sent;
    } rows[] = {
        {"windows-1252", "a b&c=d+e%f", "a+b%26c%3Dd%2Be%25f"},
        {"windows-1252", "Caf\\u00e9 \\u20ac5 \\u2013 \\u00ff", "Caf%E9+%805+%96+%FF"},
        {"windows-1252", "\\u03a9\\ud83d\\ude00", "%26%23937%3B%26%23128512%3B"},
        {"windows-1252", "[\"x\"]\\t-_.*~", "%5B%22x%22%5D%09-_.*%7E"},
        {"windows-1251", "\\u041c\\u043e\\u0441\\u043a\\u0432\\u0430 \\u00e9", "%CC%EE%F1%EA%E2%E0+%26%23233%3B"},
        {"windows-1253", "\\u0391\\u03b8\\u03ae\\u03bd\\u03b1", "%C1%E8%DE%ED%E1"},
        // The second byte of this one is a backslash, which stays as it is (here as JSON shows it).
        {"shift_jis", "\\u6771\\u4eac \\u8868", "%93%8C%8B%9E+%95\\\\"},
        {"UTF-8", "Caf\\u00e9 &=", "Caf%C3%A9+%26%3D"},
    };
    QTemporaryDir site;
    testenv::BrowserHarness& browser = testenv::browser(site.path().toStdString(), 400, 300);
    ASSERT_TRUE(browser.ready()) << browser.error();
    for (const auto& row : rows) {
        const std::string page = std::string(row.charset) + ".htm";
        filebytes::write(site.path().toStdString() + "/" + page, "<!DOCTYPE html><html><head><meta charset=\""
                             + std::string(row.charset) + "\"><script>" + helpers + "</script></head><body></body></html>");
        ASSERT_TRUE(browser.load(browser.url(page))) << browser.error();
        EXPECT_EQ(browser.evaluate("return ovFormText('" + std::string(row.text) + "');"), "\"" + std::string(row.sent) + "\"")
            << row.charset << " " << row.text;
    }
}

} // namespace
