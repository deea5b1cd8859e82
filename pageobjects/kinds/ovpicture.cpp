/*
 * Shows a picture on the page as up to three image widgets in one box: the main picture, one for
 * hovering and one for a pressed mouse button, with an optional coloured box behind them and a
 * frame while editing. The property text is the source of it all: CreateControls finds the files
 * it names, and buildImage loads them and fits them to the box. An image widget that still exists
 * is reused without reading its file again, so code that changes a file must free the widget
 * before the next build. Inspector edits change the property text first and then rebuild as little
 * as the tag allows.
 */
#include "ovpicture.h"

#include "animationsteps.h"
#include "clock.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "filetags.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "paths.h"
#include "picturefile.h"
#include "picturetransparency.h"
#include "pixels.h"
#include "qtcolour.h"
#include "tagtext.h"
#include "undocaptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A missing size reads as 200 pixels.
constexpr int pictureFallbackSize = 200;

// Language texts: the none entry of the style picture list, and the words of a new name.
constexpr int noStylePicture = 44;
constexpr int feedbackWord = 129;
constexpr int pictureWord = 195;

// Tags an inspector edit takes even when the picture does not hold them yet.
constexpr std::array<std::string_view, 5> addableTags{"PictureLink", "picturebg", "picturebgColour",
                                                      "PictureLinkNewWindow", "PicStyle"};

// Tags with the same number share a caption, so a change of left reads like a change of top.
// PicStyle and the step tags are not listed, as undoCaption handles them itself.
constexpr std::array<UndoCaption, 16> pictureCaptions{{
    {"PictureLeft", 196}, {"PictureTop", 196}, {"PictureWidth", 197}, {"PictureHeight", 197},
    {"PictureName", 198}, {"picFilePathAbs", 199}, {"picOverFilePathAbs", 200}, {"picDownFilePathAbs", 201},
    {"picPosition", 202}, {"picAudioAbs", 203}, {"PictureLockPosition", 204}, {"PictureLayer", 205},
    {"picturebg", 18}, {"picturebgColour", 481}, {"PictureLink", 149}, {"PictureLinkNewWindow", 149},
}};
constexpr int pictureStyleCaption = 486;
constexpr int pictureStepCaption = 519;

using namespace objectfiles::picturesizing;

} // namespace

// The style tag is empty, unlike the menu's: PicStyle is handled by this class's own edit and
// caption code.
const ObjectKind ovPicture::kind = {
    "ovPicture", "P", "Picture undefined", "PictureLockPosition", "PictureLayer", 7,
    &Inspector::showPictureSettings, &Inspector::hidePictureTab, "p", "PictureName", pictureWord, "",
    {"PictureLeft", "PictureTop", "PictureWidth", "PictureHeight"}, 196, 197, true,
};

// A path of "0" means that no file is wanted, which CreateControls tells apart from a file that
// cannot be found. The tags picturebg, picturebgColour, PictureLinkNewWindow and PicStyle are
// absent here and come in with their first edit, through addableTags.
std::string ovPicture::defaultProps(const std::string& feedback)
{
    return "<PictureLayer>7</PictureLayer><PictureLeft>10</PictureLeft><PictureTop>80</PictureTop>"
           "<PictureWidth>200</PictureWidth><PictureHeight>200</PictureHeight><picFilePathAbs>0</picFilePathAbs>"
           "<picFilePathRel></picFilePathRel><picPosition>9</picPosition>"
           "<picOverFilePathAbs>0</picOverFilePathAbs><picOverFilePathRel></picOverFilePathRel>"
           "<picDownFilePathAbs>0</picDownFilePathAbs><picDownFilePathRel></picDownFilePathRel>"
           "<feedback>" +
           feedback +
           "</feedback><picAudioAbs>0</picAudioAbs><picAudioRel></picAudioRel>"
           "<PictureLockPosition>0</PictureLockPosition><PictureLink>-empty45646-</PictureLink>";
}

