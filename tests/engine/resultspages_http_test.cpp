// The results pages as a server runs them: results posted as the control page posts them are
// kept one file per attempt and show in every list for the administrator alone; bad requests get
// a clear refusal; an attempt's finished result stays; results sent at once all stay; files cut
// short or changed are left out without a PHP warning; a candidate's name stays text everywhere.
#include "serverpageshttp.h"

#include "testenvironment.h"
#include "userrecords.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <regex>
#include <set>

namespace {

using serverpagestest::holdsPhpMessage;
using serverpagestest::PhpServer;
using serverpagestest::Response;
using serverpagestest::ResultPost;
using serverpagestest::Visitor;

using ResultsTable = std::vector<std::vector<std::string>>;

// A page that writes this name raw shows x';alert(1) or <script>alert(2), which are the two texts
// that the page checks search for.
constexpr const char* hostileName = "x';alert(1);//</script><script>alert(2)</script>";
// Every results page but the review, each with the view that shows the most.
constexpr std::array<const char*, 6> resultsListPages{"ovresults.php",   "ovlistcsv.php",      "ovlisthtml.php?all=1",
                                                      "ovlistmarks.php", "ovanalysemarks.php", "ovlistquestions.php?answers=1"};
// An apostrophe, a comma and quotes in one name: it needs escaping in the tables and quoting in
// the comma-separated text.
constexpr const char* annsFamilyName = "O'Neil, \"Jr\"";

std::string resultsPageBody(const Response& response)
{
    // The blank line between header and body stays in front, so a body of ok reads "\r\n\r\nok" in
    // the comparisons. When there is no blank line, min turns the failed search into the end of
    // the text and the result is empty, where substr alone would throw.
    return response.body.substr(std::min(response.body.find("\r\n\r\n"), response.body.size()));
}

std::string resultsUnescaped(std::string text)
{
    // &amp; has to come last. A text shown as &amp;lt; stands for the characters &lt;, and undoing
    // the ampersand first would turn it into < in the next step.
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#039;", "'"}, {"&amp;", "&"}})
        text = replaceAll(text, entity, character);
    return text;
}

// The cells of the table with that id, row by row, as text.
ResultsTable resultsTable(const std::string& page, const std::string& id)
{
    const std::size_t start = page.find("<table id=\"" + id + "\"");
    if (start == std::string::npos)
        return {};
    // If the closing tag is not found, the length is larger than what is left and substr takes the
    // page to its end.
    const std::string table = page.substr(start, page.find("</table>", start) - start);
    ResultsTable rows;
    // The shortest match keeps one row or cell from swallowing the next. The dot matches no line
    // break, so a row has to stand on one line of the page to be found.
    const std::regex row("<tr[^>]*>(.*?)</tr>"), cell("<t[dh][^>]*>(.*?)</t[dh]>");
    for (std::sregex_iterator r(table.begin(), table.end(), row), end; r != end; ++r) {
        // The cells are copied into a string of their own because the inner iterator keeps
        // pointing into it; a temporary would be gone before the first match was read.
        const std::string cells = (*r)[1].str();
        rows.emplace_back();
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c)
            rows.back().push_back(resultsUnescaped((*c)[1].str()));
    }
    return rows;
}

// The background colours of the table's rows.
std::vector<std::string> resultsRowColours(const std::string& page, const std::string& id)
{
    // The table has to be on the page. There is no empty result for a table that is not there, as
    // resultsTable has.
    const std::size_t start = page.find("<table id=\"" + id + "\"");
    const std::string table = page.substr(start, page.find("</table>", start) - start);
    std::vector<std::string> colours;
    // Heading rows have no such style and are not matched, so the first colour belongs to the
    // first row below the heading: colour n goes with table row n + 1.
    const std::regex colour("<tr style=\"background: #([0-9a-f]{6})\">");
    for (std::sregex_iterator c(table.begin(), table.end(), colour), end; c != end; ++c)
        colours.push_back((*c)[1].str());
    return colours;
}

// The row of the table whose first cell is that text; empty when there is none.
std::vector<std::string> resultsRow(const ResultsTable& table, const std::string& first)
{
    // The first row that fits is taken, so a user with several results needs another way to tell
    // them apart. The test for an empty row guards the look at its first cell.
    for (const auto& row : table)
        if (!row.empty() && row[0] == first)
            return row;
    return {};
}

// Comma-separated text as its fields, line by line (fields in quotes may hold commas, quotes
// doubled and line breaks).
ResultsTable resultsCsv(const std::string& text)
{
    // There is a last line with a last field from the start, so the loop can add to them without
    // asking whether they exist.
    ResultsTable lines(1, std::vector<std::string>(1));
    bool quoted = false;
    // For example a,"b,""c""" followed by a line break gives the two fields a and b,"c". Commas
    // and line breaks part fields and lines only outside quotes. The ++at in the line break's
    // condition steps over the \n and is true in any case, being at least 1; a \r or \n on its own
    // goes into the field.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // This has to be asked before the single quote is: two quotes inside a quoted field are
        // one quote of its text, and taken singly they would end the field and start it again.
        if (quoted && c == '"' && at + 1 < text.size() && text[at + 1] == '"')
            lines.back().back() += text[++at];
        else if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            lines.back().emplace_back();
        else if (!quoted && c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' && ++at)
            lines.emplace_back(1);
        else
            lines.back().back() += c;
    }
    // A line break at the end of the text has opened one more line with a single empty field,
    // which is no line of the list.
    if (lines.back() == std::vector<std::string>(1))
        lines.pop_back();
    return lines;
}

