#pragma once
// The exporter: the one object that writes all output of an engine run. The main form creates
// it at start and keeps it for the whole run. Each job first prepares its pages (prepareTest,
// questionpreparation.cpp), which reads every page, applies the test style, registers the media
// the pages name (mediaregistry.cpp, mediaresolution.cpp) and leaves the prepared page lists
// here; the writer of the job's output then works on them (writeBank, bankwriting.cpp; the
// question pages of web output: QuestionPageWriter of engine/web). Web output first gets its
// folder from makeOutputFolders (makeoutputfolders.cpp) and its test-level pages from
// writeTestPages (testpages.cpp), and takes its HTML, JavaScript and PHP from scriptBlock
// (scripttemplates.cpp).

#include "bankwriter.h"
#include "filebytes.h"
#include "leftout.h"
#include "outputfolder.h"
#include "placeholderfill.h"
#include "preparationsources.h"
#include "testpagejob.h"
#include "packageprogress.h"
#include "ziparchive.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct PreparationRun;

class ovExport {
public:
    // The size of the media registry and of the list of missing media.
    static constexpr std::size_t mediaLimit = 2000;

    // Modes of prepareTest.
    static constexpr int wholeTest = 0;
    static constexpr int singlePage = 1;
    static constexpr int package = 2;

    // Kinds of web output (outputKind).
    static constexpr int webTest = 1;
    static constexpr int scormPackage = 2;
    static constexpr int siteFile = 3;
    static constexpr int customSiteFile = 4;

    // The engine's version texts, which the generator tags of web pages name.
    struct VersionTexts {
        std::string fileDescription;
        std::string fileVersion;
        std::string legalCopyright;
    };

    // --- Question preparation ---

    // Reads every page of sources in test order into the lists below and registers their media.
    // listFolder is the folder of the job's test list ("" for a site file's content bank);
    // bankMode prepares for a question bank (pages encoded, media named later by bankMediaNames);
    // rename gives web output names to the media (only without bankMode); mode is one of the
    // three above. jobText receives the counts and, for a bank, the question list rebuilt with
    // the pre-test pages first. What was left out, every page and medium under its reason.
    LeftOut prepareTest(const std::string& listFolder, bool bankMode, bool rename, int mode, std::string& jobText,
                        const PreparationSources& sources);

    // --- Media registration ---

    // Enters a path in the registry (found) or in the missing list (not found). With rename and
    // without bankMode the path is replaced by its output name ("rn" + number + extension).
    // noSearch skips looking for an earlier registration of the same path.
    void registerMedia(bool found, std::string& path, bool keepName, bool rename, bool noSearch);

    // Finds the file that a pair of path tags in page names (absoluteTag, relativeTag; folder is
    // the page file's folder), registers it and rewrites the pair; the path now named, "" when
    // the pair names nothing usable. Only an existing regular file of a media kind whose first
    // bytes fit its extension is taken; anything else is reported missing.
    std::string resolveMedia(std::string& page, const std::string& folder, bool rename,
                             const std::string& relativeTag, const std::string& absoluteTag);

    // The registered media that web browsers cannot play (browsersounds.h), by their own paths, in
    // order of registration: what a web output carries that its candidates will not hear.
    std::vector<std::string> soundsBrowsersCannotPlay() const;

    // The page text of a bank page: the relative media tags and the grid settings removed, and
    // every registered path replaced by its output name.
    std::string bankMediaNames(std::string page) const;

    // The pixel size of a picture file (outside bank mode also looked for in resourceFolder);
    // false when it cannot be read as a picture.
    bool pictureSize(const std::string& path, int& width, int& height) const;

    // The output name of medium n: "rn" + n + the extension of its registered path.
    std::string outputName(std::size_t n) const;

    // --- The question bank ---

    // Writes the bank at bankPath from the prepared state (local section names, or the server
    // variant's), jobText as its settings; fills mediaStart and mediaEnd. An existing bank of
    // that name is replaced only by a complete one.
    bankfile::WriteResult writeBank(const std::string& bankPath, bool localSections, const std::string& jobText,
                                    const bankfile::Progress& progress = {});

    // --- The version 4 package ---

