// The test-level pages of web output: the blank page of empty frames, the start page that opens
// the test, the calling page beside the resources folder, the frame page that holds the question,
// control and results frames, and the page size that the question pages are written for.
#include "ovexport.h"

#include "codepage.h"
#include "ovfile.h"
#include "pagescript.h"
#include "paths.h"
#include "placeholderfill.h"
#include "projectaddress.h"
#include "publishablemedia.h"
#include "serverdatanames.h"
#include "tagtext.h"
#include "textoperations.h"
#include "uniquename.h"
#include "webescape.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <utility>

namespace {

constexpr int defaultBarHeight = 26;
constexpr int defaultLogoWidth = 80, defaultLogoHeight = 72;
constexpr const char* productName = "Orvandel";

struct Size {
    int width, height;
};

// The page size of a test whose first page has none of its own, by its windowSize.
Size presetSize(int windowSize)
{
    switch (windowSize) {
    case 1: return {800, 722};
    case 2: return {1024, 554};
    default: return {640, 434};
    }
}

// Page sizes come from page files; a sum beyond the range stays at its end.
int clampedSum(std::int64_t a, std::int64_t b)
{
    return static_cast<int>(std::clamp<std::int64_t>(a + b, INT_MIN, INT_MAX));
}

std::string blankPage(const std::string& colour)
{
    return "<!DOCTYPE html>\r\n<html> <head><script type=\"text/javascript\">document.oncontextmenu=new Function(\"return false\");"
           "</script></head> <body bgcolor=\"#"
        + colour + "\"></body> </html>";
}

// The script that opens the test (target with its closing quote): in a window of its own of the
// page's size, full screen for an exam, going back from the start page; else in this window.
std::string openingCall(const std::string& target, bool ownWindow, bool exam, int width, int height)
{
    if (!ownWindow)
        return "location.replace('" + target + ");\r\n";
    return "window.open('" + target + ", 'Test', 'width=" + std::to_string(width) + ",height=" + std::to_string(height)
        + ",menubar=no,scrollbars=no,status=no,resizable=no,toolbar=no,location=no,directories=no"
        + (exam ? ",fullscreen=yes" : "") + "');\r\n\t\t\t\thistory.back();";
}

// The product's name, and below it the link to the project's web site when the build has one.
std::string defaultLogoText()
{
    std::string text = std::string("<p>") + productName + "</p>";
    if (!projectWebAddress.empty())
        text += "<p><a href=\"" + webescape::htmlAttribute(projectWebAddress) + "\" target=\"_blank\" rel=\"noopener\">"
            + webescape::htmlText(projectWebAddress) + "</a></p>";
    return text + "\r\n";
}

// A frame of the frame page, loading its page (src="blank.htm") unless the frame page writes it.
std::string frame(const char* name, const char* page, const char* scrolling, bool byScript)
{
    return std::string("<frame ") + (byScript ? "" : "src=\"" + std::string(page) + "\" ") + "name=\"" + name
        + "\" noresize scrolling=\"" + scrolling + "\">\r\n";
}

// Layout A: the question above the control bar, the results frame hidden at the top.
std::string framesetA(int barRows, bool byScript)
{
    return "<frameset rows=\"0,*," + std::to_string(barRows) + "\" border=\"0\">\r\n"
        "\t\t" + frame("results", "blank.htm", "no", byScript)
        + "\t\t" + frame("question", "blank.htm", "auto", byScript)
        + "\t\t" + frame("control", "control.htm", "no", byScript)
        + "\t</frameset>\r\n";
}

// Layout B: the page of the given width centred, the question and the bar in the middle column.
std::string framesetB(int pageWidth, int questionRows, int barRows, bool byScript)
{
    return "\t<frameset cols=\"*," + std::to_string(pageWidth) + ",*\" border=\"0\">\r\n"
        "\t\t" + frame("lside", "blank.htm", "no", byScript)
        + "\t\t<frameset rows=\"*," + std::to_string(questionRows) + "," + std::to_string(barRows) + ",*\">\r\n"
        "\t\t\t" + frame("top", "blank.htm", "no", byScript)
        + "\t\t\t" + frame("question", "blank.htm", "auto", byScript)
        + "\t\t\t" + frame("control", "control.htm", "no", byScript)
        + "\t\t\t" + frame("results", "blank.htm", "no", byScript)
        + "\t\t</frameset>\r\n"
        "\t\t" + frame("rside", "blank.htm", "no", byScript)
        + "\t</frameset>\r\n";
}

} // namespace

struct ovExport::StartPageFields {
    std::string title; // with entities
    std::string alert, width, height, limitationWarning;
};