ovPicture::ovPicture(DocumentObject& model)
    : ovObject(kind, model)
{
}

// The images' signal handlers hold a pointer to this object, so the images must not outlive it on
// the page.
ovPicture::~ovPicture()
{
    freeImages();
    delete backBox_;
}

std::unique_ptr<ovPicture> ovPicture::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number,
                                                    const std::string& feedback)
{
    std::unique_ptr<ovPicture> picture(new ovPicture(model));
    // A picture in a feedback box says so in its name.
    std::string name = languageText(pictureWord) + " " + std::to_string(number);
    if (feedback != "0")
        name = languageText(feedbackWord) + " " + name;
    // The name is finished before this call. For number 3 it is text 195 and "3", with text 129 in
    // front when the picture belongs to a feedback box.
    picture->initDefault(parent, state, position, defaultProps(feedback), name);
    picture->soundFile.clear();
    picture->CreateControls(state, -1, true);
    inspector().fillStylePictureList();
    return picture;
}

std::unique_ptr<ovPicture> ovPicture::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                    const std::string& text, bool select)
{
    std::unique_ptr<ovPicture> picture(new ovPicture(model));
    picture->loadFromProps(parent, state, position, text, select);
    inspector().fillStylePictureList();
    return picture;
}

// Gathered anew for each build, so a change of the page's style takes effect the next time the
// files are looked up.
objectfiles::StylePictures ovPicture::stylePictures()
{
    return {editorMainWindow().stylesFolder(), ownerPage().pageStyle(), editorMainWindow().masterStyleName(),
            languageText(noStylePicture)};
}

// Builds or refreshes the widgets for a page state. A negative buildLayer fits every layer;
// otherwise only a picture on that layer is built. With rebuild set, all images are loaded again
// and restacked; without it, existing widgets stay and are only fitted and placed again.
void ovPicture::CreateControls(int state, int buildLayer, bool rebuild)
{
    if (!parentControl || (buildLayer >= 0 && buildLayer != layer))
        return;
    // The mode is entered before the check on history, so it is also up to date for a picture that
    // does not exist at the current history state.
    enterMode(state);
    if (!history.exists)
        return;
    if (rebuild)
        freeImages();
    const objectfiles::PictureFiles files = objectfiles::findPictureFiles(props, ownerPage().pageFilePath(), stylePictures());
    // "0" stands for no sound, and ImageClick tests for exactly that.
    soundFile = files.sound.empty() ? "0" : files.sound;
    const bool styled = files.styled;
    bool missing = false;
    const std::string& mainFile = files.main;
    // An empty file name frees the widget left from an earlier build. It counts as missing only if
    // the tag asks for a file: "0" is a picture without an over or down image, while any other
    // value is a file that was not found.
    const auto otherFile = [&](const std::string& file, const char* absoluteTag, QPointer<ImageWidget>& image) {
        if (file.empty()) {
            delete image;
            missing = missing || getTag(props, absoluteTag) != "0";
        }
        return file;
    };
    const std::string overFile = otherFile(files.over, "picOverFilePathAbs", overImage_);
    const std::string downFile = otherFile(files.down, "picDownFilePathAbs", downImage_);

    // Passed by reference through the buildImage calls, which may set it to a picture's own size.
    // The main picture therefore goes first, and the backing box and frame come last, when the
    // size is settled.
    QRect box(shownPosition(), storedSize(pictureFallbackSize));
    if (mainFile.empty() || !buildImage(mainImage_, mainFile, true, box)) {
        delete mainImage_;
        missing = true;
    }
    // A style picture gets no over or down image built here.
    if (!styled) {
        if (!overFile.empty() && !buildImage(overImage_, overFile, false, box))
            missing = true;
        if (!downFile.empty() && !buildImage(downImage_, downFile, false, box))
            missing = true;
    }
    // Hidden until the mouse handlers show them, because a newly built image is shown at once and
    // would cover the main picture.
    for (ImageWidget* image : {overImage_.data(), downImage_.data()}) {
        if (image)
            image->hide();
    }

    backMargin = pixels::clamped(getTagInt(props, "picturebg", 0));
    if (backMargin < 1)
        delete backBox_;
    else
        placeBackBox(box);
    // Raised from back to front, so the down image ends on top and the backing box lies under all
    // the images. Without a rebuild the stacking is left alone, and the picture keeps its place
    // among the page's other objects.
    if (rebuild) {
        for (QWidget* control : std::initializer_list<QWidget*>{backBox_, mainImage_, overImage_, downImage_}) {
            if (control)
                control->raise();
        }
    }

    if (state != pagestate::editing) {
        delete frame;
        return;
    }
    ShapeWidget* shape = ensureFrame(box, rebuild);
    shape->setBrushColour(Qt::red);
    // A solid red frame tells the author that a file is missing or could not be loaded; otherwise
    // the frame is clear and the picture shows through.
    shape->setBrushStyle(missing ? ShapeWidget::BrushStyle::Solid : ShapeWidget::BrushStyle::Clear);
    // The rebuild leaves the selected flag as it was, so the selection is applied again to the
    // controls just built.
    if (rebuild && selected)
        SetSelected(true);
}