    // After prepareTest in package mode, writes the prepared pages as a version 4 package at
    // outputPath (one screen record per page that is not empty); pictures are looked up from
    // folder, the folder of the job's test list. An existing file of that name is replaced only
    // by a complete package; not ok, with the reason, when it could not be written.
    filebytes::WriteResult writeVersion4Export(const std::string& folder, const std::string& outputPath,
                                               const PackageProgress& progress);

    // --- The zip package ---

    // After prepareTest in package mode, packs the prepared pages, the media they use and the
    // settingsFile.txt beside the test list jobFile into the zip archive zipPath: a folder named
    // after the archive with every page (.ovq) and the test list (.ovl), and in it resources/ with
    // the media. Pages name their media "resources/" + name, the list names its pages by file name.
    // Files of one name from different folders are kept apart: a later one gets a free name
    // ("_2", "_3", ... before the extension). The package is built in the work folder of the
    // private runtime folder, where it stays; the archive replaces an older one only when zip
    // succeeded. Not ok, with the reason, when the package or the archive could not be made (the
    // message: ziparchive::message with engine text ziparchive::failedText).
    ziparchive::Result writeZipPackage(const std::string& jobFile, const std::string& zipPath,
                                       const PackageProgress& progress) const;

    // Where the media of a zip package went: registered path (expanded) -> name in resources/.
    using PackagedMedia = std::map<std::string, std::string>;

    // Points a page's pair at the packed copy of the medium its absolute tag names: the relative
    // tag becomes "resources/" + that copy's name. Nothing changes for a medium not packed.
    static void packageMediaPath(std::string& page, const std::string& relativeTag, const PackagedMedia& media,
                                 const std::string& absoluteTag);

    // --- Web output ---

    // The double quote, "&", "<" and ">" always as their HTML entities; when htmlCharset is
    // exactly "ISO-8859-1" also the characters of Windows-1252's upper half that have one.
    std::string toHtmlEntities(std::string_view text) const;

    // --- Output folders ---

    // After prepareTest, fixes where web output goes and fills that place (resourceFolder): a web
    // test (kind 1) at outputPath "NAME.htm" gets the folder "NAMEres" beside it (no "/" at the
    // end); a SCORM package (2) the folder of outputPath; a site file (3, 4) "res271203ov/" in the
    // private runtime folder. The folder is made ready by outputfolder::makeReady (an author's
    // folder is never emptied; one that holds a copy of a web test or package is refused with
    // heldCopy, for the job to make the output beside it) and receives buttons/ (blank.gif, the logo as owl.gif, Help.htm or
    // SurveyHelp.htm, the 37 control images of the job's control style in lower case) and every
    // registered medium under its output name, an .mp3 with its .wma twin, and the program's tick.gif
    // and cross.gif under these names. Nothing is overwritten. Sets substitutes (jobText's "ovSubstitutes"),
    // htmlCharset (charset, the language's HTML language tag), outputKind, outputPath and controlImageFolder.
    // Not ok: the job stops with outputfolder::message(engine text outputfolder::refusedText, result).
    outputfolder::Result makeOutputFolders(const std::string& outputPath, const std::string& charset, int kind,
                                           const std::string& jobText, const PreparationSources& sources);

    // The resource folder "NAMEres" of a web test whose start page is outputPath "NAME.htm".
    static std::string webTestFolder(const std::string& outputPath);

    // --- Single pages ---

    // Copies every registered medium into folder (made with its parents when missing), under the
    // name by which single pages name it beside themselves: its output name when it got one,
    // else its file name, blanks and "%" made "_". An existing file of that name is left as it
    // is. For a page preview and the contents pages; not ok when a copy or the folder failed.
    outputfolder::Result copyMediaFiles(const std::string& folder) const;

    // --- Contents pages of a course ---

    // What the contents pages take from the engine's main form: its language texts (engine text
    // number, "" when missing), a step of its progress window, and where a file of the course's
    // folder is written (its own path when none is given: an output is made whole beside its place).
    struct CourseHooks {
        std::function<std::string(int number)> messageText;
        std::function<void()> stepProgress;
        std::function<std::string(const std::string& path)> writtenAt;
    };
    CourseHooks course;