// Runs the exported pages under a PHP server and speaks to them as visitors with cookies of their
// own. A test calls exportResultsTest first, since the other methods need its server, then lets
// candidates post and reads the lists as the administrator.
class ResultsOverHttp : public serverpagestest::ServerPagesFixture {
protected:
    void exportResultsTest(const std::string& settings)
    {
        // Set before the export, which reads where the list of users comes from.
        userListSource = "internal";
        exportServerTest("<phpResults>1</phpResults> <ResultsPassword>AdminKey</ResultsPassword> <colourBreaks>40, 60</colourBreaks> "
                         + settings + "<usrList>"
                         + userrecords::write({{"bob", "Daisy", "Bob", "Day"}, {"carl", "Rose", "Carl", "Cole, Jr"}})
                         + "</usrList>");
        // The names of the test and its questions that the lists are compared with come from this
        // file. copy_file throws if the target is already there, so the export must not have
        // written one itself.
        std::filesystem::copy_file(testenv::testsFolder() + "engine/fixtures/results/resultsspec.ovdata.php",
                                   out(exporter.resultsFolderName + "/resultsspec.ovdata.php"));
        server = std::make_unique<PhpServer>(folder(), sessions.path().toStdString());
        ASSERT_TRUE(server->started);
        // A list of users loses quotes, so ann, whose names hold them, is added by the administrator.
        if (settings.find("<usersLogOn>1") != std::string::npos) {
            // The page that adds a user wants the token from the administrator's session along
            // with the fields, and answers with a redirect, status 303, when it has taken them.
            const Visitor admin = administrator();
            EXPECT_EQ(admin.request("Quizres/oveditadd.php",
                                    {"token=" + admin.token(), "un=ann", "pw=Tulip", "fn=" + std::string(hostileName), "sn=" + std::string(annsFamilyName)})
                          .status,
                      303);
        }
    }

    Visitor visitor(const std::string& name) const
    {
        // The name stands for a cookie file. The same name asked for again goes on in the same
        // session, while a new name is a new visitor; tests use this to tell attempts and people
        // apart.
        return Visitor(*server, sessions.filePath(QString::fromStdString(name + ".jar")).toStdString());
    }

    // A visitor who started the test: with the user's log-on, or without one when no user is given.
    Visitor candidate(const std::string& jar, const std::string& user = "", const std::string& password = "") const
    {
        const Visitor candidate = visitor(jar);
        // Without a user the start page is opened by a plain request. With one, the log-on fields
        // go to the same page. Both have to end in the test's frames, or the visitor has no
        // attempt to post results for.
        const Response started = user.empty() ? candidate.request("Quizres/ovstart.php")
                                              : candidate.request("Quizres/ovstart.php", {"username=" + user, "password=" + password});
        EXPECT_NE(started.body.find("<frameset"), std::string::npos) << started.body;
        return candidate;
    }

    Visitor administrator() const
    {
        // Each call logs on again under the one cookie file, so a test can ask for the
        // administrator wherever it needs one.
        const Visitor admin = visitor("admin");
        EXPECT_EQ(admin.request("Quizres/ovadmin.php", {"password=AdminKey"}).status, 303);
        return admin;
    }

    static ResultPost result(const std::string& status, const std::string& score, const std::string& percent,
                             const std::string& qmarks, const std::string& answers)
    {
        // Only the fields that the lists are compared by are set. The rest keep the defaults of
        // ResultPost, such as the maximum score of 10 that the tables show.
        ResultPost post;
        post.status = status;
        post.score = score;
        post.percent = percent;
        post.qmarks = qmarks;
        post.uanswersummary = answers;
        return post;
    }

    // The page as the administrator sees it, checked for PHP messages.
    std::string page(const Visitor& admin, const std::string& name) const
    {
        // A PHP warning can come with a page that otherwise looks right and has status 200, so
        // both are checked for each page that is read.
        const Response response = admin.request("Quizres/" + name);
        EXPECT_EQ(response.status, 200) << name;
        EXPECT_FALSE(holdsPhpMessage(response.body)) << name << "\n" << response.body;
        return resultsPageBody(response);
    }

    std::vector<std::string> storedResults() const
    {
        std::vector<std::string> names;
        // Results have names starting with a for a visitor without a user name and u for a user,
        // so the question file in the same folder is not counted. The order of the folder's
        // entries is not defined; tests that pick files by position sort them first.
        for (const auto& entry : std::filesystem::directory_iterator(out(exporter.resultsFolderName)))
            if (std::regex_match(entry.path().filename().string(), std::regex("[au].*\\.php")))
                names.push_back(entry.path().string());
        return names;
    }

    // Declared before the server, so that it is destroyed after it: the running server still uses
    // this folder for its sessions.
    QTemporaryDir sessions;
    std::unique_ptr<PhpServer> server;
};

