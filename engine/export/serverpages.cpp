// The pages of a web test with server scripts: the administrator's page beside the calling page,
// the frame page in pieces for ovstart.php, the log-on pieces, the PHP pages that start the test,
// keep the log-on record and let the administrator see results and edit users, and the data
// files that these pages read (the user list and the group passwords).
//
// Every file that the pages keep is a guarded data file (serverdatafile.h). Passwords are only
// ever written as hashes. Values pasted into the PHP are escaped for the literal that holds them.
// The pages and their files are UTF-8, whatever the test's code page (the pages keep names and
// answers in every script): each text is turned into UTF-8 before it is escaped, since a trail
// byte of a two-byte code page may be the backslash that the escaping doubles.
#include "ovexport.h"

#include "codepage.h"
#include "ovfile.h"
#include "paths.h"
#include "placeholderfill.h"
#include "serverdatafile.h"
#include "serverpassword.h"
#include "tagtext.h"
#include "userlistfile.h"
#include "webescape.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr const char* defaultColours = "\"f5f5e5\", \"e9f4ed\", \"ee4444\", \"eeee44\", \"44ee44\"";

// Language texts of the refusal pages that every PHP page may show.
constexpr int refusedText = 1193;
constexpr int sessionEndedText = 1194;
// The administration of a test without a password for its results pages.
constexpr int closedAdministrationText = 1196;
// The name of the results as comma-separated text, on the link that downloads them.
constexpr int resultsAsTextText = 1027;

std::string serverPagesText(const TestPageJob& job, int number)
{
    return codepage::toUtf8(job.text(number));
}

std::string serverPagesQuotedList(const TestPageJob& job, std::initializer_list<int> numbers)
{
    std::string list;
    for (const int number : numbers)
        list += (list.empty() ? "" : ", ") + webescape::listItem(serverPagesText(job, number));
    return list;
}

// The job's own colours (a list like the default one) as list items, whatever it holds.
std::string serverPagesColours(std::string_view phpColours)
{
    if (phpColours.empty())
        return defaultColours;
    std::string list;
    for (std::size_t start = 0; start <= phpColours.size();) {
        const std::size_t comma = std::min(phpColours.find(',', start), phpColours.size());
        std::string colour = std::string(trimText(phpColours.substr(start, comma - start)));
        std::erase(colour, '"');
        list += (list.empty() ? "" : ", ") + webescape::listItem(codepage::toUtf8(colour));
        start = comma + 1;
    }
    return list;
}

// The group passwords, one group a line, its name and password separated by a TAB; each
// password hashed (a group without one cannot be logged on to, so its field stays empty).
std::string serverPagesGroups(std::string_view groups)
{
    std::string hashed;
    for (std::size_t start = 0; start < groups.size();) {
        std::size_t end = groups.find('\n', start);
        end = end == std::string_view::npos ? groups.size() : end;
        std::string_view line = groups.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t tab = line.find('\t');
        const std::string_view name = line.substr(0, tab);
        const std::string_view password = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        if (!name.empty())
            hashed.append(name)
                .append("\t")
                .append(password.empty() ? std::string() : serverpassword::hash(password))
                .append("\r\n");
    }
    return hashed;
}

// Whether bytes of the code page are one character of it; the character in UTF-8.
std::optional<std::string> serverPagesCharacter(const std::string& bytes, const std::string& codePage)
{
    std::optional<std::string> utf8 = codepage::recode(bytes, codePage, "UTF-8");
    if (!utf8 || QString::fromStdString(*utf8).toUcs4().size() != 1)
        return std::nullopt;
    return utf8;
}

// One item of the PHP array of lower cases.
std::string serverPagesLowerCaseItem(const std::string& upper, const std::string& lower)
{
    return "'" + webescape::phpSingleQuoted(upper) + "' => '" + webescape::phpSingleQuoted(lower) + "', ";
}

