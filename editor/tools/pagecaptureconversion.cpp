/*
 * Turns a finished recording into pictures on the active page. convertCapture checks the page,
 * asks the author, has the bitmaps written and only then opens the undo step, places the capture
 * and builds the frame pictures, followed by the pointer and the click mark. The folder, delay,
 * background and picture count are set on that way and read by the build methods, so these depend
 * on its order. Every picture ends in createPicture as one property text.
 */
#include "pagecaptureconversion.h"

#include "animationfolder.h"
#include "capturepicturetext.h"
#include "capturetrack.h"
#include "colourtext.h"
#include "filecopy.h"
#include "framebitmaps.h"
#include "messageboxes.h"
#include "ovobject.h"
#include "pagekinds.h"
#include "pagestate.h"
#include "paths.h"
#include "programfolder.h"
#include "reporter.h"
#include "tagtext.h"
#include "toolhost.h"
#include "toolpages.h"
#include "tovcapture.h"
#include "tovprog.h"
#include "uniquename.h"

#include <QCheckBox>
#include <QComboBox>

#include <filesystem>

namespace {

// Language texts of the conversion.
constexpr int convertQuestion = 544, convertCaption = 545, frameWordText = 547;
// The first frame picture gets layer 9, the next 8, and from the ninth on all get 1.
constexpr int firstLayer = 9;

// Null when the form is absent or of another type, so each use of the result is guarded.
TovProg* progressWindow(ToolHost& host)
{
    return qobject_cast<TovProg*>(host.editorForm("ovProg"));
}

// Every text a picture of the page holds or can get back by undo: a bitmap that one of them
// names must stay.
std::string pictureReferences(const PageDocument& document)
{
    std::string references;
    for (const DocumentObject& picture : document.objects) {
        if (!isOfKind(picture, KindIndex::picture))
            continue;
        references += picture.props;
        for (const std::string& earlier : picture.history.historyTexts)
            references += earlier;
    }
    return references;
}

} // namespace

PageCaptureConversion::PageCaptureConversion(ToolHost& toolHost)
    : pictureTemplate(capture::pictureTemplate()), backgroundColour(capture::noBackground), host(toolHost)
{
}

void PageCaptureConversion::captureStarted(TovCapture&)
{
    // placeCapture sets the colour only when a shape is selected; without this reset a new
    // recording would take over the colour of the last one.
    backgroundColour = capture::noBackground;
}

void PageCaptureConversion::convertCapture(TovCapture& window)
{
    if (window.checkCapturePage(true))
        return;
    if (messageBoxes().showMessageBox(host.messageText(convertQuestion), MessageBoxes::modeYesNo, 1)
        != MessageBoxes::resultYes)
        return;
    ToolPage& page = *activeToolPage(host.pageWindows());
    TovProg* progress = progressWindow(host);
    if (progress) {
        progress->initProgress(0, window.recording.frameCount());
        progress->showProgress(0, "Capture", "Converting animation...");
    }
    animationFolder = capture::animationFolderOf(page.document().filePath);
    std::error_code error;
    std::filesystem::create_directories(paths::nativePath(animationFolder), error);
    // Clearing has to come before the writing: no picture names the new bitmaps yet, so nothing in
    // the reference text would speak for them.
    capture::clearAnimationFolder(animationFolder, pictureReferences(page.document()));
    const capture::FrameBitmaps bitmaps =
        capture::writeFrameBitmaps(window.workFolder, window.recording.frameCount(), animationFolder, [progress] {
            if (progress)
                progress->stepProgress();
        });
    if (!bitmaps.ok) {
        // The page names none of the bitmaps yet: it stays as it was.
        if (progress)
            progress->hide();
        platform::report(bitmaps.error);
        return;
    }
    // Opened only after the bitmaps are known to be on the disk, so a failed write leaves no undo
    // step behind.
    page.openStepFor({.objects = {}, .settings = true}, host.messageText(convertCaption));
    // One list position is 100 hundredths, a second: index 2 gives 200. An index of -1, with
    // nothing chosen, counts as 0.
    animationDelay = std::max(0, window.CaptureAnimationDelay->currentIndex()) * 100;
    int left = 0;
    int top = 0;
    // Must run before the frames are built, since it also fixes the background colour that the
    // opening frame's text takes in.
    placeCapture(window, page, left, top);
    pictureCount = 0;
    for (const capture::FrameBitmap& bitmap : bitmaps.bitmaps)
        buildCaptureAnimation(window, bitmap, left, top);
    buildMouseTrack(window, left, top);
    page.showStepMade();
    if (progress)
        progress->hide();
    if (window.checkCapturePage(true))
        return;
    page.switchToState(pagestate::preview);
}