// Three candidates, each posting once: their results in the summary, both lists, the marks, the
// analysis and the questions, and the comma-separated text gives back the list's values.
TEST_F(ResultsOverHttp, PostedResultsShowInEveryList)
{
    exportResultsTest("<usersLogOn>1</usersLogOn>");
    // The answers are given in the order of qmarks, with a tab between questions and a bar between
    // the fields of one. Carl's results start with page 1: an empty first field and Rome there,
    // then Danube for page 0. Bob has no entry for page 1 at all.
    const struct {
        const char *user, *password;
        ResultPost post;
    } candidates[] = {
        {"ann", "tulip", result("finished", "8", "80", R"([{"page":0,"mark":3,"max":3},{"page":1,"mark":5,"max":7}])", "Danube\tParis | ")},
        {"bob", "daisy", result("incomplete", "3", "30", R"([{"page":0,"mark":0,"max":3}])", "Nile")},
        {"carl", "rose", result("finished", "5", "50", R"([{"page":1,"mark":2,"max":7},{"page":0,"mark":3,"max":3}])", " | Rome\tDanube")},
    };
    for (const auto& who : candidates) {
        const Response saved = candidate(who.user, who.user, who.password).request("Quizres/ovsave.php", who.post.fields());
        EXPECT_EQ(saved.status, 200) << who.user;
        EXPECT_EQ(resultsPageBody(saved), "\r\n\r\nok");
    }
    EXPECT_EQ(storedResults().size(), 3u);
    const Visitor admin = administrator();

    const std::string summary = page(admin, "ovresults.php");
    // Finished adds ann and carl: 8 + 5 = 13 of 20, or 65 %. Both have full marks for page 0 and
    // part marks for page 1, and part marks count as wrong, hence two correct and two wrong. All
    // three together have 16 of 30, or 53.33 %.
    EXPECT_EQ(resultsTable(summary, "ovSummary"),
              (ResultsTable{{"", "Number of candidates", "Maximum score", "Score", "Average percentage", "Highest score", "Lowest score",
                      "Average score", "Correct answers", "Wrong answers", "Questions not answered"},
                     {"Finished", "2", "20", "13", "65%", "8", "5", "6.5", "2", "2", "0"},
                     {"Started", "1", "10", "3", "30%", "3", "3", "3", "0", "1", "0"},
                     {"All", "3", "30", "16", "53.33%", "8", "3", "5.33", "2", "3", "0"}}));
    // With the colour breaks 40 and 60, 65 % is green, 30 % red and 53.33 % yellow.
    EXPECT_EQ(resultsRowColours(summary, "ovSummary"), (std::vector<std::string>{"44ee44", "ee4444", "eeee44"}));

    // Sorting by name goes by the family name: Cole, Day, O'Neil. By first name ann, whose first
    // name begins with an x, would still be last, but bob would come before carl.
    const ResultsTable list = resultsTable(page(admin, "ovlisthtml.php?sort=name"), "ovList");
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], (std::vector<std::string>{"User name", "First name", "Family name", "Test", "Date", "Started", "Finished",
                                                  "Score", "Percentage"}));
    for (const auto& [row, user, first, family, score, finished] :
         {std::tuple{1, "carl", "Carl", "Cole, Jr", "5", true}, {2, "bob", "Bob", "Day", "3", false}, {3, "ann", hostileName, annsFamilyName, "8", true}}) {
        ASSERT_EQ(list[row].size(), 9u);
        EXPECT_EQ(list[row][0], user);
        EXPECT_EQ(list[row][1], first);
        EXPECT_EQ(list[row][2], family);
        EXPECT_EQ(list[row][3], "Rivers & lakes") << "the test's own name";
        // The time of finishing stays empty for an incomplete result, which is how bob's row
        // differs in kind from the others.
        EXPECT_EQ(list[row][6].empty(), !finished) << user;
        EXPECT_EQ(list[row][7], score);
    }
    const std::string csvPage = page(admin, "ovlistcsv.php");
    std::smatch csv;
    // The text area holds no < of its own, as that is escaped, so the pattern may read up to the
    // next tag. The entities have to be undone before the commas and quotes are read, since the
    // quotes are escaped as well.
    ASSERT_TRUE(std::regex_search(csvPage, csv, std::regex("<textarea id=\"ovCsv\"[^>]*>([^<]*)</textarea>")));
    ResultsTable parsed = resultsCsv(resultsUnescaped(csv[1].str()));
    const ResultsTable byDate = resultsTable(page(admin, "ovlisthtml.php"), "ovList");
    // Both views are read back into the same form, heading included, so a value lost or split by
    // quoting in either one shows up. The list is asked for again without a sort, the order that
    // the comma-separated text has.
    EXPECT_EQ(parsed, byDate);

    // Rows in the order started (here all in the same second, so in the order of their files).
    const std::string marks = page(admin, "ovlistmarks.php");
    const ResultsTable marksTable = resultsTable(marks, "ovMarks");
    ASSERT_EQ(marksTable.size(), 4u);
    EXPECT_EQ(marksTable[0], (std::vector<std::string>{"User name", "First name", "Family name", "Date", "Time", "Score", "Maximum score",
                                                        "Percentage", "Time taken", "Longest river", "Capitals & flags", ""}));
    // The three results start within the same second, so the rows are looked up by user and not by
    // position.
    const std::vector<std::string> annsMarks = resultsRow(marksTable, "ann"), bobsMarks = resultsRow(marksTable, "bob");
    ASSERT_EQ(annsMarks.size(), 12u);
    // The time taken differs from run to run, so ann's own cell is put in its place here and only
    // its form is checked, further down.
    EXPECT_EQ(std::vector<std::string>(annsMarks.begin() + 5, annsMarks.end() - 1),
              (std::vector<std::string>{"8", "10", "80%", annsMarks[8], "3 / 3", "5 / 7"}));
    EXPECT_TRUE(annsMarks[11].starts_with("<button type=\"button\" onclick=\"ovShowTest('u")) << annsMarks[11];
    EXPECT_TRUE(std::regex_match(annsMarks[8], std::regex("[0-9]+:[0-5][0-9]"))) << annsMarks[8];
    ASSERT_EQ(bobsMarks.size(), 12u);
    EXPECT_EQ(bobsMarks[8], "") << "no time taken while incomplete";
    EXPECT_EQ(bobsMarks[10], "") << "bob was not given the second question";
    const std::vector<std::string> colours = resultsRowColours(marks, "ovMarks");
    ASSERT_EQ(colours.size(), 3u);
    // Here each row is coloured by its own percentage: ann's 80, bob's 30 and carl's 50.
    for (std::size_t row = 0; row < 3; ++row)
        EXPECT_EQ(colours[row], marksTable[row + 1][0] == "ann" ? "44ee44" : marksTable[row + 1][0] == "bob" ? "ee4444" : "eeee44");

    // Marks go to a question by their page number, not by their place: carl posted page 1 first.
    // Longest river has 3, 0 and 3, an average of 2, and two of three correct show as 66.66 %, cut
    // off and not rounded. Capitals & flags has only 5 and 2, since bob was not asked.
    EXPECT_EQ(resultsTable(page(admin, "ovanalysemarks.php"), "ovAnalysis"),
              (ResultsTable{{"Question", "Candidates", "Average mark", "Highest mark", "Lowest mark", "Answered correctly", "Percentage correct"},
                     {"Longest river", "3", "2", "3", "0", "2", "66.66%"},
                     {"Capitals & flags", "2", "3.5", "5", "2", "0", "0%"}}));

    // The first field of page 1 was filled with Paris by ann, who got 5 for the question, and left
    // empty by carl, who got 2. That gives the two rows of half the answers each.
    const std::string questions = page(admin, "ovlistquestions.php?answers=1");
    EXPECT_EQ(resultsTable(questions, "ovQuestions"),
              (ResultsTable{{"Question", "Correct answers", "Wrong answers", "Not answered", "Mark"},
                     {"Longest river", "2", "1", "0", "2 / 3"},
                     {"Capitals & flags", "0", "2", "0", "3.5 / 7"}}));
    for (const char* part : {"<h3>Paris</h3><table class=\"ovAnswers\"><tr><th>Answer given</th><th>Mark</th><th>Times chosen</th>"
                             "<th>Share of the answers</th></tr>",
                             "<tr><td>Paris</td><td>5</td><td>1</td><td>50%</td></tr>",
                             "<tr><td>Not answered</td><td>2</td><td>1</td><td>50%</td></tr>"})
        EXPECT_NE(questions.find(part), std::string::npos) << part << "\n" << questions;

    // The name is text in every page, never markup; the review page has it as a script value.
    std::vector<std::string> pages{"ovlisthtml.php", "ovlistcsv.php", "ovlistmarks.php"};
    // A result's id is the name of its file without the ending, so the review of each stored
    // result can be asked for.
    for (const std::string& path : storedResults())
        pages.push_back("ovreview.php?r=" + std::filesystem::path(path).stem().string());
    for (const std::string& name : pages) {
        const std::string body = page(admin, name);
        EXPECT_EQ(body.find("<script>alert(2)"), std::string::npos) << name;
        EXPECT_EQ(body.find("x';alert(1)"), std::string::npos) << name;
    }
}

