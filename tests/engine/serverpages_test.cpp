// The pages of a web test with server scripts as the engine writes them: each page's placeholders
// in their order, the pages and data files each job gets, the list of users from its sources, no
// password in clear anywhere, and PHP that stays valid whatever the title and texts hold.
#include "serverpagesfixture.h"

#include "filebytes.h"
#include "serverpassword.h"
#include "userlistfile.h"
#include "userrecords.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

namespace {

using serverpagestest::php;
using serverpagestest::phpVerifies;

// Placeholders of a page, separated by "|".
std::string joined(std::initializer_list<const char*> placeholders)
{
    std::string block;
    // The separator goes in front of each placeholder but the first: "a" and "b" give "a|b".
    for (const char* placeholder : placeholders)
        block += (block.empty() ? "" : "|") + std::string(placeholder);
    return block;
}

std::size_t lineCount(const std::string& text)
{
    // Counts line feeds, so a last line without one is not counted: "a\r\nb" gives 1. The lists
    // counted here end each line with CR LF.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The tests replace the pages' blocks with bare placeholders or set a few settings, export, and
// compare the files written with the texts expected.
class ServerPages : public serverpagestest::ServerPagesFixture {
protected:
    // Message 1016 becomes "t1016" and so on, so an expected page shows by number which message
    // went where. A test that needs another text changes it before its export.
    ServerPages()
    {
        // Short texts show where each goes.
        for (int number = 1000; number < 1200; ++number)
            texts[number] = "t" + std::to_string(number);
    }
};

TEST_F(ServerPages, EachPageGetsItsPlaceholdersInOrder)
{
    // A value that brings in a later placeholder gets it filled; an earlier one stays.
    texts[1009] = "[ovM viewresults ovM]";
    // Text 1015 fills maxmessage in ovstart.php. The action inside it is still to come and becomes
    // 2, but bankpassword has had its turn, so the page holds "2 [ovM bankpassword ovM]". Text
    // 1009 works likewise in QuizAdmin.htm, where it fills password and its viewresults then
    // becomes t1010; ovedit.php fills no viewresults, so there it stays.
    texts[1015] = "[ovM action ovM] [ovM bankpassword ovM]";
    // Each pair of tags holds the whole text of one page, here cut down to its placeholders with a
    // bar between. A value that is missing, extra or in the wrong place thus shows when the file
    // is compared. $totalUsers is a PHP variable among them, and it leaves the export as $ov0p.
    const std::string blocks =
        "<ovMAdminOnly>"
        + joined({"[ovM password ovM]", "[ovM viewresults ovM]", "[ovM title ovM]", "[ovM resultsLogOn ovM]",
                  "[ovM webFolder ovM]"})
        + "</ovMAdminOnly><ovMLogOn1>[ovM title ovM]</ovMLogOn1><ovMLogOn2>"
        + joined({"[ovM username ovM]", "[ovM cpmessages9 ovM]", "[ovM cpmessages6 ovM]"}) + "</ovMLogOn2><ovMStartPHP>"
        + joined({"[ovM bankpassword ovM]", "[ovM maxmessage ovM]", "[ovM passwordmessage ovM]",
                  "[ovM userscanrestart ovM]", "[ovM userscanretake ovM]", "[ovM nouserlistmessage ovM]",
                  "[ovM maxusersmessage ovM]", "[ovM usernamewrong ovM]", "[ovM passwordwrong ovM]", "[ovM action ovM]",
                  "[ovM ressaved ovM]"})
        + "</ovMStartPHP><ovMovAdmin>"
        + joined({"[ovM type ovM]", "[ovM resultspassword ovM]", "[ovM gpw ovM]", "[ovM classified ovM]",
                  "[ovM selFolder ovM]", "[ovM all ovM]", "[ovM passwrdMsg ovM]", "[ovM title ovM]",
                  "[ovM noSumMsg ovM]", "[ovM colours ovM]", "[ovM buttonarray ovM]", "$totalUsers"})
        + "</ovMovAdmin><ovMLog>" + joined({"[ovM action ovM]", "[ovM title ovM]", "[ovM ra ovM]", "[ovM colours ovM]"})
        + "</ovMLog><ovMEdit>"
        + joined({"[ovM colours ovM]", "[ovM title ovM]", "[ovM Username ovM]", "[ovM Password ovM]",
                  "[ovM FirstName ovM]", "[ovM LastName ovM]", "[ovM AddaUser ovM]", "[ovM EditUsers ovM]",
                  "[ovM Advice1 ovM]", "[ovM Advice2 ovM]", "[ovM nouserlistmessage ovM]"})
        + "</ovMEdit><ovMEditAmend>[ovM notUniqueMsg ovM]|[ovM id ovM]</ovMEditAmend>"
          "<ovMEditAdd>[ovM notUniqueMsg ovM]</ovMEditAdd>";
    // A password of 0 comes out differently by page: ovstart.php keeps the 0, while ovadmin.php
    // gets an empty text between its first two bars. The log-on of users makes the action 2
    // although there is no bank password.
    exportServerTest("<BankPassword>0</BankPassword> <ResultsPassword>0</ResultsPassword> <usersLogOn>1</usersLogOn>"
                     " <usersCanRestart>1</usersCanRestart> <usersCanRetakeTests>0</usersCanRetakeTests>"
                     " <phpResults>1</phpResults> <classifyResults>Class</classifyResults>"
                     " <phpColours>\"101010\", \"202020\"</phpColours>",
                     blocks);
    const std::string title = "Rivers &amp; lakes";
    // The row comes with its tabs and line end because it replaces the placeholder as a whole;
    // when users do not log on, an empty text takes its place.
    const std::string userNameRow =
        "\t\t\t\t\t\t\t\t<tr><td width=\"100\" align=\"right\"><font size=\"-1\" face=\"Verdana,Arial,Helvetica,sans-serif\" "
        "color=\"#756928\">t1011 </font></td> <td width=\"200\" align=\"left\"><input type=\"text\" name=\"username\" "
        "size=\"30\"></td></tr>\r\n";
    const std::string colours = "\"101010\", \"202020\"";
    // QuizAdmin.htm lies one folder above the other pages, hence its folder() path and the
    // Quizres/ that fills its webFolder. Its empty field is resultsLogOn.
    const struct {
        std::string file, expected;
    } pages[] = {
        {folder() + "QuizAdmin.htm", "t1010|t1010|" + title + " t1024||Quizres/"},
        {out("frameA.txt"), exporter.framePageHead},
        {out("frameB.txt"), exporter.framePageFrameset},
        {out("frame1.txt"), title},
        {out("frame2.txt"), userNameRow + "|t1002|[ovM viewresults ovM]"},
        {out("ovstart.php"), "0|2 [ovM bankpassword ovM]|t1016|1|0|t1017|t1018 t1019.|t1020|t1021|2|1"},
        {out("ovadmin.php"), "0RL||" + exporter.randomUserlistName + "|1|t1022:|t1023|t1016|" + title + ": t1024|"
                                 + exporter.serverLogo + "<br><br>" + exporter.serverLogoText + "|" + colours
                                 + "|\"t1025\", \"t1026\", \"t1027\", \"t1028\", \"t1029\", \"t1030\", \"t1031\"|$ov0p"},
        {out("ovlog.php"), "2|" + title + ": t1084|\"t1085\", \"t1044\", \"t1045\", \"t1046\"|" + colours},
        {out("ovedit.php"), colours + "|" + title + ": t1086|t1044|[ovM viewresults ovM]|t1045|t1046|t1087|t1088|t1089|t1090|t1091"},
        {out("oveditamend.php"), "t1092|" + exporter.testId},
        {out("oveditadd.php"), "t1092"},
    };
    for (const auto& page : pages)
        EXPECT_EQ(file(page.file), page.expected) << page.file;
    // The frame page is cut in front of its closing head tag: the part before goes to frameA.txt,
    // the rest to frameB.txt, and no frame.htm is written.
    EXPECT_TRUE(exporter.framePageFrameset.starts_with("\t</head>"));
    EXPECT_FALSE(exists("frame.htm"));
}

// The results pages with and without log-ons: each page's placeholders in their order, the colour
// breaks, the review page's log-on lines and the marks list's columns and inserted script (whose
// size, alert and warning are filled after it is in, for its place in a PHP string).
TEST_F(ServerPages, ResultsPagesGetTheirPlaceholdersInOrder)
{
    // The apostrophe shows both layers of escaping in ovlistmarks.php. The script's string needs
    // it's as it\'s, and the PHP string around the script doubles the backslash, so the file holds
    // it\\'s.
    texts[1006] = "it's";
    // The ovMShowTestScript block makes no page of its own. It replaces showtest in the marks
    // list, so that page's expected text has the script's four values, width, height, alert and
    // warning, before its own last xsize.
    const std::string blocks =
        "<ovMSaveResults>[ovM bodyTag ovM]|[ovM testname ovM]</ovMSaveResults><ovMReview>"
        + joined({"[ovM resFileNotFound ovM]", "[ovM title ovM]", "[ovM frameset ovM]", "[ovM lg ovM]"}) + "</ovMReview><ovMovResults>"
        + joined({"[ovM logon ovM]", "[ovM Logo ovM]", "[ovM LogoText ovM]", "[ovM responsearray ovM]",
                  "[ovM summaryarray ovM]", "[ovM colours ovM]", "[ovM colbreakarray ovM]"})
        + "</ovMovResults><ovMovlistcsv>[ovM namelist ovM]|[ovM copyexplain ovM]|[ovM title ovM]</ovMovlistcsv><ovMovlisthtml>"
        + joined({"[ovM title ovM]", "[ovM namelist ovM]", "[ovM colours ovM]", "[ovM cp1 ovM]", "[ovM cp2 ovM]", "[ovM cp3 ovM]",
                  "[ovM cp4 ovM]", "[ovM cp5 ovM]", "[ovM cp6 ovM]"})
        + "</ovMovlisthtml><ovMovMarks>"
        + joined({"[ovM title ovM]", "[ovM colArray ovM]", "[ovM colours ovM]", "[ovM colbreakarray ovM]", "[ovM showtest ovM]",
                  "[ovM xsize ovM]"})
        + "</ovMovMarks><ovMShowTestScript>"
        + joined({"[ovM xsize ovM]", "[ovM ysize ovM]", "[ovM alert ovM]", "[ovM limitationwarning ovM]"})
        + "</ovMShowTestScript><ovAnMarks>"
        + joined({"[ovM title ovM]", "[ovM sumHead ovM]", "[ovM colours ovM]", "[ovM colbreakarray ovM]"})
        + "</ovAnMarks><ovMovQuesAnalyse>"
        + joined({"[ovM title ovM]", "[ovM colours ovM]", "[ovM drgunmvd ovM]", "[ovM ra ovM]", "[ovM cp1 ovM]", "[ovM cp2 ovM]",
                  "[ovM cp3 ovM]", "[ovM cp4 ovM]", "[ovM cp5 ovM]", "[ovM cp6 ovM]"})
        + "</ovMovQuesAnalyse>";
    const std::string title = "Rivers &amp; lakes";
    // Neither job sets phpColours, so both get these default colours.
    const std::string colours = "\"f5f5e5\", \"e9f4ed\", \"ee4444\", \"eeee44\", \"44ee44\"";
    // Each value closes the PHP string, calls ovScriptValue and opens the string again, so the
    // names are put in when the page runs and not at export.
    const std::string logOnLines = "var logon = 1;\r\n"
                                   "\t\t\t\tvar firstname = \" . ovScriptValue($firstname) . \";\r\n"
                                   "\t\t\t\tvar secondname = \" . ovScriptValue($secondname) . \";\r\n"
                                   "\t\t\t\tvar username = \" . ovScriptValue($username) . \";\r\n";
    // The first job leaves the colour breaks and page colour to their defaults, 40, 70 and ffffff.
    // The second gives its own, and its clRed has to arrive as ff0000.
    const struct {
        const char* settings;
        bool logOn;
        const char *breaks, *colour;
    } jobs[] = {
        {"<usersLogOn>1</usersLogOn> <colourBreaks></colourBreaks>", true, "40, 70", "ffffff"},
        {"<usersLogOn>0</usersLogOn> <colourBreaks>10, 20</colourBreaks> <BlankPageColour>clRed</BlankPageColour>", false,
         "10, 20", "ff0000"},
    };
    for (const auto& settings : jobs) {
        exportServerTest(std::string("<phpResults>1</phpResults> ") + settings.settings, blocks);
        const std::string width = std::to_string(exporter.pageWidth), height = std::to_string(exporter.pageHeight);
        // With a log-on the marks list starts with three more columns, t1044 to t1046, for the
        // user. Both forms end with an empty heading.
        const std::string columns = settings.logOn
            ? "\"t1044\", \"t1045\", \"t1046\", \"t1060\", \"t1061\", \"t1062\", \"t1063\", \"t1064\", \"t1065\", \"\""
            : "\"t1060\", \"t1061\", \"t1062\", \"t1063\", \"t1064\", \"t1065\", \"\"";
        // Unlike the marks list's columns, these names are the same with and without a log-on.
        const std::string nameList = "\"t1044\", \"t1045\", \"t1046\", \"t1047\", \"t1048\", \"t1049\", \"t1050\", \"t1051\", \"t1052\"";
        // The title in ovlistcsv.php stays a placeholder, as that page is given just its name list
        // and explanation. In ovreview.php the frameset stands inside a PHP string, so its double
        // quotes are expected with backslashes.
        const struct {
            const char* file;
            std::string expected;
        } pages[] = {
            {"ovsave.php", "bgcolor=\\\"#" + std::string(settings.colour) + "\\\"|" + title},
            {"ovreview.php", "The results file cannot be found.|" + title + "|"
                                 + replaceAll(exporter.framePageFrameset, "\"", "\\\"") + "|" + (settings.logOn ? logOnLines : "")},
            {"ovresults.php", std::string(settings.logOn ? "1" : "0") + "|" + exporter.serverLogo + "|" + exporter.serverLogoText
                                  + "|\"t1032\", \"t1033\", \"t1034\", \"t1035\", \"t1036\", \"t1037\", \"t1038\", \"t1039\", "
                                    "\"t1040\", \"t1041\"|\"t1042\"|"
                                  + colours + "|" + settings.breaks},
            {"ovlistcsv.php", nameList + "|t1053|[ovM title ovM]"},
            {"ovlisthtml.php", title + "|" + nameList + "|" + colours + "|t1054|t1055|t1056|t1057|t1058|t1059"},
            {"ovlistmarks.php", title + "|" + columns + "|" + colours + "|" + settings.breaks + "|" + width + "|" + height
                                    + "|it\\\\'s|t1004\\\\rt1005|" + width},
            {"ovanalysemarks.php", title + "|\"t1066\", \"t1067\", \"t1068\", \"t1069\", \"t1070\", \"t1071\", \"t1072\"|" + colours
                                       + "|" + settings.breaks},
            {"ovlistquestions.php", title + "|" + colours
                                        + "|t1073|\"t1037\", \"t1034\", \"t1035\", \"t1074\", \"t1075\", \"t1076\", \"t1077\", "
                                          "\"t1078\"|t1079|t1080|t1037|t1081|t1082|t1083"},
        };
        for (const auto& page : pages)
            EXPECT_EQ(file(out(page.file)), page.expected) << page.file << " " << settings.settings;
    }
    // The frameset must hold a double quote, or the escaping expected in ovreview.php would have
    // had nothing to act on.
    EXPECT_TRUE(exporter.framePageFrameset.find('"') != std::string::npos);

    // The two jobs before wrote all these pages, so their absence also shows that an export leaves
    // no results page of an earlier one behind.
    exportServerTest("<phpResults>0</phpResults> <usersLogOn>1</usersLogOn>");
    for (const char* page : {"ovsave.php", "ovreview.php", "ovresults.php", "ovlistcsv.php", "ovlisthtml.php", "ovlistmarks.php",
                             "ovanalysemarks.php", "ovlistquestions.php"})
        EXPECT_FALSE(exists(page)) << page;
}

TEST_F(ServerPages, SettingsChooseTheActionTypeAndMessages)
{
    // The action is 0 without a password, 1 with the bank's and 2 when users log on, which goes
    // before the bank's password. The type starts as 0 and gains R for stored results and then L
    // for the log-on, so both give 0RL. Text 1019 joins the message when users may carry on.
    const struct {
        const char* settings;
        const char* action;
        const char* type;
        const char* maxUsersMessage;
    } jobs[] = {
        {"<BankPassword>0</BankPassword>", "0", "0", "t1018."},
        {"<BankPassword>Secret</BankPassword>", "1", "0", "t1018."},
        {"<BankPassword>Secret</BankPassword> <usersLogOn>1</usersLogOn> <phpResults>1</phpResults>", "2", "0RL", "t1018."},
        {"<BankPassword>0</BankPassword> <usersLogOn>1</usersLogOn> <usersCanRestart>1</usersCanRestart>", "2", "0L",
         "t1018 t1019."},
        {"<BankPassword>0</BankPassword> <phpResults>1</phpResults>", "0", "0R", "t1018."},
    };
    for (const auto& settings : jobs) {
        exportServerTest(settings.settings, "<ovMStartPHP>[ovM action ovM]|[ovM maxusersmessage ovM]</ovMStartPHP>"
                                            "<ovMovAdmin>[ovM type ovM]</ovMovAdmin><ovMLog>[ovM action ovM]</ovMLog>");
        EXPECT_EQ(file(out("ovstart.php")), std::string(settings.action) + "|" + settings.maxUsersMessage) << settings.settings;
        // The log page gets the same action as the start page, whichever setting decided it.
        EXPECT_EQ(file(out("ovlog.php")), settings.action) << settings.settings;
        EXPECT_EQ(file(out("ovadmin.php")), settings.type) << settings.settings;
    }
}

TEST_F(ServerPages, SurveysAndDefaultColours)
{
    exportServerTest("<usersLogOn>1</usersLogOn>", "<ovMovAdmin>[ovM type ovM]|[ovM colours ovM]</ovMovAdmin>");
    EXPECT_EQ(file(out("ovadmin.php")), "0L|\"f5f5e5\", \"e9f4ed\", \"ee4444\", \"eeee44\", \"44ee44\"");
    exporter.surveyMode = true; // as a survey's preparation leaves it
    // Writes the pages again with nothing but the mode changed, so the S behind 0L can come from
    // the mode alone, and the colours must stay as they were.
    exporter.writeTestPages("T", startPage, "", job);
    EXPECT_EQ(file(out("ovadmin.php")), "0LS|\"f5f5e5\", \"e9f4ed\", \"ee4444\", \"eeee44\", \"44ee44\"");
}

TEST_F(ServerPages, FilesFollowTheUsersAndGroupSettings)
{
    const char* editingPages[] = {"ovedit.php", "oveditamend.php", "oveditadd.php"};
    // The brackets around the placeholder tell an empty user name row, which gives [], from a
    // block that was not written at all.
    exportServerTest("<usersLogOn>0</usersLogOn> <classifyResults>Class</classifyResults>",
                     "<ovMLogOn2>[[ovM username ovM]]</ovMLogOn2>");
    EXPECT_EQ(file(out("frame2.txt")), "[]");
    EXPECT_FALSE(exists(userListName()));
    for (const char* page : editingPages)
        EXPECT_FALSE(exists(page)) << page;
    EXPECT_FALSE(exists(groupFileName())) << "no group passwords given";
    for (const char* page : {"ovstart.php", "ovadmin.php", "ovlog.php", "frame1.txt", "frameA.txt", "frameB.txt"})
        EXPECT_TRUE(exists(page)) << page;
    // The results folder keeps plain requests out on servers that read .htaccess, and lists nothing.
    EXPECT_TRUE(exists(exporter.resultsFolderName + "/.htaccess"));
    // The page ends before any output, so asking a PHP server for the folder shows an empty page
    // and not the names of the results.
    EXPECT_EQ(file(out(exporter.resultsFolderName + "/index.php")), "<?php exit; ?>\r\n");

    // The source 0 stands for no users yet: the list is written with its header alone, and the
    // editing pages come with it so that users can be added.
    userListSource = "0";
    exportServerTest("<usersLogOn>1</usersLogOn> <grppswrds>A\tpw</grppswrds>");
    // The first line stops PHP before the data, so a request for the list through the server gives
    // none of it. Code that reads the file has to pass over that line; the groups' file starts
    // with the same one.
    EXPECT_EQ(file(out(userListName())), "<?php exit; ?>\r\n" + std::string(userlistfile::header) + "\r\n");
    for (const char* page : editingPages)
        EXPECT_TRUE(exists(page)) << page;
    EXPECT_FALSE(exists(groupFileName())) << "results not classified";

    // Blue has no password. Its line stays, with an empty field after the TAB, while Red's
    // password is replaced by its hash.
    exportServerTest("<classifyResults>Class</classifyResults> <grppswrds>Red\tRose\r\nBlue\r\n</grppswrds>");
    const std::string groups = file(out(groupFileName()));
    // The match points into groups and does not copy it, so groups has to be a named string that
    // outlives parts.
    const std::smatch parts = [&groups] {
        std::smatch match;
        std::regex_match(groups, match, std::regex("<\\?php exit; \\?>\r\nRed\t(\\$2y\\$10\\$[./A-Za-z0-9]{53})\r\nBlue\t\r\n"));
        return match;
    }();
    // Two parts are the whole match and the one hash. A file that does not match gives none, and
    // the test stops before it reads parts[1].
    ASSERT_EQ(parts.size(), 2u) << groups;
    // The group's password was given as Rose: it is hashed in small letters, so the small form is
    // the one that verifies.
    EXPECT_TRUE(phpVerifies("rose", parts[1].str()));
}

// The list of users from each of its sources: the test list's records (at most 5000), the header
// alone, or a file whose quotes go and whose commas become TABs unless it has a TAB.
TEST(UserListFile, TextFromEachSource)
{
    QTemporaryDir dir;
    const std::string csv = dir.filePath("users.csv").toStdString(), tabs = dir.filePath("users.txt").toStdString();
    // Both kinds of quote go, and the comma inside "Ann, Jr" splits the field like any other, so
    // ann's line gets five fields. The TAB file has the same name but keeps its comma, because one
    // TAB is enough to leave commas alone.
    filebytes::write(csv, "\"ann\",\"pw1\",\"Ann, Jr\",'Lee'\r\nbob,pw2,Bob,Day\r\n");
    filebytes::write(tabs, "ann\tpw1\t\"Ann, Jr\"\tLee\r\n");
    const std::string internal = userrecords::write({{"ann", "pw1", "Ann", "Lee"}, {"bob", "", "", "Day"}}) + "\r\n";
    // A file that cannot be read gives an empty text, without even the header that the source 0
    // gives.
    const struct {
        std::string source, expected;
    } cases[] = {
        {"internal", "ann\tpw1\tAnn\tLee\r\nbob\t\t\tDay\r\n"},
        {"0", "username\tpassword\tfirst name\tfamily name\r\n"},
        {csv, "ann\tpw1\tAnn\t Jr\tLee\r\nbob\tpw2\tBob\tDay\r\n"},
        {tabs, "ann\tpw1\tAnn, Jr\tLee\r\n"},
        {dir.filePath("missing.csv").toStdString(), ""},
    };
    for (const auto& list : cases)
        EXPECT_EQ(userlistfile::text(list.source, internal), list.expected) << list.source;
    // A record with a quote in a field loses it like a file's.
    EXPECT_EQ(userlistfile::text("internal", userrecords::write({{"o'neil", "", "", ""}})), "oneil\t\t\t\r\n");

    // One user more than the limit, so the last is dropped. None has a password, and empty ones
    // are not hashed, which spares the second check thousands of slow hashes.
    std::vector<userrecords::User> many(5001, userrecords::User{"u", "", "F", "S"});
    const std::string list = userlistfile::text("internal", userrecords::write(many));
    EXPECT_EQ(lineCount(list), 5000u);
    // Ten thousand lines go in here, past the limit that text() applies, so the hashing step must
    // apply it again for itself.
    EXPECT_EQ(lineCount(userlistfile::withHashedPasswords(list + list)), 5000u) << "at most 5000 users from any source";
}

TEST(UserListFile, PasswordsAreHashedAndOddLinesLeftOut)
{
    // The header and the first user differ in their line ends, LF and CR LF, and all leave as CR
    // LF. The header's Password is no password and is not hashed; bob's empty one stays empty; the
    // line with a control character goes; carl's, with a name alone, stays.
    const std::string hashed = userlistfile::withHashedPasswords(
        "UserName\tPassword\tfirst\tfamily\nann\t\"Sea  Shell\"\tAnn\tLee\r\nbob\t\tBob\tDay\r\nbad\x01line\tpw\r\ncarl\r\n");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(hashed, parts,
                                 std::regex("UserName\tPassword\tfirst\tfamily\r\nann\t(\\$2y\\$08\\$[./A-Za-z0-9]{53})\tAnn\tLee\r\n"
                                            "bob\t\tBob\tDay\r\ncarl\r\n")))
        << hashed;
    // Compared as the exam program compares: quotes gone, blanks collapsed, small letters.
    EXPECT_TRUE(phpVerifies("sea shell", parts[1].str()));
    // The hash is of the reduced text, so a password as typed does not verify until it has gone
    // through the same reduction.
    EXPECT_FALSE(phpVerifies("Sea  Shell", parts[1].str()));
}

// Broken user list files of any size give a list (perhaps empty) and never a crash.
TEST(UserListFile, BrokenFilesGiveAListOrNone)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("users.csv").toStdString();
    // The password field is left empty, so the time goes into reading the lines and not into
    // hashing.
    std::string good;
    for (int user = 0; user < 20; ++user)
        good += "user" + std::to_string(user) + ",,First,Family\r\n";
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(73);
    std::string binary(10 * 1024 * 1024, '\0');
    for (char& byte : binary)
        byte = static_cast<char>(random());
    std::string mutated = good;
    for (int flip = 0; flip < 40; ++flip)
        mutated[random() % mutated.size()] = static_cast<char>(random());
    // The first text is cut inside a line: 215 + 3 = 218 bytes are the ten lines of user0 to
    // user9, 21 bytes each, and then "user10,," with no line end. The last two hold nothing but
    // separators, quotes and line ends.
    for (const std::string& content : {good.substr(0, good.size() / 2 + 3), binary, mutated, std::string("\t\t\t"),
                                       std::string("\"\"\n,\n\r\r\n")}) {
        filebytes::write(path, content);
        const std::string list = userlistfile::withHashedPasswords(userlistfile::text(path, ""));
        EXPECT_LE(lineCount(list), userlistfile::maxUsers);
        // The length is given because the first character is a NUL, which would otherwise end the
        // set of characters at once and let the check pass on anything.
        EXPECT_EQ(list.find_first_of(std::string("\x00\x01\x1F\x7F", 4)), std::string::npos);
    }
}

