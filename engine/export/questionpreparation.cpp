// Question preparation, the first step of every export job: each page of the job is read, checked,
// styled, has its text references filled in and its media registered, and goes into the lists
// that the output writers take.
#include "ovexport.h"

#include "bankformat.h"
#include "controlimages.h"
#include "controlstylefolder.h"
#include "ovfile.h"
#include "pagefault.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>

namespace {

constexpr std::size_t rememberedTexts = 50;
constexpr int maxCategories = 30;
constexpr int maxReferences = 1000;
// Elements taken out of a page whose content is shorter than this are dropped.
constexpr std::size_t shortestElement = 3;

// What one call collects besides the exporter's own lists.
struct Collected {
    LeftOut leftOut;
    std::string preTestRefs;  // "<qRef>" reference "</qRef>" per page (banks)
    std::string questionRefs;
    int preTestCount = 0;
    int questionCount = 0;
    int pagesRead = 0;
};

std::string element(std::string_view name, std::string_view value)
{
    std::string text;
    text.append("<").append(name).append(">").append(value).append("</").append(name).append(">");
    return text;
}

// Takes every element of that name out of page in order and puts back in front, in the same
// order, those that change keeps; an element too short is dropped.
void eachElement(std::string& page, std::string_view name, const std::function<bool(std::string&)>& change)
{
    std::vector<std::string> kept;
    std::string value;
    while (cutNextTag(page, name, value))
        if (value.size() >= shortestElement && change(value))
            kept.push_back(std::move(value));
    std::string front;
    for (const std::string& each : kept)
        front += element(name, each);
    page = front + page;
}

// Removes every element of that name; an opening tag without its closing tag ends the removal.
std::string removeEvery(std::string text, std::string_view name)
{
    const std::string open = "<" + std::string(name) + ">";
    while (text.find(open) != std::string::npos) {
        std::string without = removeTag(text, name);
        if (without == text)
            break;
        text = std::move(without);
    }
    return text;
}

// Whether a picture or video belongs to a feedback view ("0", the default, when it does not).
bool inFeedbackView(const std::string& object)
{
    const std::string feedback = getTag(object, "feedback");
    return !feedback.empty() && feedback != "0";
}

// The names and strings of the first texts of a page, for results texts written "[name]".
class TextReferences {
public:
    // Takes out the page's texts: notes are dropped, the first 50 others remembered and put back
    // in front; texts after the 50th stay where they are.
    void collect(std::string& page)
    {
        std::vector<std::string> kept;
        std::string value;
        while (kept.size() < rememberedTexts && cutNextTag(page, "ovText", value)) {
            if (value.size() < shortestElement || getTagInt(value, "TextIsNote", 0) == 1)
                continue;
            names[kept.size()] = getTag(value, "textName");
            strings[kept.size()] = getTag(value, "ovString");
            kept.push_back(std::move(value));
        }
        std::string front;
        for (const std::string& text : kept)
            front += element("ovText", text);
        page = front + page;
    }

    // The results text tag of an element, when it reads "[name]" for a remembered text (slots
    // not filled count as empty names), becomes that text's string.
    void fill(std::string& object, std::string_view resultsTag) const
    {
        const std::string results = getTag(object, resultsTag);
        for (std::size_t k = 0; k < rememberedTexts; ++k)
            if (results == "[" + names[k] + "]") {
                object = setTag(object, resultsTag, strings[k]);
                return;
            }
    }

private:
    std::array<std::string, rememberedTexts> names;
    std::array<std::string, rememberedTexts> strings;
};

void fillTextReferences(std::string& page)
{
    TextReferences references;
    references.collect(page);
    std::string settings;
    if (cutNextTag(page, "qSettings", settings) && settings.size() >= shortestElement) {
        references.fill(settings, "ResultsText");
        page = element("qSettings", settings) + page;
    }
    const std::pair<const char*, const char*> answerObjects[] = {{"ovButton", "buttonResultsText"},
                                                                 {"ovField", "FieldResultsText"},
                                                                 {"ovMenu", "MenuResultsText"},
                                                                 {"ovDrag", "DragResultsText"}};
    for (const auto& [name, tag] : answerObjects) {
        const char* resultsTag = tag; // clang before 16 cannot capture a structured binding
        eachElement(page, name, [&references, resultsTag](std::string& object) {
            references.fill(object, resultsTag);
            return true;
        });
    }
}

// "<cat>" name "</cat>" for each category of a page's reference, quotes removed, at most 30.
std::string categoriesOf(std::string reference)
{
    std::string categories;
    for (int n = 0; n < maxCategories; ++n) {
        const std::string name = cutTag(reference, "cat");
        if (name.empty())
            break;
        categories += element("cat", replaceAll(replaceAll(name, "'", ""), "\"", ""));
    }
    return categories;
}

// The references of a "<qRef>" list, up to maxReferences, each as a question list entry.
std::string questionFilesOf(std::string refs)
{
    std::string list, reference;
    for (int n = 0; n < maxReferences && cutNextTag(refs, "qRef", reference); ++n)
        list += element("ovQuestionRef", reference);
    return list;
}

} // namespace