// Texts that a spreadsheet would run as formulas: users named so, posting a test name and answers
// that begin so. Every cell of the comma-separated text stays text (an apostrophe in front), and
// the lists name the test as its pages do, whatever a candidate posts.
TEST_F(ResultsOverHttp, FormulaTextsStayTextAndTheTestKeepsItsName)
{
    exportResultsTest("<usersLogOn>1</usersLogOn>");
    const Visitor admin = administrator();
    const struct {
        const char* start;
        const char* user; // the administrator's form takes no TAB or CR
    } starts[] = {{"=", "=u"}, {"+", "+u"}, {"-", "-u"}, {"@", "@u"}, {"\t", "tab"}, {"\r", "cr"}};
    for (const auto& row : starts) {
        const std::string start = row.start;
        // TAB and CR are below the space in the character table and leave nothing to type. Those
        // two users get plain names and bring the character in through the posted texts alone.
        const std::string typable = start[0] > ' ' ? start : "";
        EXPECT_EQ(admin.request("Quizres/oveditadd.php", {"token=" + admin.token(), std::string("un=") + row.user, "pw=key",
                                                          "fn=" + typable + "SUM(1,2)", "sn=Lee"})
                      .status,
                  303)
            << row.user;
        ResultPost post;
        // The posted name of the test is hostile on purpose. The lists have to take the name from
        // the test's own file and leave this one unused.
        post.tname = start + "HYPERLINK(\"http://example.invalid\",\"Rivers\")";
        post.uanswersummary = start + "1+2\t" + start + "cmd|' /C calc'!A0";
        // JSON allows no raw control characters in a string, so TAB and CR are written as escapes.
        // Sent raw, the post could be refused for its form before the text in it mattered.
        post.useranswers = R"({"order":[0],"answers":{"0":[")" + std::string(start[0] == '\t' ? "\\t" : start[0] == '\r' ? "\\r" : start)
            + R"(1+2"]}})";
        // curl takes a cookie file name holding "=" for cookies themselves.
        const std::string jar = "formula" + std::to_string(&row - starts);
        EXPECT_EQ(candidate(jar, row.user, "key").request("Quizres/ovsave.php", post.fields()).status, 200) << row.user;
    }

    const std::string csvPage = page(admin, "ovlistcsv.php");
    std::smatch csv;
    ASSERT_TRUE(std::regex_search(csvPage, csv, std::regex("<textarea id=\"ovCsv\"[^>]*>([^<]*)</textarea>")));
    const ResultsTable cells = resultsCsv(resultsUnescaped(csv[1].str()));
    const Response download = admin.request("Quizres/ovlistcsv.php?download=1");
    // The download starts with the three bytes of the UTF-8 mark, which follow the blank line that
    // resultsPageBody leaves in front. Both are cut off, seven bytes in all, and the rest must
    // hold the same cells as the page.
    EXPECT_EQ(resultsCsv(resultsPageBody(download).substr(std::string("\r\n\r\n\xEF\xBB\xBF").size())), cells);
    ASSERT_EQ(cells.size(), std::size(starts) + 1);
    for (std::size_t line = 1; line < cells.size(); ++line) {
        const std::vector<std::string>& fields = cells[line];
        ASSERT_EQ(fields.size(), 9u) << line;
        // The first character decides whether a spreadsheet takes a cell as a formula, so that is
        // the one looked at, in all nine fields of each line.
        for (const std::string& field : fields)
            EXPECT_TRUE(field.empty() || std::string("=+-@\t\r").find(field[0]) == std::string::npos) << field;
        EXPECT_EQ(fields[3], "Rivers & lakes");
    }
    for (const auto& row : starts) {
        const std::string user = row.user;
        const bool formula = std::string("=+-@").find(user[0]) != std::string::npos;
        // The apostrophe is part of the cell, so the user =u is found as '=u and the first name
        // reads '=SUM(1,2). The users tab and cr have harmless names and get none.
        const std::vector<std::string> fields = resultsRow(cells, formula ? "'" + user : user);
        ASSERT_EQ(fields.size(), 9u) << user;
        EXPECT_EQ(fields[1], formula ? "'" + user.substr(0, 1) + "SUM(1,2)" : "SUM(1,2)");
    }
    for (const auto& list : resultsTable(page(admin, "ovlisthtml.php"), "ovList")) {
        if (list[0] != "User name") {
            EXPECT_EQ(list[3], "Rivers & lakes") << list[0];
        }
    }
    // The posted name is looked for in the files as well, so a later list cannot bring it back
    // from there.
    for (const std::string& stored : storedResults())
        EXPECT_EQ(filebytes::read(stored).value_or("").find("HYPERLINK"), std::string::npos) << stored;
}