// The letters beyond ASCII with their lower case, as the items of a PHP array of UTF-8 texts
// (upper => lower, for strtr), so that the pages compare passwords as the engine hashed them: the
// code page's own letters as the code page lower-cases them (as the exam program does), and the
// letters it cannot hold, which reach the pages only as typed there (users the administrator
// adds), as Unicode lower-cases them, so that every password is blind to case alike. Made once
// per code page: a two-byte code page has thousands of characters.
std::string serverPagesLowerCaseMap()
{
    static std::map<int, std::string> made;
    const auto [found, isNew] = made.try_emplace(codepage::current());
    if (!isNew)
        return found->second;
    const std::string codePage = "CP" + std::to_string(codepage::current());
    const bool twoBytes = codepage::current() == 932 || codepage::current() == 936 || codepage::current() == 949
        || codepage::current() == 950;
    std::vector<std::string> characters;
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        if (!twoBytes)
            characters.emplace_back(1, static_cast<char>(lead));
        else
            for (int trail = 0x40; trail <= 0xFE; ++trail)
                characters.push_back(std::string{static_cast<char>(lead), static_cast<char>(trail)});
    }
    std::string& items = found->second;
    std::set<std::string> held;
    for (const std::string& upper : characters) {
        const std::optional<std::string> character = serverPagesCharacter(upper, codePage);
        if (!character)
            continue;
        held.insert(*character);
        if (const std::string lower = codepage::lowerCase(upper); lower != upper)
            items += serverPagesLowerCaseItem(*character, codepage::toUtf8(lower));
    }
    for (char16_t code = 0x80; code < 0xFFFF; ++code) {
        const QChar letter(code);
        const QString lower = QString(letter).toLower();
        const std::string upper = QString(letter).toStdString();
        if (!letter.isSurrogate() && lower.size() == 1 && lower[0] != letter && !held.contains(upper))
            items += serverPagesLowerCaseItem(upper, lower.toStdString());
    }
    return items;
}

// What the results folder keeps is for the pages alone: servers that read .htaccess refuse every
// request into it, and a listing of it shows nothing.
void serverPagesGuardResultsFolder(const std::string& folder, const ovExport::SaveFile& save)
{
    save("Require all denied\r\n<IfModule !mod_authz_core.c>\r\nDeny from all\r\n</IfModule>\r\n", folder + "/.htaccess");
    save(std::string(serverdatafile::start), folder + "/index.php");
}

} // namespace

std::string ovExport::adminPage(const std::string& title, const TestPageJob& job)
{
    // The page's own text never goes into itself: the log-on placeholder has no value.
    // A page of the test's code page, whose form sends UTF-8 as the server's pages take it.
    return filledPage(scriptBlock('h', "ovMAdminOnly"),
                      {{"[ovM password ovM]", toHtmlEntities(job.text(1009))},
                       {"[ovM viewresults ovM]", toHtmlEntities(job.text(1010))},
                       {"[ovM title ovM]", title + " " + toHtmlEntities(job.text(1024))},
                       {"[ovM resultsLogOn ovM]", ""},
                       {"[ovM webFolder ovM]", webescape::urlPathSegment(paths::fileName(resourceFolder)) + "/"},
                       {"[ovM htmlTag ovM]", htmlCharset}});
}

std::string ovExport::phpPage(std::string_view block, std::initializer_list<PlaceholderFill> fills, const TestPageJob& job)
{
    std::string page = replaceAll(scriptBlock('p', block), "[ovM common ovM]", scriptBlock('p', "ovMCommon"));
    page = filledPage(std::move(page), fills);
    page = filledPage(std::move(page),
                      {{"[ovM refused ovM]", webescape::phpSingleQuoted(serverPagesText(job, refusedText))},
                       {"[ovM sessionended ovM]", webescape::phpSingleQuoted(serverPagesText(job, sessionEndedText))},
                       {"[ovM lower ovM]", serverPagesLowerCaseMap()}});
    return renamePhpVariables(std::move(page));
}