// The program's buttons folder as pages and buttons name it: relative to the program folder, since
// what the engine hands out names no folder of the author's machine (nor of the build's).
constexpr const char* shippedButtonsFolder = "buttons/";

struct PreparationRun {
    const PreparationSources& sources;
    bool rename;
    int mode;
    bool showFeedback;
    std::string testStyle;
    std::string buttonsFolder;
    Collected collected;
};

LeftOut ovExport::prepareTest(const std::string& listFolder, bool bank, bool rename, int mode, std::string& jobText,
                              const PreparationSources& sources)
{
    bankMode = bank;
    surveyMode = getTagInt(jobText, "isSurvey", 0) != 0;
    resetJob();
    PreparationRun run{sources, rename, mode, getTagInt(jobText, "ShowFeedback", 0) != 0, getTag(jobText, "TestStyle"),
                       paths::join(sources.programFolder, "buttons/"), {}};

    if (!bankMode) {
        std::string styleSheet = listFolder.empty() ? std::string() : paths::join(listFolder, "style.css");
        if (!paths::isExistingFile(styleSheet))
            styleSheet = paths::join(sources.programFolder, "Settings/style.css");
        registerMedia(paths::isExistingFile(styleSheet), styleSheet, true, false, false);
    }
    for (std::size_t i = 0; i < sources.questionFiles.size(); ++i)
        preparePage(i, run);

    Collected& collected = run.collected;
    jobText = setTag(jobText, "numPinBank", std::to_string(collected.preTestCount));
    jobText = setTag(jobText, "numQinBank", std::to_string(collected.questionCount));
    if (bankMode) {
        // The question list as the bank has it: pre-test pages first, one reference per page.
        const std::string questionFiles = questionFilesOf(collected.preTestRefs) + questionFilesOf(collected.questionRefs);
        jobText = removeEvery(removeEvery(jobText, "questionFiles"), "ovQuestionRef");
        jobText = setTag(jobText, "questionFiles", questionFiles);

        controlImageFolder = controlImageFolderFor(sources.programFolder, getTag(jobText, "controlStyleActual"),
                                                   sources.defaultControlStyle);
        for (const std::string_view name : controlImages) {
            std::string image = controlImageFolder + std::string(name);
            registerMedia(paths::isExistingFile(image), image, true, false, true);
        }
        const std::string fonts = ovOpen(controlImageFolder + "fonts.txt");
        if (!fonts.empty())
            for (const char* tag : {"navbarfontname", "navbarfontsize", "navbarfontcolour"})
                jobText = setTag(jobText, tag, getTag(fonts, tag));
    }
    for (const std::string& missing : missingFiles)
        if (!missing.empty())
            collected.leftOut.missingMedia.push_back(missing);
    return std::move(collected.leftOut);
}

void ovExport::preparePage(std::size_t position, PreparationRun& run)
{
    const PreparationSources& sources = run.sources;
    Collected& collected = run.collected;
    const std::string& file = sources.questionFiles[position];
    // A page the job prepared from an author's page is judged, named and finds its media as that
    // page, wherever the prepared copy lies.
    const auto preparedFrom = sources.preparedFrom.find(file);
    const std::string& authors = preparedFrom == sources.preparedFrom.end() ? file : preparedFrom->second;
    const std::string reference = position < sources.questionRefs.size() ? sources.questionRefs[position] : "";
    LeftOut& leftOut = collected.leftOut;
    if (!paths::isExistingFile(authors)) {
        // A page found nowhere is named by the path its reference holds.
        LeftOut::add(leftOut.missingPages, authors.empty() ? getTag(reference, "ovFileAbs") : authors);
        return;
    }
    if (sources.progressCount)
        sources.progressCount(collected.pagesRead);
    ++collected.pagesRead;
    const envelope::Read read = envelope::openFile(authors);
    const questionpage::PageFault fault = questionpage::fileFault(read);
    if (fault == questionpage::PageFault::NewerVersion) {
        LeftOut::add(leftOut.newerPages, authors);
        return;
    }
    // A page that does not read whole (cut short, damaged inside its objects, garbage, another
    // kind of file) would go in as a blank or a broken one.
    std::optional<envelope::Read> preparedCopy;
    const envelope::Read& prepared = authors == file ? read : preparedCopy.emplace(envelope::openFile(file));
    if (fault != questionpage::PageFault::None || questionpage::fileFault(prepared) != questionpage::PageFault::None) {
        LeftOut::add(leftOut.damagedPages, authors);
        return;
    }
    std::string page = getTag(prepared.text, "ovQuestion");
    const std::string password = getTag(authors == file ? page : getTag(read.text, "ovQuestion"), "ovpsswrd");
    if (!password.empty() && !(sources.passwordRemembered && sources.passwordRemembered(password))) {
        LeftOut::add(leftOut.protectedPages, authors);
        return;
    }
    if (sources.applyTestStyle)
        sources.applyTestStyle(run.testStyle, authors, page, run.mode, testStyleText);
    if (run.mode == singlePage) {
        pageWidth = getTagInt(page, "xSize", -1) - 6;
        pageHeight = pageAreaHeight = getTagInt(page, "ySize", -1);
    }
    if (!bankMode)
        page = setTag(page, "Categories", categoriesOf(reference));
    if (run.mode != package)
        fillTextReferences(page);
    if (run.mode == wholeTest)
        for (const char* image : {"tick.gif", "cross.gif"}) {
            std::string path = run.buttonsFolder + image;
            registerMedia(paths::isExistingFile(path), path, false, run.rename, false);
        }
    resolvePageMedia(page, paths::folderOf(authors), run);

    const bool preTest = getTagInt(page, "isPreTest", 0) != 0;
    if (bankMode)
        (preTest ? collected.preTestRefs : collected.questionRefs) += element("qRef", reference);
    page = setTag(page, "exeBase", shippedButtonsFolder);
    const std::string wrapped = element("ovQuestion", page);
    const std::string entry = bankMode ? bankfile::encodePage(bankMediaNames(wrapped)) : wrapped;
    int& k = preTest ? collected.preTestCount : collected.questionCount;
    (preTest ? preTestList : questionList) += element(bankfile::pageElementName(static_cast<std::size_t>(k++)), entry) + crLf;
    pageList += element(bankfile::pageElementName(static_cast<std::size_t>(pageCount)), entry);
    pageNames += element("questionName" + std::to_string(pageCount), authors);
    ++pageCount;
}