// The secrets of a job: the bank's, the results', the users' and the groups' passwords.
TEST_F(ServerPages, NoPasswordInClearAndEveryHashVerifies)
{
    userListSource = "internal";
    // The bank's password has two blanks and quotes, so it also tests the reduction: the hash
    // below must verify "bank vault".
    exportServerTest("<BankPassword>Bank  \"Vault\"</BankPassword> <ResultsPassword>AdminKey</ResultsPassword>"
                     " <usersLogOn>1</usersLogOn> <phpResults>1</phpResults> <classifyResults>Class</classifyResults>"
                     " <grppswrds>Red\tGroupRose</grppswrds> <usrList>"
                     + userrecords::write({{"ann", "UserTulip", "Ann", "Lee"}}) + "</usrList>");
    for (const std::string& path : outputFiles()) {
        // The file and the secrets are both in small letters, so a password is found whatever
        // letter case it was written in.
        const std::string text = lowerAscii(file(path));
        for (const char* secret : {"vault", "adminkey", "grouprose", "usertulip"})
            EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << path;
    }
    // Two costs occur: 08 for the users' passwords, which can be thousands in one list, and 10 for
    // the others.
    const std::regex hash("\\$2y\\$(10|08)\\$[./A-Za-z0-9]{53}");
    // Gives the first hash in the text. Without one, "(none)" goes to the check, which it cannot
    // pass, so a password that was left out fails the test.
    const auto hashIn = [&hash](const std::string& text) {
        std::smatch match;
        return std::regex_search(text, match, hash) ? match.str() : std::string("(none)");
    };
    EXPECT_TRUE(phpVerifies("bank vault", hashIn(file(out("ovstart.php")))));
    EXPECT_TRUE(phpVerifies("adminkey", hashIn(file(out("ovadmin.php")))));
    EXPECT_TRUE(phpVerifies("usertulip", hashIn(file(out(userListName())))));
    EXPECT_TRUE(phpVerifies("grouprose", hashIn(file(out(groupFileName())))));
}