    // Writes the contents page of the folder of pagePath at pagePath: templateText with every
    // "Content List Here" replaced by the list of the web tests below that folder, or, when
    // templateText is empty, the html block "ovCourseBuilder" titled with the folder's name (in the
    // character set htmlCharset). A template without a document type or a title gets them (the
    // title the folder's name). The control pages of the listed tests lead back to this page.
    // The page and the control pages are written where course.writtenAt says. Not ok when the
    // page could not be written.
    filebytes::WriteResult writeCoursePage(const std::string& pagePath, const std::string& templateText);

    // The block of a contents page made from a page where the list of tests goes: in the place,
    // width, layer and font of the page's marker text (listTemplate, its property text), holding
    // "Content List Here", as high as the list grows.
    static std::string courseListBlock(const std::string& listTemplate);

    // The nested HTML list of the web tests (folders whose index.html carries our generator mark)
    // below baseFolder + relFolder (relFolder "\" at the top, else the sub-folder with a separator
    // at each end), each line after indent plus one tab per folder level. Rewrites each listed
    // test's control page so that its close or return control leads to coursePage, the contents
    // page's file name in baseFolder. Entries in name order; links to folders are not entered.
    std::string listCourseTests(const std::string& baseFolder, const std::string& relFolder, const std::string& indent,
                                const std::string& coursePage = "index.html");

    // The contents of a course of banks (.ovb) below baseFolder + relFolder: in texts, the text
    // objects (copies of the template text object templateText, one per folder and bank, from top
    // down; top ends below the last); appended to menu, the contents menu records. The top call
    // passes relFolder "\" and level 0; a folder's content lies 20 pixels further right per level.
    void writeMenuItems(const std::string& baseFolder, const std::string& relFolder, std::string& texts,
                        std::string& menu, int& top, const std::string& templateText, int level);

    // --- Test-level pages ---

    // After makeOutputFolders and before the question pages, writes into resourceFolder the blank
    // page blank.htm, the start page index.html and, unless the job's CreateChoice is 2 (whose
    // server-script pages take framePageHead and framePageFrameset), the frame page frame.htm;
    // and at startPagePath the calling page, for any output but a site file, unless that path
    // contains "index.html". title is the test's title as HTML (with entities). A web test with
    // server scripts also gets NAMEAdmin.htm beside the calling page and, in resourceFolder, the
    // frame page in pieces, the log-on pieces, its PHP pages and data files (serverpages.cpp);
    // userListSource names its users: "internal" (the job's usrList), "0" (none) or a file.
    // Sets the fields of the page size, the opening and the server-script pages below. The files
    // that could not be written ("" when all were).
    std::vector<std::string> writeTestPages(const std::string& title, const std::string& startPagePath,
                                           const std::string& userListSource, const TestPageJob& job);

    // Writes text to the file at path, noting a failure.
    using SaveFile = std::function<void(const std::string& text, const std::string& path)>;

    // --- Script templates ---

    // The block name of the script templates (Settings/Scripts/ of the program folder, read once
    // per run; again at every call while the html template is empty), by kind: 'p' php, 'h'
    // html, 'd' docs, any other letter js. The job's substitutes take the place of the
    // template's block for every kind but 'd'; an empty substitute counts as none. The common
    // placeholders of the kind are filled: "[ovslash]" always; for 'h' the generator tag and
    // the style sheet; for 'p' the copyright, the fields below, the generator tag (quoted), the
    // style sheet and htmlCharset. "" when no block of that name exists.
    std::string scriptBlock(char kind, std::string_view name);

    // The last step of every PHP page: the 27 long variable names of the results scripts
    // replaced by "$ov" + number + "p".
    static std::string renamePhpVariables(std::string text);

    // The templates' texts, php, html, js, docs; the blocks taken from the html template when
    // they are loaded.
    std::array<std::string, 4> scriptTemplates;
    std::string styleSheetBlock; // "ovMStyleSheet"
    std::string genTag;          // "ovMGenTag", "[version]" filled
    std::string genTagQuoted;    // "ovMGenTagQuoted", "[version]" filled
    // Values of the php placeholders, set by the test-level page writer.
    std::string resultsFolderName, randomUserlistName, testId, linkBackText, noDataMessage, secBlockedMessage;
    VersionTexts versionTexts; // handed over by the engine's main form

    // The colour that the colour text names, else the fallback's (white when neither is one), a
    // system colour in its classic scheme value, as six lower-case hexadecimal digits, red first.
    static std::string htmlColour(std::string_view colour, std::string_view fallback);