// The first selected shape decides and the loop ends there; other selected shapes stay. Without
// one the capture is centred: 600 by 400 on a page of 800 by 600 with a tab bar of 30 goes to left
// 100, top 85. A recording wider than the page gets a negative left.
void PageCaptureConversion::placeCapture(TovCapture& window, ToolPage& page, int& left, int& top)
{
    for (ovObject* shape : existingObjectsOf(page, KindIndex::shape)) {
        if (!shape->selected)
            continue;
        left = getTagInt(shape->props, "ShapeLeft", 0);
        top = getTagInt(shape->props, "ShapeTop", 0);
        backgroundColour = colourOf(getTag(shape->props, "ShapePenColour"), "0");
        shape->DeleteIfSelected();
        // The selection must not keep pointing at the shape once it is deleted.
        if (page.selection().currentObject() == shape)
            page.selection().setCurrentObject(nullptr);
        return;
    }
    const QWidget* tabBar = page.TabBasePanel();
    const int tabs = tabBar ? tabBar->height() : 0;
    const QWidget& pageWindow = page.windowWidget();
    left = (pageWindow.width() - window.recording.width()) / 2;
    top = (pageWindow.height() - window.recording.height() - tabs) / 2;
}

void PageCaptureConversion::buildCaptureAnimation(TovCapture& window, const capture::FrameBitmap& bitmap, int left,
                                                  int top)
{
    if (window.checkCapturePage(true))
        return;
    capture::CapturePicture made;
    // pictureCount is still the number of pictures made before this one, so the name counts from 1
    // while the layer below starts at its highest.
    made.name = host.messageText(frameWordText) + " " + std::to_string(pictureCount + 1);
    made.layer = std::max(1, firstLayer - pictureCount);
    // The region is measured within the frame: with the capture at left 100, a changed part
    // starting at 40 goes to 140.
    made.left = left + bitmap.region.left;
    made.top = top + bitmap.region.top;
    made.width = bitmap.region.width();
    made.height = bitmap.region.height();
    made.file = bitmap.file;
    made.id = uniqueName("P");
    std::string text = capture::fillTemplate(pictureTemplate, made);
    ++pictureCount;
    const std::int32_t milliseconds = window.recording.frameTimes[static_cast<std::size_t>(bitmap.frame)];
    const std::vector<capture::Step> steps = capture::frameSteps(milliseconds, animationDelay);
    text += capture::stepsText(steps);
    // The whole division treats 0 to 9 milliseconds as the start of the recording; only a picture
    // that early carries the background. A frame at 10 milliseconds gets none.
    if (milliseconds / 10 <= 0)
        text += capture::backgroundElements(backgroundColour);
    createPicture(text);
}

void PageCaptureConversion::buildMouseTrack(TovCapture& window, int left, int top)
{
    const std::vector<capture::MouseRecord>& records = window.recording.mouse;
    // Without a single record there is no place to start the pointer from.
    if (records.empty())
        return;
    capture::CapturePicture pointer;
    pointer.name = "Mouse";
    // The pointer starts at the first record, whose place is relative to the recorded rectangle,
    // hence the shift by the capture's place.
    pointer.left = records[0].x + left;
    pointer.top = records[0].y + top;
    pointer.width = capture::pointerWidth;
    pointer.height = capture::pointerHeight;
    pointer.file = copiedButton("ovMouse.gif");
    pointer.id = uniqueName("P");
    ++pictureCount;
    // The pointer picture is made whether or not tracking is checked; the check box only goes into
    // the making of its steps.
    createPicture(capture::fillTemplate(pictureTemplate, pointer)
                  + capture::stepsText(capture::pointerSteps(records, left, top, animationDelay,
                                                             window.CaptureTrackMouse->isChecked())));
    if (!window.CaptureShowClicks->isChecked())
        return;
    capture::CapturePicture click;
    click.name = "Mouse Click";
    // The mark is first placed from the first record, even if that one is no click; its steps are
    // made from the whole list of records.
    click.left = records[0].x + left + capture::clickOffsetX;
    click.top = records[0].y + top + capture::clickOffsetY;
    click.width = capture::clickWidth;
    click.height = capture::clickHeight;
    click.file = copiedButton("ovClick.png");
    click.id = uniqueName("P");
    ++pictureCount;
    createPicture(capture::fillTemplate(pictureTemplate, click)
                  + capture::stepsText(capture::clickSteps(records, left, top, animationDelay)));
}

std::string PageCaptureConversion::copiedButton(const std::string& name)
{
    // Folder and name are joined as they are, so animationFolder has to end with a separator.
    const std::string target = animationFolder + name;
    filebytes::copyNew(platform::programFolder() + "buttons/" + name, target);
    return target;
}

void PageCaptureConversion::createPicture(const std::string& text)
{
    // The active page is looked up anew for each picture; with none open the text is dropped.
    if (ToolPage* page = activeToolPage(host.pageWindows()))
        page->createStoredObject(KindIndex::picture, text, false, "0");
}