std::vector<std::string> ovExport::writeTestPages(const std::string& title, const std::string& startPagePath,
                                                 const std::string& userListSource, const TestPageJob& job)
{
    const std::string& jobText = job.jobText;
    const int createChoice = getTagInt(jobText, "CreateChoice", 0);
    const std::string out = replaceAll(paths::withSlashes(resourceFolder) + "/", "//", "/");
    std::vector<std::string> unwritten;
    const auto save = [&unwritten](const std::string& text, const std::string& path) {
        if (!saveOvFile(text, path))
            unwritten.push_back(path);
    };
    const auto text = [&job](int number) { return job.text(number); };

    resultsFolderName.clear();
    randomUserlistName = serverdatanames::userListName();
    if (createChoice == 2) {
        resultsFolderName = serverdatanames::resultsFolderName();
        std::error_code error;
        std::filesystem::create_directory(paths::nativePath(out + resultsFolderName), error);
        if (error)
            unwritten.push_back(out + resultsFolderName);
    }
    testId = uniqueName("ov");
    linkBackText = text(1013);
    noDataMessage = text(1014);
    secBlockedMessage = text(1043);

    framesByScript = (outputKind == webTest && createChoice != 2) || outputKind == scormPackage;
    setTestPageSize();
    const std::string blank = blankPage(htmlColour(getTag(jobText, "BlankPageColour"), "clWhite"));
    save(blank, out + "blank.htm");
    if (framesByScript)
        save(pagescript::form("blank.htm", blank), out + pagescript::fileName("blank.htm"));

    autoStart = getTagInt(jobText, "srtAuto", 0) == 1;
    popUpMode = getTagInt(jobText, "popUpWindow", 0) == 1;
    const bool exam = getTagInt(jobText, "isExam", 0) == 1;
    const std::string call =
        openingCall(createChoice == 2 ? "ovstart.php'" : "frame.htm'", popUpMode, exam, pageWidth, pageHeight);
    if (popUpMode && exam)
        siteSettings = "<fullscreen>1</fullscreen>";

    // Language texts go into script literals of the templates escaped for them; the limitation
    // warning's two lines are joined by the literal's "\r". The title comes with entities, so it
    // goes only where markup does.
    const StartPageFields fields{title, webescape::scriptString(text(1006)), std::to_string(pageWidth),
                                 std::to_string(pageHeight),
                                 webescape::scriptString(text(1004)) + "\\r" + webescape::scriptString(text(1005))};
    save(filledPage(scriptBlock('h', "ovStartPage"),
                {{"[ovM htmlTag ovM]", htmlCharset}, {"[ovM title ovM]", fields.title}, {"[ovM alert ovM]", fields.alert},
                 {"[ovM xsize ovM]", fields.width}, {"[ovM ysize ovM]", fields.height},
                 {"[ovM limitationwarning ovM]", fields.limitationWarning}, {"[ovM opencall ovM]", call}}),
         out + "index.html");

    const std::string calling = callingPage(fields, job);
    if (createChoice == 2) // NAME.htm gives NAMEAdmin.htm
        save(adminPage(title, job),
             startPagePath.substr(0, startPagePath.size() - std::min<std::size_t>(4, startPagePath.size())) + "Admin.htm");
    if (outputKind == siteFile || outputKind == customSiteFile) {
        siteSettings += "<xsize>" + fields.width + "</xsize><ysize>" + fields.height + "</ysize><popup>"
            + (popUpMode ? "1" : "0") + "</popup>";
        if (const std::string key = getTag(jobText, "contentkey"); !key.empty())
            siteSettings += "<contentkey>" + key + "</contentkey>";
    } else if (startPagePath.find("index.html") == std::string::npos) {
        save(calling, startPagePath);
    }

    setFramePage(title, job, createChoice == 2);
    if (createChoice != 2)
        save(framePageHead + framePageFrameset, out + "frame.htm");
    else
        writeServerPages(title, userListSource, job, save);
    return unwritten;
}

void ovExport::setTestPageSize()
{
    pageWidth = getTagInt(questionList, "xSize", -1);
    pageHeight = getTagInt(questionList, "ySize", -1);
    if (pageWidth < 1 || pageHeight < 1) {
        const Size preset = presetSize(getTagInt(questionList, "windowSize", 0));
        pageWidth = preset.width;
        pageHeight = preset.height;
    }
    pageAreaHeight = pageHeight;
    controlBarHeight = defaultBarHeight;
    // Control styles name their pictures in any case ("Finish0.gif").
    int barWidth = 0;
    if (const std::string finish = paths::findFileIgnoringCase(controlImageFolder, "finish0.gif"); !finish.empty())
        pictureSize(finish, barWidth, controlBarHeight);
    pageWidth -= 6;
    pageHeight = clampedSum(pageHeight, std::int64_t{controlBarHeight} - 17);
}