    // --- State of the running job ---
    std::string resourceFolder; // the folder of a multi-page web output; "" in single-page mode
    std::array<std::string, mediaLimit> mediaFiles;   // registered paths, by medium number
    std::array<bool, mediaLimit> keepName{};          // listed under its own file name
    std::array<bool, mediaLimit> webNamed{};          // the pages name it by its output name
    std::array<std::string, mediaLimit> missingFiles; // looked for and not found, each once
    std::array<std::int64_t, mediaLimit> mediaStart{}; // block offsets in a bank's data part; -1
    std::array<std::int64_t, mediaLimit> mediaEnd{};
    int mediaCount = 0;   // registrations; entries are stored while it is below mediaLimit
    int missingCount = 0; // the same for missing media
    // The question page and the whole page with the control bar (writeTestPages; of a single
    // page, prepareTest), the height of the page without the bar and the bar's.
    int pageWidth = 0, pageHeight = 0, pageAreaHeight = 0, controlBarHeight = 26;
    bool popUpMode = false; // the test opens in a window of its own
    // The frame page writes the pages into its frames from their scripts (pagescript.h): a web
    // test or SCORM package, which may be opened from disk; a server serves the others' pages.
    bool framesByScript = false;
    bool autoStart = false; // the calling page starts the test by itself
    std::string siteSettings; // a site file's window: fullscreen, xsize, ysize, popup, contentkey
    // The logo element and logo text as the server-script pages write them into PHP strings
    // (UTF-8, as those pages are).
    std::string serverLogo, serverLogoText;
    // The frame page in its two pieces, which a web test with server scripts writes by itself
    // (then in UTF-8).
    std::string framePageHead, framePageFrameset;
    int pageCount = 0;
    std::string preTestList;  // "<questionFile" k ">" page "</questionFile" k ">" CR LF ...
    std::string questionList; // the same for the question pages
    std::string pageList;     // every page in test order, without CR LF
    std::string pageNames;    // "<questionName" k ">" page file "</questionName" k ">" ...
    bool surveyMode = false;
    bool bankMode = false;
    std::string controlImageFolder; // the control-bar images: cbuttons/ and the control style
    std::string substitutes;        // the job's substitute script blocks
    int outputKind = 0;             // of the web output: webTest, scormPackage, siteFile, customSiteFile
    std::string outputPath;         // the output chosen for the job
    std::string siteFilePath;       // a site file's path, chosen by the engine's web job
    // The text of the test style applied in the running job, for the fonts of the web pages'
    // menus; emptied at the start of every job, filled by the first styled page.
    std::string testStyleText;
    std::string htmlCharset = "ISO-8859-1";

private:
    void loadScriptTemplates();
    std::string fillCommonPlaceholders(char kind, std::string block) const;
    outputfolder::Result fillOutputFolder(const std::string& jobText, const PreparationSources& sources);
    outputfolder::Result copyRegisteredMedia(const std::string& folder) const;
    struct StartPageFields; // what the start page and the calling page both show
    void setTestPageSize();
    std::string callingPage(const StartPageFields& fields, const TestPageJob& job);
    void setFramePage(const std::string& title, const TestPageJob& job, bool forServerPages);
    // A web test with server scripts (serverpages.cpp): the administrator's log-on page beside
    // the calling page; the pieces, PHP pages and data files of its resources folder.
    std::string adminPage(const std::string& title, const TestPageJob& job);
    void writeServerPages(const std::string& title, const std::string& userListSource, const TestPageJob& job,
                          const SaveFile& save);
    // The results pages, for a test that keeps its results on the server.
    void writeResultsPages(const std::string& title, const std::string& colours, const TestPageJob& job,
                           const std::string& out, const SaveFile& save);
    // A PHP page of the templates: the shared functions put in, fills, then the variables renamed.
    std::string phpPage(std::string_view block, std::initializer_list<PlaceholderFill> fills, const TestPageJob& job);
    void resetJob();
    void preparePage(std::size_t position, PreparationRun& run);
    void resolvePageMedia(std::string& page, const std::string& folder, PreparationRun& run);
    // A bitmap's JPEG beside it, made when missing; "" when there is none and none can be made.
    std::string jpegOfBitmap(const std::string& bitmap) const;
};