TEST_F(ResultsOverHttp, NoResultsThenTenAnonymousOnesAtOnce)
{
    exportResultsTest("<BankPassword>0</BankPassword>");
    // No results yet and no question file: empty pages, without a PHP message.
    std::filesystem::remove(out(exporter.resultsFolderName + "/resultsspec.ovdata.php"));
    // Six pages with neither results nor question names to work on, where a division by a count of
    // zero or a file that is not there would show as a PHP message.
    for (const char* name : resultsListPages)
        page(administrator(), name);
    std::vector<QProcess*> posts;
    for (int number = 0; number < 10; ++number) {
        ResultPost post = result("finished", std::to_string(number), std::to_string(number * 10), "[]", "");
        // start does not wait for the answer, so the ten requests run side by side. Each visitor
        // has a cookie file and so an attempt of its own; with one session they would be taken for
        // the same attempt.
        posts.push_back(candidate("anon" + std::to_string(number)).start("Quizres/ovsave.php", post.fields()));
    }
    for (QProcess* post : posts)
        EXPECT_EQ(Visitor::finish(post).status, 200);
    EXPECT_EQ(storedResults().size(), 10u);
    // Sorted by score with the highest first: row 1 has 9 and row 10 has 0. Ten different scores
    // also show that no result was overwritten by another.
    const ResultsTable list = resultsTable(page(administrator(), "ovlisthtml.php?sort=score"), "ovList");
    ASSERT_EQ(list.size(), 11u);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(list[row][0], "") << "no user name";
        EXPECT_EQ(list[row][7], std::to_string(10 - row));
    }
}