std::string ovExport::callingPage(const StartPageFields& fields, const TestPageJob& job)
{
    const std::string& jobText = job.jobText;
    const auto html = [this, &job](int number) { return toHtmlEntities(job.text(number)); };
    const std::string folderName = paths::isSeparator(resourceFolder.empty() ? '/' : resourceFolder.back())
        ? std::string()
        : webescape::urlPathSegment(paths::fileName(resourceFolder));
    // Pop-up blockers let a window through only from a click, so the calling page opens the
    // test's window itself when it has one ("[ovM popup ovM]").
    std::string page = filledPage(scriptBlock('h', autoStart ? "ovMAutoCallingPage" : "ovMCallingPageLink"),
                              {{"[ovM htmlTag ovM]", htmlCharset},
                               {"[ovM title ovM]", fields.title},
                               {"[ovM alert ovM]", fields.alert},
                               {"[ovM xsize ovM]", fields.width},
                               {"[ovM ysize ovM]", fields.height},
                               {"[ovM clickheremessage ovM]", html(1003)},
                               {"[ovM limitationwarning ovM]", fields.limitationWarning},
                               {"[ovM wbFolder ovM]", folderName},
                               {"[ovM 1134 ovM]", html(1134)},
                               {"[ovM 1135 ovM]", html(1135)},
                               {"[ovM 1136 ovM]", html(1136)},
                               {"[ovM 1137 ovM]", html(1137)},
                               {"[ovM 1138 ovM]", html(1138)},
                               {"[ovM popup ovM]", popUpMode ? "1" : "0"}});

    const std::string webFolder = outputKind == scormPackage ? std::string() : folderName + "/";
    int logoWidth = defaultLogoWidth, logoHeight = defaultLogoHeight;
    // The output folder holds the author's logo only when it is a picture fit to publish.
    if (const std::string logo = getTag(jobText, "LogoFileAbs"); logo != "0" && isPublishablePicture(logo))
        pictureSize(logo, logoWidth, logoHeight);
    const std::string logoElement = "<img src=\"" + webFolder + "buttons/owl.gif\" width=\"" + std::to_string(logoWidth)
        + "\" height=\"" + std::to_string(logoHeight) + "\" border=\"0\" alt=\"\">";
    // "0" is the stored form of no logo text, as the editor shows it and the results page takes it.
    std::string logoText = getTag(jobText, "LogoText");
    if (logoText.empty() || logoText == "0")
        logoText = defaultLogoText();
    // The server's pages are UTF-8 (serverpages.cpp).
    serverLogo = webescape::phpDoubleQuoted(codepage::toUtf8(replaceAll(logoElement, webFolder, "")));
    serverLogoText = webescape::phpDoubleQuoted(codepage::toUtf8(logoText));
    return filledPage(std::move(page),
                  {{"[ovM Logo ovM]", logoElement}, {"[ovM LogoText ovM]", logoText}, {"[ovM webFolder ovM]", webFolder}});
}

void ovExport::setFramePage(const std::string& title, const TestPageJob& job, bool forServerPages)
{
    // A frameset lays out the same in either mode: the frame page gets the document type that
    // the question and control pages go without (they are laid out for the browsers' quirks).
    // The server's pages serve it in UTF-8, as all their pages: its frames declare their own
    // character set, and the results that the control page sends go in the frame page's.
    framePageHead = "<!DOCTYPE html>\r\n<html>\r\n\t<head>\r\n\t\t<meta http-equiv=\"content-type\" content=\"text/html;charset="
        + (forServerPages ? std::string("utf-8") : htmlCharset) + "\">\r\n\t\t" + genTag;
    if (outputKind == siteFile)
        framePageHead += "\t\t[script]\r\n";
    else if (outputKind == customSiteFile)
        framePageHead += getTag(job.configText, "jsscriptblock");
    if (framesByScript)
        framePageHead += scriptBlock('j', "ovFrames");
    framePageHead += "<title>" + (forServerPages ? codepage::toUtf8(title) : title) + "</title>\r\n";

    const std::string& jobText = job.jobText;
    const int barRows = controlBarHeight + 4;
    const bool layoutA = getTagInt(jobText, "popUpWindow", 1) == 1 && getTagInt(jobText, "isExam", 0) == 0;
    framePageFrameset = "\t</head>\r\n\t"
        + (layoutA ? framesetA(barRows, framesByScript)
                   : framesetB(pageWidth, pageHeight - controlBarHeight - 4, barRows, framesByScript))
        + "</html>";
}