// Loads the file only if there is no widget yet, then fits and places the widget in either case.
// Returns false only when loading fails, and then image is still null.
bool ovPicture::buildImage(QPointer<ImageWidget>& image, const std::string& file, bool mainPicture, QRect& box)
{
    if (!image) {
        QImage loaded;
        if (loadPictureFile(loaded, file).status != PictureFileLoad::Status::Loaded)
            return false;
        image = new ImageWidget(parentControl);
        image->setPicture(loaded);
        image->setTransparent(drawnTransparent(file));
        // The image is the context of these connections, so they end when it is deleted. All three
        // images are connected, since an over or down image covers the main one when shown and
        // then receives the mouse itself.
        QObject::connect(image, &ImageWidget::mouseMoved, image, [this] { ImageMouseMove(); });
        QObject::connect(image, &ImageWidget::mousePressed, image, [this] { ImageMouseDown(); });
        QObject::connect(image, &ImageWidget::mouseReleased, image, [this] { ImageMouseUp(); });
        QObject::connect(image, &ImageWidget::clicked, image, [this] { ImageClick(); });
        image->show();
    }
    const int sizing = getTagInt(props, "picPosition", boxSize);
    const bool firstPicture = mainPicture && sizing == firstOwnSizeThenStretched;
    const QSize own = image->picture().size();
    // When this returns true, the caller's box takes the picture's own size, which everything
    // placed afterwards follows.
    if (objectfiles::takePictureSize(props, {own.width(), own.height()}, mainPicture))
        box.setSize(own);
    // With firstOwnSizeThenStretched the main picture is stretched, but an over or down image
    // falls through to centred.
    image->setFit(sizing == boxSize || sizing == ownSize       ? ImageWidget::Fit::TopLeft
                  : sizing == stretched || firstPicture         ? ImageWidget::Fit::Stretched
                                                                : ImageWidget::Fit::Centred);
    image->setGeometry(box);
    return true;
}

// The box reaches backMargin pixels beyond the picture on each side: a margin of 5 around a 200 by
// 200 picture at 10, 80 gives a 210 by 210 box at 5, 75. Pen and brush share one colour, so no
// border shows.
void ovPicture::placeBackBox(const QRect& box)
{
    if (!backBox_) {
        backBox_ = new ShapeWidget(parentControl);
        backBox_->show();
    }
    backBox_->setGeometry(box.adjusted(-backMargin, -backMargin, backMargin, backMargin));
    const QColor colour = toQColor(colourOf(getTag(props, "picturebgColour"), "clWindow"));
    backBox_->setPenColour(colour);
    backBox_->setBrushColour(colour);
}

// The pointers clear themselves as the widgets go, so this may run when some or all are already
// gone.
void ovPicture::freeImages()
{
    delete mainImage_;
    delete overImage_;
    delete downImage_;
}