// An incomplete result is replaced by the attempt's later ones; a finished one stays. A new
// attempt keeps a file of its own.
TEST_F(ResultsOverHttp, AnAttemptKeepsItsFinishedResult)
{
    exportResultsTest("<usersLogOn>1</usersLogOn> <usersCanRetakeTests>1</usersCanRetakeTests>");
    // One visitor for all five posts, which makes them one attempt.
    const Visitor ann = candidate("ann", "ann", "tulip");
    const struct {
        const char *status, *score;
        int answer;
    } posts[] = {{"incomplete", "2", 200}, {"incomplete", "4", 200}, {"finished", "6", 200}, {"finished", "9", 403}, {"incomplete", "1", 403}};
    // The 2 is replaced by the 4 and that by the finished 6. From then on the attempt is closed:
    // neither the better 9 nor the incomplete 1 gets in, and both are answered with 403.
    for (const auto& post : posts)
        EXPECT_EQ(ann.request("Quizres/ovsave.php", result(post.status, post.score, "10", "[]", "").fields()).status, post.answer)
            << post.score;
    EXPECT_EQ(storedResults().size(), 1u);
    // The same user with another cookie file logs on anew and so begins a second attempt, which
    // may post although the first is closed.
    const Visitor again = candidate("again", "ann", "tulip");
    EXPECT_EQ(again.request("Quizres/ovsave.php", result("incomplete", "1", "10", "[]", "").fields()).status, 200);
    EXPECT_EQ(storedResults().size(), 2u);

    const Visitor admin = administrator();
    // The second attempt is newer but incomplete, and the list still shows the finished one. With
    // all=1 both are there, compared as a set because their order is not what is tested.
    const ResultsTable latest = resultsTable(page(admin, "ovlisthtml.php"), "ovList");
    ASSERT_EQ(latest.size(), 2u) << "one row for the candidate: the finished attempt";
    EXPECT_EQ(latest[1][7], "6");
    const ResultsTable all = resultsTable(page(admin, "ovlisthtml.php?all=1"), "ovList");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(std::set<std::string>({all[1][7], all[2][7]}), (std::set<std::string>{"6", "1"}));
}

// Requests that break the request's rules: a status and a short reason, never a PHP message, and
// nothing stored. Texts in scripts that the test's code page lacks are kept as they came; bytes
// that are no UTF-8 are refused.
TEST_F(ResultsOverHttp, BadRequestsAreRefusedAndOddBytesKept)
{
    exportResultsTest("<BankPassword>0</BankPassword>");
    const Visitor anyone = candidate("anyone");
    const std::string tooLong = sessions.filePath("toolong").toStdString();
    // One byte more than 1 MiB. The same size without that byte is accepted further down, which
    // fixes the limit from both sides.
    filebytes::write(tooLong, std::string(1024 * 1024 + 1, 'a'));
    const auto without = [](const std::string& name) {
        std::vector<std::string> fields;
        for (const std::string& field : ResultPost().fields())
            if (!field.starts_with(name + "="))
                fields.push_back(field);
        return fields;
    };
    // The extra field comes after the full set. PHP keeps the last of several fields with one
    // name, so the bad value takes the place of the good one and the rest of the request stays
    // right.
    const auto with = [](const std::string& field) {
        std::vector<std::string> fields = ResultPost().fields();
        fields.push_back(field);
        return fields;
    };
    // Each request breaks one rule, and its reason names the field, so a refusal for something
    // else fails. The forms 7,5 and 1e3 are refused as numbers, and 1000000001 lies one above a
    // thousand million. A field written name@path sends the content of that file.
    const struct {
        std::vector<std::string> fields;
        int status;
        const char* reason;
    } requests[] = {
        {without("status"), 400, "status is missing"},
        {without("score"), 400, "score is missing"},
        {without("maxscore"), 400, "maxscore is missing"},
        {without("percent"), 400, "percent is missing"},
        {with("status=done"), 400, "finished or incomplete"},
        {with("score[]=1"), 400, "score must be one text"},
        {with("ufile[x]=1"), 400, "ufile must be one text"},
        {with("score=-1"), 400, "score must be a number"},
        {with("maxscore=1000000001"), 400, "maxscore must be a number"},
        {with("score=7,5"), 400, "score must be a number"},
        {with("score=1e3"), 400, "score must be a number"},
        {with("percent=100.5"), 400, "percentage"},
        {with("qmarks=[{\"page\":0,\"mark\":1}]"), 400, "qmarks"},
        {with("qmarks=[{\"page\":-1,\"mark\":1,\"max\":1}]"), 400, "qmarks"},
        {with("categories={\"name\":\"a\",\"score\":1,\"max\":1}"), 400, "categories"},
        {with("useranswers={"), 400, "useranswers must be JSON"},
        {with("uanswersummary@" + tooLong), 413, "longer than 1 MiB"},
    };
    for (const auto& request : requests) {
        const Response response = anyone.request("Quizres/ovsave.php", request.fields);
        EXPECT_EQ(response.status, request.status) << request.reason;
        EXPECT_NE(response.body.find(request.reason), std::string::npos) << response.body;
        EXPECT_NE(response.body.find("Content-Type: text/plain"), std::string::npos);
        EXPECT_FALSE(holdsPhpMessage(response.body)) << response.body;
    }
    // The request itself is right, but this visitor has not opened the test and so has no attempt
    // to post for. Without any fields the same address is opened with a plain GET, which gets 405.
    EXPECT_EQ(visitor("stranger").request("Quizres/ovsave.php", ResultPost().fields()).status, 403) << "not started";
    const Response opened = visitor("stranger").request("Quizres/ovsave.php");
    EXPECT_EQ(opened.status, 405);
    EXPECT_NE(opened.body.find(job.messageText(1043)), std::string::npos);
    EXPECT_EQ(storedResults().size(), 0u);

    // Bytes that are no UTF-8 (windows-1252's, as a page of that set would send them).
    const std::string notUtf8 = sessions.filePath("notutf8").toStdString();
    // The byte E9 begins a longer sequence in UTF-8, and here the text ends right after it.
    filebytes::write(notUtf8, "Caf\xe9");
    std::vector<std::string> refused = ResultPost().fields();
    refused.back() = "uanswersummary@" + notUtf8;
    const Response bytes = candidate("bytes").request("Quizres/ovsave.php", refused);
    EXPECT_EQ(bytes.status, 400);
    EXPECT_NE(bytes.body.find("must be UTF-8 text"), std::string::npos) << bytes.body;
    EXPECT_EQ(storedResults().size(), 0u);

    // A megabyte of answers, and texts in scripts that windows-1252 lacks, in texts and in JSON.
    const std::string megabyte = sessions.filePath("megabyte").toStdString(), odd = sessions.filePath("odd").toStdString(),
                      oddJson = sessions.filePath("oddjson").toStdString();
    filebytes::write(megabyte, std::string(1024 * 1024, 'a'));
    filebytes::write(odd, "\xce\xa9 \xe5\xb1\xb1 | x");
    filebytes::write(oddJson, "[{\"name\":\"Caf\xc3\xa9 \xd0\x96\",\"score\":1,\"max\":2}]");
    ResultPost post;
    post.qmarks = R"([{"page":0,"mark":1,"max":2}])";
    // The fields are replaced by position: the last one is uanswersummary and the one at index 6
    // is categories. Another order in ResultPost::fields() would change which texts are sent here,
    // and the test above relies on the last one too.
    std::vector<std::string> fields = post.fields();
    fields.back() = "uanswersummary@" + odd;
    fields.push_back("udetailssummary@" + megabyte);
    fields[6] = "categories@" + oddJson;
    EXPECT_EQ(candidate("odd").request("Quizres/ovsave.php", fields).status, 200);
    ASSERT_EQ(storedResults().size(), 1u);
    EXPECT_NE(page(administrator(), "ovlistquestions.php?answers=1").find("<td>\xce\xa9 \xe5\xb1\xb1</td>"), std::string::npos);
}