void ovExport::writeServerPages(const std::string& title, const std::string& userListSource, const TestPageJob& job,
                                const SaveFile& save)
{
    const std::string& jobText = job.jobText;
    const std::string out = replaceAll(paths::withSlashes(resourceFolder) + "/", "//", "/");
    const auto setting = [&jobText](std::string_view name) { return getTagInt(jobText, name, 0); };
    const auto utf8 = [](std::string_view text) { return codepage::toUtf8(text); };
    const auto php = [&job](int number) { return webescape::phpSingleQuoted(serverPagesText(job, number)); };
    const auto html = [this, &job, &utf8](int number) { return utf8(toHtmlEntities(job.text(number))); };
    const bool usersLogOn = setting("usersLogOn") == 1;
    const bool phpResults = setting("phpResults") == 1;
    const std::string bankPassword = getTag(jobText, "BankPassword");
    const std::string resultsPassword = getTag(jobText, "ResultsPassword");
    const std::string classifyResults = getTag(jobText, "classifyResults");
    const std::string groups = getTag(jobText, "grppswrds");
    const std::string action = usersLogOn ? "2" : bankPassword != "0" ? "1" : "0";
    const std::string colours = serverPagesColours(getTag(jobText, "phpColours"));
    // The title is markup already; the page's name after it becomes markup too.
    const auto pageTitle = [&](int number) { return webescape::phpSingleQuoted(utf8(title) + ": " + html(number)); };

    save(framePageHead, out + "frameA.txt");
    save(framePageFrameset, out + "frameB.txt");
    save(filledPage(scriptBlock('h', "ovMLogOn1"), {{"[ovM title ovM]", utf8(title)}, {"[ovM htmlTag ovM]", "utf-8"}}),
         out + "frame1.txt");
    const std::string userNameRow = std::string(8, '\t')
        + "<tr><td width=\"100\" align=\"right\"><font size=\"-1\" face=\"Verdana,Arial,Helvetica,sans-serif\" "
          "color=\"#756928\">"
        + html(1011)
        + " </font></td> <td width=\"200\" align=\"left\"><input type=\"text\" name=\"username\" size=\"30\"></td></tr>\r\n";
    save(filledPage(scriptBlock('h', "ovMLogOn2"), {{"[ovM username ovM]", usersLogOn ? userNameRow : ""},
                                                    {"[ovM cpmessages9 ovM]", html(1002)},
                                                    {"[ovM cpmessages6 ovM]", html(1009)},
                                                    {"[ovM 1137 ovM]", html(1137)}}),
         out + "frame2.txt");

    std::string maxUsersMessage = serverPagesText(job, 1018);
    if (setting("usersCanRestart") == 1)
        maxUsersMessage += " " + serverPagesText(job, 1019);
    save(phpPage("ovMStartPHP",
                 {{"[ovM bankpassword ovM]", bankPassword == "0" ? "0" : serverpassword::hash(bankPassword)},
                  {"[ovM maxmessage ovM]", php(1015)},
                  {"[ovM passwordmessage ovM]", php(1016)},
                  {"[ovM userscanrestart ovM]", std::to_string(setting("usersCanRestart"))},
                  {"[ovM userscanretake ovM]", std::to_string(setting("usersCanRetakeTests"))},
                  {"[ovM nouserlistmessage ovM]", php(1017)},
                  {"[ovM maxusersmessage ovM]", webescape::phpSingleQuoted(maxUsersMessage + ".")},
                  {"[ovM usernamewrong ovM]", php(1020)},
                  {"[ovM passwordwrong ovM]", php(1021)},
                  {"[ovM action ovM]", action},
                  {"[ovM ressaved ovM]", std::to_string(setting("phpResults"))}},
                 job),
         out + "ovstart.php");

    if (usersLogOn)
        save(serverdatafile::withRows(utf8(userlistfile::withHashedPasswords(
                 userlistfile::text(userListSource, getTag(jobText, "usrList"))))),
             out + randomUserlistName + ".ovt.php");

    const std::string type = std::string("0") + (phpResults ? "R" : "") + (usersLogOn ? "L" : "") + (surveyMode ? "S" : "");
    save(phpPage("ovMovAdmin",
                 {{"[ovM type ovM]", type},
                  // A job without the tag has no password either (not the empty one).
                  {"[ovM resultspassword ovM]",
                   resultsPassword == "0" || resultsPassword.empty() ? "" : serverpassword::hash(resultsPassword)},
                  {"[ovM gpw ovM]", randomUserlistName},
                  {"[ovM classified ovM]", classifyResults.empty() ? "0" : "1"},
                  {"[ovM selFolder ovM]", webescape::phpSingleQuoted(serverPagesText(job, 1022) + ":")},
                  {"[ovM all ovM]", php(1023)},
                  {"[ovM passwrdMsg ovM]", php(1016)},
                  {"[ovM title ovM]", pageTitle(1024)},
                  {"[ovM noSumMsg ovM]", serverLogo + "<br><br>" + serverLogoText},
                  {"[ovM colours ovM]", colours},
                  {"[ovM buttonarray ovM]", serverPagesQuotedList(job, {1025, 1026, 1027, 1028, 1029, 1030, 1031})},
                  {"[ovM passwordwrong ovM]", php(1021)},
                  {"[ovM logtitle ovM]", php(1084)},
                  {"[ovM closed ovM]", php(closedAdministrationText)}},
                 job),
         out + "ovadmin.php");
    save(phpPage("ovMLog",
                 {{"[ovM action ovM]", action},
                  {"[ovM title ovM]", pageTitle(1084)},
                  {"[ovM ra ovM]", serverPagesQuotedList(job, {1085, 1044, 1045, 1046})},
                  {"[ovM colours ovM]", colours},
                  {"[ovM backtoadmin ovM]", php(1059)}},
                 job),
         out + "ovlog.php");

    if (!resultsFolderName.empty())
        serverPagesGuardResultsFolder(out + resultsFolderName, save);
    if (phpResults)
        writeResultsPages(title, colours, job, out, save);

    if (usersLogOn) {
        save(phpPage("ovMEdit",
                     {{"[ovM colours ovM]", colours},
                      {"[ovM title ovM]", pageTitle(1086)},
                      {"[ovM Username ovM]", php(1044)},
                      {"[ovM Password ovM]", php(1009)},
                      {"[ovM FirstName ovM]", php(1045)},
                      {"[ovM LastName ovM]", php(1046)},
                      {"[ovM AddaUser ovM]", php(1087)},
                      {"[ovM EditUsers ovM]", php(1088)},
                      {"[ovM Advice1 ovM]", php(1089)},
                      {"[ovM Advice2 ovM]", php(1090)},
                      {"[ovM nouserlistmessage ovM]", php(1091)},
                      {"[ovM backtoadmin ovM]", php(1059)}},
                     job),
             out + "ovedit.php");
        for (const auto& [block, file] :
             {std::pair{"ovMEditAmend", "oveditamend.php"}, std::pair{"ovMEditAdd", "oveditadd.php"}})
            save(phpPage(block, {{"[ovM notUniqueMsg ovM]", php(1092)}}, job), out + file);
    }

    if (!classifyResults.empty() && !groups.empty())
        save(serverdatafile::withRows(utf8(serverPagesGroups(groups))), out + randomUserlistName + ".gpw.php");
}