// Every PHP page stays valid PHP whatever the title, the texts, the colours and the logo text hold.
TEST_F(ServerPages, HostileTextsCannotBreakThePhp)
{
    // Each piece can end or change PHP code in its own way: quotes close a string, $x, {$y} and
    // ${z} are filled in inside double quotes, ?> leaves PHP, and the last backslash would escape
    // the quote that closes the string.
    const std::string hostile = "It's \"our\" $x {$y} ${z} ?> <?php \\ '; echo 1; // \r\n end\\";
    for (auto& [number, text] : texts)
        text = hostile;
    userListSource = "0";
    exportServerTest("<BankPassword>\"' ?>$a</BankPassword> <ResultsPassword>'\\</ResultsPassword> <usersLogOn>1</usersLogOn>"
                     " <phpResults>1</phpResults> <classifyResults>x</classifyResults> <grppswrds>a'b\tc'</grppswrds>"
                     " <phpColours>\"a\\\", $b, {$c}\", ?></phpColours> <colourBreaks>'\\ $x ?></colourBreaks> <LogoText>"
                     + hostile + "</LogoText>",
                     "", exporter.toHtmlEntities(hostile));
    int pages = 0;
    for (const std::string& path : outputFiles())
        if (path.ends_with(".php")) {
            ++pages;
            // With -l php checks the syntax without running the page, so pages that need a session
            // or a form can be checked too.
            const ToolRun lint = php({"-l", QString::fromStdString(path)});
            EXPECT_EQ(lint.exitCode, 0) << path << "\n" << lint.output;
        }
    // Keeps the loop from passing because it found few pages or none.
    EXPECT_GE(pages, 8);
    // The values arrive as they are: the PHP between two markers of a page, run, gives them.
    const auto value = [](const std::string& path, const std::string& from, const std::string& to, const std::string& expression) {
        // Cuts the page from the first marker up to the next place of the second, runs that piece
        // and prints the expression. The second marker therefore has to begin a statement that
        // follows the first, or the piece would end in the middle of one. Path and markers come in
        // as arguments, so they need no quoting in the script.
        const std::string script = "$t = file_get_contents($argv[1]); $t = substr($t, strpos($t, $argv[2]));"
                                   " eval(substr($t, 0, strpos($t, $argv[3]))); echo "
            + expression + ";";
        return php({"-r", QString::fromStdString(script), "--", QString::fromStdString(path), QString::fromStdString(from),
                    QString::fromStdString(to)})
            .output;
    };
    const std::string title = exporter.toHtmlEntities(hostile);
    EXPECT_EQ(value(out("ovedit.php"), "const OV_REFUSED", "const OV_SESSION_ENDED", "OV_REFUSED"), hostile);
    // The title and text 1024 are both HTML in this page and arrive as entities, while the refusal
    // above and the button texts below arrive just as they were given.
    EXPECT_EQ(value(out("ovadmin.php"), "$ovTitle =", "$ovLogo", "$ovTitle"), title + ": " + title);
    EXPECT_EQ(value(out("ovadmin.php"), "$ovLogo =", "$ovColours", "$ovLogo"),
              "<img src=\"buttons/owl.gif\" width=\"80\" height=\"72\" border=\"0\" alt=\"\"><br><br>" + hostile);
    // There are seven buttons, from texts 1025 to 1031, and each now holds the same hostile text.
    EXPECT_EQ(value(out("ovadmin.php"), "$ovButtons =", "$ovButtonPages", "implode('|', $ovButtons)"),
              hostile + "|" + hostile + "|" + hostile + "|" + hostile + "|" + hostile + "|" + hostile + "|" + hostile);
    EXPECT_EQ(value(out("ovresults.php"), "$ov25p =", "$ovRowTexts", "$ov25p"), "'\\ $x ?>") << "the colour breaks";
    // The marks list's script, taken out of its PHP string and run, alerts the texts themselves.
    const std::string showTest = value(out("ovlistmarks.php"), "$ovShowTest =", "$ovBack", "$ovShowTest");
    // The 8 is the length of the opening tag, so the piece starts right behind it and ends before
    // the closing one.
    const std::size_t open = showTest.find("<script>") + 8, close = showTest.rfind("</script>");
    ASSERT_LT(open, close) << showTest;
    // Node has no browser window, so the script gets small replacements: alert collects its texts,
    // the screen is one pixel wide and high, and opening a window gives null.
    const ToolRun node = runTool(
        "node", {"-e", QString::fromStdString("const said = []; const screen = {availWidth: 1, availHeight: 1};"
                                              " const alert = text => said.push(text); const window = {open: () => null};"
                                              + showTest.substr(open, close - open)
                                              + " ovShowTest('x'); process.stdout.write(said.join('|'));")});
    // The first alert is the warning, texts 1004 and 1005 with a carriage return between them, and
    // the second is text 1006. Both have passed through the script's string and the PHP string
    // around it, and must come out unchanged.
    EXPECT_EQ(node.output, hostile + "\r" + hostile + "|" + hostile);
}

} // namespace