// Files cut short, changed by hand or of no result at all are left out of every page.
TEST_F(ResultsOverHttp, BrokenResultFilesAreLeftOut)
{
    exportResultsTest("<usersLogOn>1</usersLogOn>");
    for (const auto& [user, password] : {std::pair{"ann", "tulip"}, {"bob", "daisy"}, {"carl", "rose"}})
        EXPECT_EQ(candidate(user, user, password).request("Quizres/ovsave.php", ResultPost().fields()).status, 200);
    std::vector<std::string> files = storedResults();
    ASSERT_EQ(files.size(), 3u);
    // The files are sorted so that each run damages the same users' results; the names are made
    // from the user names and not from the order of posting.
    std::sort(files.begin(), files.end());
    const std::string cut = files[0], changed = files[1];
    const std::string text = filebytes::read(cut).value_or("");
    // Half of the text still has a good beginning, so the file has to be recognised as cut short
    // from what is not there any more.
    filebytes::write(cut, text.substr(0, text.size() / 2));
    // This file keeps its form, and one digit differs. It is left out because its content no
    // longer fits the check value stored with it.
    filebytes::write(changed, replaceAll(filebytes::read(changed).value_or(""), "score\t8", "score\t9"));
    const std::string folder = out(exporter.resultsFolderName) + "/";
    // Two files with names that a result could have: one is empty, the other has the first lines
    // of a result, then bytes that make no sense and a check value that does not fit.
    filebytes::write(folder + "a" + std::string(32, '0') + ".php", "");
    filebytes::write(folder + "a" + std::string(32, '1') + ".php", "<?php exit; ?>\r\nfinished\t1\r\nuser\r\n\x01\x02\r\ncheck\t0\r\n");

    const Visitor admin = administrator();
    for (const char* name : resultsListPages)
        page(admin, name);
    // The heading and the one untouched result are left of five files. The summary's row for all
    // candidates, the fourth, counts the same one.
    EXPECT_EQ(resultsTable(page(admin, "ovlisthtml.php?all=1"), "ovList").size(), 2u);
    EXPECT_EQ(resultsTable(page(admin, "ovresults.php"), "ovSummary")[3][1], "1");
    const std::string id = std::filesystem::path(changed).stem().string();
    // Asked for by its id, the changed result is answered as if there were no such file, so its
    // content cannot be reached past the lists either.
    const Response review = admin.request("Quizres/ovreview.php?r=" + id);
    EXPECT_EQ(review.status, 404);
    EXPECT_NE(review.body.find("The results file cannot be found."), std::string::npos);
    EXPECT_FALSE(holdsPhpMessage(review.body));
}