void ovExport::writeResultsPages(const std::string& title, const std::string& colours, const TestPageJob& job,
                                 const std::string& out, const SaveFile& save)
{
    const std::string& jobText = job.jobText;
    const auto php = [&job](int number) { return webescape::phpSingleQuoted(serverPagesText(job, number)); };
    const auto list = [&job](std::initializer_list<int> numbers) { return serverPagesQuotedList(job, numbers); };
    // Texts of the marks list's script, which stands in a PHP string in double quotes.
    const auto script = [&job](int number) {
        return webescape::phpDoubleQuoted(webescape::scriptString(serverPagesText(job, number)));
    };
    const bool usersLogOn = getTagInt(jobText, "usersLogOn", 0) == 1;
    std::string colourBreaks = getTag(jobText, "colourBreaks");
    if (colourBreaks.empty())
        colourBreaks = "40, 70";
    // The pages read the breaks as numbers from a text, whatever the job holds.
    colourBreaks = webescape::phpSingleQuoted(codepage::toUtf8(colourBreaks));
    const std::string pageTitle = webescape::phpSingleQuoted(codepage::toUtf8(title));
    const std::string back = php(1059);

    save(phpPage("ovMSaveResults",
                 {{"[ovM bodyTag ovM]",
                   "bgcolor=\\\"#" + htmlColour(getTag(jobText, "BlankPageColour"), "clWhite") + "\\\""},
                  {"[ovM openfromtest ovM]", php(1043)},
                  {"[ovM testname ovM]", pageTitle}},
                 job),
         out + "ovsave.php");

    // The candidate's names go into the review page's script as JSON that no tag or quote of
    // theirs can end.
    std::string logOnLines;
    if (usersLogOn) {
        logOnLines = "var logon = 1;\r\n";
        for (const char* name : {"firstname", "secondname", "username"})
            logOnLines += std::string("\t\t\t\tvar ") + name + " = \" . ovScriptValue($" + name + ") . \";\r\n";
    }
    save(phpPage("ovMReview",
                 {{"[ovM resFileNotFound ovM]", "The results file cannot be found."},
                  {"[ovM title ovM]", pageTitle},
                  {"[ovM frameset ovM]", webescape::phpDoubleQuoted(framePageFrameset)},
                  {"[ovM lg ovM]", logOnLines}},
                 job),
         out + "ovreview.php");

    save(phpPage("ovMovResults",
                 {{"[ovM logon ovM]", usersLogOn ? "1" : "0"},
                  {"[ovM Logo ovM]", serverLogo},
                  {"[ovM LogoText ovM]", serverLogoText},
                  {"[ovM responsearray ovM]", list({1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041})},
                  {"[ovM summaryarray ovM]", list({1042})},
                  {"[ovM colours ovM]", colours},
                  {"[ovM colbreakarray ovM]", colourBreaks},
                  {"[ovM rowtexts ovM]", list({1050, 1049, 1023, 1051, 1063})},
                  {"[ovM backtoadmin ovM]", back}},
                 job),
         out + "ovresults.php");

    const std::string nameList = list({1044, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052});
    save(phpPage("ovMovlistcsv",
                 {{"[ovM namelist ovM]", nameList},
                  {"[ovM copyexplain ovM]", php(1053)},
                  {"[ovM download ovM]", php(resultsAsTextText)},
                  {"[ovM backtoadmin ovM]", back}},
                 job),
         out + "ovlistcsv.php");
    save(phpPage("ovMovlisthtml",
                 {{"[ovM title ovM]", pageTitle},
                  {"[ovM namelist ovM]", nameList},
                  {"[ovM colours ovM]", colours},
                  {"[ovM cp1 ovM]", php(1054)},
                  {"[ovM cp2 ovM]", php(1055)},
                  {"[ovM cp3 ovM]", php(1056)},
                  {"[ovM cp4 ovM]", php(1057)},
                  {"[ovM cp5 ovM]", php(1058)},
                  {"[ovM cp6 ovM]", php(1059)}},
                 job),
         out + "ovlisthtml.php");

    const std::string columns =
        (usersLogOn ? list({1044, 1045, 1046, 1060, 1061, 1062, 1063, 1064, 1065}) : list({1060, 1061, 1062, 1063, 1064, 1065}))
        + ", \"\"";
    // The page size, alert and warning are filled after the script is in, so its own are filled too.
    save(phpPage("ovMovMarks",
                 {{"[ovM title ovM]", pageTitle},
                  {"[ovM colArray ovM]", columns},
                  {"[ovM colours ovM]", colours},
                  {"[ovM colbreakarray ovM]", colourBreaks},
                  {"[ovM showtest ovM]", scriptBlock('h', "ovMShowTestScript")},
                  {"[ovM xsize ovM]", std::to_string(pageWidth)},
                  {"[ovM ysize ovM]", std::to_string(pageHeight)},
                  {"[ovM alert ovM]", script(1006)},
                  {"[ovM limitationwarning ovM]", script(1004) + "\\\\r" + script(1005)},
                  {"[ovM backtoadmin ovM]", back}},
                 job),
         out + "ovlistmarks.php");

    save(phpPage("ovAnMarks",
                 {{"[ovM title ovM]", pageTitle},
                  {"[ovM sumHead ovM]", list({1066, 1067, 1068, 1069, 1070, 1071, 1072})},
                  {"[ovM colours ovM]", colours},
                  {"[ovM colbreakarray ovM]", colourBreaks},
                  {"[ovM backtoadmin ovM]", back}},
                 job),
         out + "ovanalysemarks.php");
    save(phpPage("ovMovQuesAnalyse",
                 {{"[ovM title ovM]", pageTitle},
                  {"[ovM colours ovM]", colours},
                  {"[ovM drgunmvd ovM]", php(1073)},
                  {"[ovM ra ovM]", list({1037, 1034, 1035, 1074, 1075, 1076, 1077, 1078})},
                  {"[ovM cp1 ovM]", php(1079)},
                  {"[ovM cp2 ovM]", php(1080)},
                  {"[ovM cp3 ovM]", php(1037)},
                  {"[ovM cp4 ovM]", php(1081)},
                  {"[ovM cp5 ovM]", php(1082)},
                  {"[ovM cp6 ovM]", php(1083)}},
                 job),
         out + "ovlistquestions.php");
}