void ovPicture::DestroyControls()
{
    freeImages();
    delete backBox_;
    releaseEditorControls();
}

// Left and top are the picture's own corner. At left 100 with a margin of 5, the backing box goes
// to 95 and the group frame to 98. These offsets must agree with the sizes in resizeControls.
void ovPicture::placeControlsAt(int left, int top)
{
    for (QWidget* control : std::initializer_list<QWidget*>{mainImage_, overImage_, downImage_, frame}) {
        if (control)
            control->move(left, top);
    }
    if (backBox_)
        backBox_->move(left - backMargin, top - backMargin);
    if (groupFrame)
        groupFrame->move(left - 2, top - 2);
}

void ovPicture::resizeControls(int width, int height)
{
    for (QWidget* control : std::initializer_list<QWidget*>{mainImage_, overImage_, downImage_, frame}) {
        if (control)
            control->resize(width, height);
    }
    // The margin counts on both sides: a width of 200 with a margin of 5 gives 210. The group
    // frame, 2 pixels outside, becomes 204.
    if (backBox_)
        backBox_->resize(width + 2 * backMargin, height + 2 * backMargin);
    if (groupFrame)
        groupFrame->resize(width + 4, height + 4);
}

void ovPicture::ShowAnimationStep(int step)
{
    showStepOnPage(step);
}

// Moves and shows only the images and their backing box; the frame and group frame are left alone.
// Left and top are ignored unless move is set, and without a main image nothing happens.
void ovPicture::SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible)
{
    if (!mainImage_)
        return;
    for (ImageWidget* image : {mainImage_.data(), overImage_.data(), downImage_.data()}) {
        if (!image)
            continue;
        if (move)
            image->move(left, top);
        image->setVisible(visible);
    }
    if (backBox_) {
        if (move)
            backBox_->move(left - backMargin, top - backMargin);
        backBox_->setVisible(visible);
    }
}

// Without a main image left and top keep the values they came in with, so the caller must set them
// beforehand.
void ovPicture::GetContentPosition(std::int32_t& left, std::int32_t& top)
{
    if (!mainImage_)
        return;
    left = mainImage_->x();
    top = mainImage_->y();
}

void ovPicture::AddMoveTo(ShapeWidget* sender, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    const QPoint home = homePosition();
    showMarkerStep(sender, home.x(), home.y());
}

// A later build without rebuild set would keep the old widgets and show the wrong files, as
// buildImage does not read a file for a widget that exists.
void ovPicture::GoToHistoryState(std::int32_t n)
{
    // The next build loads the files that the restored text names.
    if (history.existsAt(n))
        freeImages();
    ovObject::GoToHistoryState(n);
}

// The time of the press alone decides; button and position play no part. A press taken over opens
// the way to choose the main picture's file.
bool ovPicture::pressTakenOver(Qt::MouseButton, int, int)
{
    if (!presses.press(platform::clock().elapsedMs()))
        return false;
    inspector().AddPicture("picFilePathAbsAdd");
    return true;
}

void ovPicture::EndHover()
{
    ovObject::EndHover();
    if (overImage_)
        overImage_->hide();
}

// Shows the over image on any move over the picture; EndHover hides it again.
void ovPicture::ImageMouseMove()
{
    if (overImage_)
        overImage_->show();
}

// Qt sends the release to the widget that took the press, even though the down image now covers
// it, so ImageMouseUp still runs and hides it.
void ovPicture::ImageMouseDown()
{
    if (downImage_)
        downImage_->show();
}

void ovPicture::ImageMouseUp()
{
    if (downImage_)
        downImage_->hide();
}

void ovPicture::ImageClick()
{
    if (soundFile != "0")
        editorMainWindow().playSound(soundFile);
}

// Only the first edit of an addable tag takes the short way: setting picturebg on a new picture
// adds the tag here, and later edits go through the base. As this way bypasses the base, it checks
// the selection itself.
void ovPicture::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    const bool addable = std::find(addableTags.begin(), addableTags.end(), tag) != addableTags.end();
    if (selected && addable && !animation::holdsTag(props, tag)) {
        SetProperty(tag, value);
        afterInspectorEdit(tag);
        return;
    }
    ovObject::ApplyInspectorEdit(tag, value);
}