// The administrator who logged on for a results folder sees the results the test classified into
// it and no others; the administrator of all groups sees them all.
TEST_F(ResultsOverHttp, AGroupsAdministratorSeesItsOwnResultsAlone)
{
    exportResultsTest("<BankPassword>0</BankPassword><classifyResults>classification = percentage >= 50 ? 'Pass' : 'Retry';</classifyResults>"
                      "<grppswrds>Pass\tPassKey\r\nRetry\tRetryKey</grppswrds>");
    ResultPost passed, retry;
    // No page script runs here to work the classification out, so the posts carry it as the
    // control page would send it. The different river and score show which of the two results a
    // list has.
    passed.classification = "Pass";
    retry.classification = "Retry";
    retry.uanswersummary = "Rhine\tNo | ";
    retry.score = "2";
    retry.percent = "20";
    ASSERT_EQ(candidate("first").request("Quizres/ovsave.php", passed.fields()).status, 200);
    ASSERT_EQ(candidate("second").request("Quizres/ovsave.php", retry.fields()).status, 200);

    const Visitor group = visitor("group");
    // This log-on names the results folder along with that folder's own password. The session it
    // opens is then held to that folder's results.
    ASSERT_EQ(group.request("Quizres/ovadmin.php", {"password=PassKey", "group=Pass"}).status, 303);
    const std::string list = page(group, "ovlistquestions.php?answers=1");
    EXPECT_NE(list.find("Danube"), std::string::npos);
    EXPECT_EQ(list.find("Rhine"), std::string::npos);
    // Each list's heading row, then its results.
    const ResultsTable groupList = resultsTable(page(group, "ovlisthtml.php?all=1"), "ovList");
    ASSERT_EQ(groupList.size(), 2u);
    EXPECT_EQ(groupList[1][7], "8");
    EXPECT_EQ(resultsTable(page(administrator(), "ovlisthtml.php?all=1"), "ovList").size(), 3u);
    // The stored file tells which folder its result belongs to. The group's administrator may
    // review the one of Pass and is refused the other even when asking for it by its id, which no
    // list has shown.
    for (const std::string& path : storedResults()) {
        const std::string id = std::filesystem::path(path).stem().string();
        const bool passes = filebytes::read(path).value_or("").find("classification\tPass") != std::string::npos;
        EXPECT_EQ(group.request("Quizres/ovreview.php?r=" + id).status, passes ? 200 : 403) << id;
    }
}

// The results pages are the administrator's; a candidate sees only the review of their own
// attempt; the files of the results folder give nothing to a plain request.
TEST_F(ResultsOverHttp, OnlyTheAdministratorSeesResults)
{
    exportResultsTest("<usersLogOn>1</usersLogOn>");
    const Visitor ann = candidate("ann", "ann", "tulip"), bob = candidate("bob", "bob", "daisy");
    ASSERT_EQ(ann.request("Quizres/ovsave.php", ResultPost().fields()).status, 200);
    ASSERT_EQ(bob.request("Quizres/ovsave.php", ResultPost().fields()).status, 200);
    std::vector<std::string> ids;
    for (const std::string& path : storedResults())
        ids.push_back(std::filesystem::path(path).stem().string());
    std::sort(ids.begin(), ids.end());

    // Ann has logged on and has a result of her own, so she shows that a started test alone opens
    // none of the lists. The body is searched too, as a refusal with status 403 could still carry
    // the answers.
    for (const Visitor& someone : {visitor("stranger"), ann}) {
        for (const char* name : resultsListPages) {
            const Response response = someone.request(std::string("Quizres/") + name);
            EXPECT_EQ(response.status, 403) << name;
            EXPECT_EQ(response.body.find("Danube"), std::string::npos) << name;
        }
    }
    for (const std::string& id : ids) {
        // A user's results start with u and the SHA-256 of the user name in hexadecimal, so the
        // test can work out which id is ann's without opening the file.
        const bool anns = id.starts_with("u" + QCryptographicHash::hash("ann", QCryptographicHash::Sha256).toHex().toStdString());
        const Response review = ann.request("Quizres/ovreview.php?r=" + id);
        EXPECT_EQ(review.status, anns ? 200 : 403) << id;
        // The frames of the review come with the permitted answer only, so a page sent along with
        // a refusal would be noticed.
        EXPECT_EQ(review.body.find("<frameset") != std::string::npos, anns) << id;
        EXPECT_EQ(visitor("stranger").request("Quizres/ovreview.php?r=" + id).status, 403);
        EXPECT_EQ(administrator().request("Quizres/ovreview.php?r=" + id).status, 200);
    }
    // The two results, the question file and the folder itself, whose listing would give the names
    // away. They are asked for by their addresses, past the pages that check who is asking.
    for (const std::string& name : {ids[0] + ".php", ids[1] + ".php", std::string("resultsspec.ovdata.php"), std::string("")}) {
        const std::string body = resultsPageBody(visitor("plain").request("Quizres/" + exporter.resultsFolderName + "/" + name));
        // An answer, a status, a question's name and a user name: one word for each kind of
        // content that the files hold. The header is cut off first, so only what the body gives
        // counts.
        for (const char* secret : {"Danube", "finished", "Longest", "ann"})
            EXPECT_EQ(body.find(secret), std::string::npos) << secret << " from " << name;
    }
}

} // namespace