void ovExport::resolvePageMedia(std::string& page, const std::string& folder, PreparationRun& run)
{
    const bool rename = run.rename;
    const auto pair = [this, &folder, rename](std::string& object, const std::string& absolute, const std::string& relative) {
        resolveMedia(object, folder, rename, relative, absolute);
    };
    for (const char* name : {"tickFile", "crossFile", "questionAudio"})
        pair(page, std::string(name) + "Abs", std::string(name) + "Rel");

    std::string background = getTag(page, "ovBackground");
    if (!resolveMedia(background, folder, rename, "bgFilePathRel", "bgFilePathAbs").empty())
        page = setTag(page, "ovBackground", background);

    eachElement(page, "ovPicture", [&](std::string& picture) {
        if (!run.showFeedback && inFeedbackView(picture))
            return false;
        for (const char* name : {"picFilePath", "picOverFilePath", "picDownFilePath", "picAudio"})
            pair(picture, std::string(name) + "Abs", std::string(name) + "Rel");
        return true;
    });
    eachElement(page, "ovButton", [&](std::string& button) {
        button = setTag(button, "exeButtonPath", shippedButtonsFolder);
        const bool trueFalse = getTagInt(button, "buttonType", 0) != 0;
        // A package takes a button's state images only when the button has images of its own.
        const bool stateImages = run.mode != package || getTag(button, "ButtonStyle") == "1";
        if (stateImages)
            for (int n = 1; n <= (trueFalse ? 7 : 3); ++n) {
                const std::string name = (trueFalse ? "tf" : "s") + std::to_string(n);
                pair(button, name, name + "r");
            }
        // Named arrays: a list chosen by ?: would outlive the braced lists it was made from.
        static constexpr std::array<const char*, 2> trueFalseSounds{"ButtonSound2", "ButtonSound3"};
        static constexpr std::array<const char*, 1> selectSounds{"ButtonSound1"};
        for (const char* sound : trueFalse ? std::span<const char* const>(trueFalseSounds) : std::span<const char* const>(selectSounds))
            pair(button, sound, std::string(sound) + "Rel");
        return true;
    });
    eachElement(page, "ovDrag", [&](std::string& drag) {
        for (const char* name : {"dragFilePath", "dragOverFilePath", "dragDownFilePath"})
            pair(drag, std::string(name) + "Abs", std::string(name) + "Rel");
        return true;
    });
    if (run.showFeedback)
        eachElement(page, "ovFeedback", [&](std::string& feedback) {
            pair(feedback, "FeedbackAudioAbs", "FeedbackAudioRel");
            return true;
        });
    eachElement(page, "ovVideo", [&](std::string& video) {
        if (!run.showFeedback && inFeedbackView(video))
            return false;
        pair(video, "videoFilePathAbs", "videoFilePathRel");
        return true;
    });
}

void ovExport::resetJob()
{
    resourceFolder.clear();
    preTestList.clear();
    questionList.clear();
    testStyleText.clear();
    siteSettings.clear();
    pageList.clear();
    pageNames.clear();
    mediaCount = missingCount = pageCount = 0;
    mediaFiles.fill({});
    missingFiles.fill({});
    keepName.fill(false);
    webNamed.fill(false);
    mediaStart.fill(-1);
    mediaEnd.fill(-1);
}