// Runs after the new value is in props and brings the widgets in line with it.
void ovPicture::afterInspectorEdit(const std::string& tag)
{
    PageWindow& owner = ownerPage();
    if (tag == "picturebg" || tag == "picturebgColour") {
        backMargin = pixels::clamped(getTagInt(props, "picturebg", 0));
        if (backMargin < 1) {
            delete backBox_;
        } else if (!backBox_) {
            // A box created now would lie above the images, as new child widgets go on top, so the
            // page view is refreshed instead of calling placeBackBox.
            owner.refreshPageView();
            inspector().showPictureSettings(props);
            inspector().showInspectorTab("p");
        } else {
            placeBackBox(QRect(homePosition(), storedSize(pictureFallbackSize)));
        }
    } else if (tag == "picAudioAbs") {
        const std::string value = getTag(props, tag);
        if (value != "0") {
            props = setTag(props, "picAudioRel", relativePath(owner.pageFilePath(), value));
        } else {
            inspector().setControlText("PictureSoundFile", "");
            props = setTag(props, "picAudioRel", "0");
        }
        // No image is freed, so this only finds the sound file again and leaves the loaded
        // pictures in place.
        CreateControls(mode, -1, false);
    } else if (tag == "picFilePathAbs") {
        takeFileEdit("picFilePathAbs", "picFilePathRel", "PictureFileName", mainImage_);
    } else if (tag == "picOverFilePathAbs") {
        takeFileEdit("picOverFilePathAbs", "picOverFilePathRel", "PictureOverFileName", overImage_);
    } else if (tag == "picDownFilePathAbs") {
        takeFileEdit("picDownFilePathAbs", "picDownFilePathRel", "PictureDownFileName", downImage_);
    } else if (tag == "picPosition") {
        // The loaded pictures stay; only their fit, the box and the frame are worked out again.
        CreateControls(mode, -1, false);
    } else if (tag == "PicStyle") {
        // Freed so that the next build loads the picture that the style names instead of keeping
        // the old one.
        delete mainImage_;
        owner.refreshPageView();
        inspector().showPictureSettings(props);
    } else if (tag == "PictureName") {
        owner.buildObjectsMenu();
    } else {
        ovObject::afterInspectorEdit(tag);
    }
}

// Shared by the three picture files. Choosing or clearing a file resets PicStyle, and the relative
// path is kept in step with the absolute one, with "0" in both when there is no file.
void ovPicture::takeFileEdit(const char* absoluteTag, const char* relativeTag, const char* label,
                             QPointer<ImageWidget>& image)
{
    PageWindow& owner = ownerPage();
    // The snapshot for the undo step was taken before these changes, so they undo with the file.
    props = setTag(props, "PicStyle", "0");
    const std::string file = getTag(props, absoluteTag);
    if (file != "0") {
        inspector().setControlText(label, paths::fileName(file));
        props = setTag(props, relativeTag, relativePath(owner.pageFilePath(), file));
    } else {
        inspector().setControlText(label, "");
        props = setTag(props, relativeTag, "0");
    }
    // This has to come before the refresh, which would otherwise find the old widget and keep its
    // picture. The other two images are not touched.
    delete image;
    owner.refreshPageView();
    inspector().showPictureSettings(props);
}

std::string ovPicture::undoCaption(const std::string& tag) const
{
    if (std::optional<std::string> caption = listedUndoCaption(pictureCaptions, tag))
        return *caption;
    if (tag == "PicStyle")
        return languageText(pictureStyleCaption);
    // Matches "ovA" anywhere in the tag, so it is tried only after the exact names.
    if (tag.find("ovA") != std::string::npos)
        return languageText(pictureStepCaption);
    return ovObject::undoCaption(tag);
}
