// The drag item's life cycle: a new or loaded item, its button or pictures and frame in each page
// state, its look and styles, saving, and turning a text item into a picture item.
#include "ovdrag.h"

#include "answerlistentry.h"
#include "besidepagefile.h"
#include "bringtofront.h"
#include "codepage.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "filebytes.h"
#include "inspector.h"
#include "kindfont.h"
#include "objectfiles.h"
#include "objecttexts.h"
#include "ovdragparts.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "pagewindow.h"
#include "paths.h"
#include "picture.h"
#include "picturefile.h"
#include "qimageconversion.h"
#include "qtcolour.h"
#include "reporter.h"
#include "tagtext.h"

#include <string_view>

namespace {

using namespace dragparts;

// A missing size of the editing frame reads as 200 pixels.
constexpr int fallbackFrameSize = 200;

// Language text of a new item's name.
constexpr int itemWord = 110;

} // namespace

// The fields are set by position, so their order must follow ObjectKind. The tag names are also
// written out literally in defaultProps, buildButton and dragCaptions, and 112 and 113 are the
// numbers dragCaptions gives for place and size, so a change here has to be made there too.
const ObjectKind ovDrag::kind = {
    "ovDrag", "D", "Drag undefined", "DragLockPosition", "DragLayer", 6,
    &Inspector::showDragSettings, &Inspector::hideDragTab, "d", "DragName", itemWord, "DragStyle",
    {"DragLeft", "DragTop", "DragWidth", "DragHeight"}, 112, 113, false,
};

std::string ovDrag::defaultProps()
{
    // ApplyInspectorEdit refuses a tag that reads empty unless it is a look tag, so a property the
    // inspector edits needs a non-empty default. A picture path of 0 stands for no picture.
    return "<DragLeft>450</DragLeft><DragTop>350</DragTop><DragHeight>30</DragHeight><DragWidth>100</DragWidth>"
           "<dragFilePathAbs>0</dragFilePathAbs><dragFilePathRel></dragFilePathRel>"
           "<dragOverFilePathAbs>0</dragOverFilePathAbs><dragOverFilePathRel></dragOverFilePathRel>"
           "<dragDownFilePathAbs>0</dragDownFilePathAbs><dragDownFilePathRel></dragDownFilePathRel>"
           "<DragMarkIfNotSelected>0</DragMarkIfNotSelected><DragResultsText>-empty45646-</DragResultsText>"
           "<targets></targets><dragCanIntersect>0</dragCanIntersect><DragLockPosition>0</DragLockPosition>"
           "<DragStyle>0</DragStyle><DragBorder>1</DragBorder><DragFontStyle>0</DragFontStyle>"
           "<DragFontName>Verdana</DragFontName>"
           "<DragColour>clWhite</DragColour><DragFontColour>clBlack</DragFontColour><DragFontSize>12</DragFontSize>";
}

ovDrag::ovDrag(DocumentObject& model)
    : ovObject(kind, model)
{
    // A default QPoint is (0, 0), which would read as the offset of a rectangle being dragged;
    // each slot has to start out marked as staying.
    targetOffsets.fill({notMoving, notMoving});
}

ovDrag::~ovDrag()
{
    // The widgets' mouse handlers capture this item, so they must not outlive it. The QPointer
    // members read null for a widget already destroyed elsewhere, and deleting null does nothing.
    ShowTargetShapes(false, false);
    freePictures();
    delete itemButton_;
    delete markImage_;
    answerlistentry::free(listLabel_, listGrid_);
}

std::unique_ptr<ovDrag> ovDrag::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int number)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ovDrag> item(new ovDrag(model));
    item->initDefault(parent, state, position, defaultProps(), languageText(itemWord) + " " + std::to_string(number));
    // Layer -1 with feedback "0" is the combination that passes the guard in BuildControls;
    // rebuild uses the same one.
    item->BuildControls(state, -1, parent, "0");
    item->highlightNew();
    return item;
}

std::unique_ptr<ovDrag> ovDrag::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                              const std::string& text, bool select)
{
    std::unique_ptr<ovDrag> item(new ovDrag(model));
    item->loadFromProps(parent, state, position, text, select);
    return item;
}

// --- Building ---

void ovDrag::BuildControls(int state, int buildLayer, QWidget* parent, const std::string& feedbackShown)
{
    // The item stands on the page itself and comes after the layered kinds: the page's last layer
    // pass (or a build for any layer).
    if (feedbackShown != "0" || buildLayer > 0)
        return;
    mode = state;
    inTextList = false;
    if (state > pagestate::textList)
        answerlistentry::free(listLabel_, listGrid_);
    attachTo(parent);
    if (state < pagestate::editing) {
        // This also frees the text-list entry, so an entry for the list state has to be added
        // after this call.
        DestroyControls();
        return;
    }
    // A deleted item stays in memory for undo with history.exists false, and builds nothing.
    if (history.exists)
        CreateControls(state, -1, true);
}

void ovDrag::CreateControls(int state, int, bool front)
{
    if (!parentControl || !history.exists)
        return;
    mode = state;
    delete markImage_;
    // Must come before the targets are read again below: that read replaces the working copy with
    // the stored value, and edits not yet stored would be lost.
    if (targetsChanged)
        StoreTargets();
    bool missingPicture = false;
    if (const auto pictures = objectfiles::findDragPictures(props, ownerPage().pageFilePath()))
        missingPicture = !buildPictures(*pictures);
    else
        buildButton();

    // The old rectangles belong to the old slots, so they go before the working copy is replaced.
    ShowTargetShapes(false, false);
    marking::readTargets(getTag(props, "targets"), targets);
    ShowTargetShapes(editorMainWindow().ShowDragTargets(), false);

    if (state == pagestate::preview) {
        delete frame;
        previewDragging = false;
        // Only the rectangles go. The targets just read stay in the working copy.
        ShowTargetShapes(false, false);
        placedMark = 0;
        // SaveToText writes this slot as the item's answer, so -1 also clears an answer from an
        // earlier preview.
        placedTarget = -1;
        // At home with no answer, the item holds no place in the page's order.
        ownerPage().preview().forgetDragSelection(this);
    } else if (state == pagestate::editing) {
        buildFrame(missingPicture, front);
    }
}

bool ovDrag::buildPictures(const std::array<std::string, 3>& files)
{
    // An item has either a button or pictures, so a former text item gives up its button here.
    delete itemButton_;
    bool missing = false;
    const auto build = [&](const std::string& file, QPointer<ImageWidget>& image, bool named) {
        QImage loaded;
        // A picture that already has its widget is kept and its file is not read again. Whoever
        // changes a path must therefore delete the widget first, as afterInspectorEdit and
        // GoToHistoryState do, or the old picture stays.
        if (file.empty() || (!image && loadPictureFile(loaded, file).status != PictureFileLoad::Status::Loaded)) {
            delete image;
            missing = missing || named;
            return;
        }
        if (!image) {
            image = new ImageWidget(parentControl);
            image->setPicture(loaded);
            image->setTransparent(true);
            image->setCursor(Qt::PointingHandCursor);
            // The widget is sender and context at once, so the connections end with it. They are
            // made only for a new widget; connecting on each build would run every handler several
            // times.
            ImageWidget* control = image;
            QObject::connect(control, &ImageWidget::mousePressed, control,
                             [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                                 PreviewMouseDown(button, shift, x, y);
                             });
            QObject::connect(control, &ImageWidget::mouseMoved, control,
                             [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) { PreviewMouseMove(shift, x, y); });
            QObject::connect(control, &ImageWidget::mouseReleased, control,
                             [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                                 PreviewDrop(button, shift, x, y);
                             });
        }
        const QSize size = image->picture().size();
        // The size is the picture's own, not the stored DragWidth and DragHeight.
        image->setGeometry(QRect(homePosition(), size));
        objectfiles::takeDragSize(props, {size.width(), size.height()});
        image->show();
        bringToFront(*image);
    };
    build(files[0], itemImage_, true);
    // A pointer-over or held picture counts as missing only when one was chosen. With the path at
    // 0 its absence is normal; with a path whose file does not load, the result is false and the
    // frame is filled solid red.
    build(files[1], overImage_, getTag(props, overPicture.absolute) != "0");
    build(files[2], downImage_, getTag(props, downPicture.absolute) != "0");
    // Building shows each picture, and all of them lie at the same place, so these two are hidden
    // again until the mouse calls for them.
    for (ImageWidget* image : {overImage_.data(), downImage_.data()}) {
        if (image)
            image->hide();
    }
    return !missing;
}

void ovDrag::buildButton()
{
    // movingControl prefers a picture to the button, so one left over would be moved in the
    // button's stead.
    delete itemImage_;
    // The button is kept across rebuilds and its handlers are connected once; the lines below
    // refresh its place, caption and look each time.
    if (!itemButton_) {
        itemButton_ = new ColourButton(parentControl);
        ColourButton* button = itemButton_;
        QObject::connect(button, &ColourButton::mousePressed, button,
                         [this](Qt::MouseButton pressed, Qt::KeyboardModifiers shift, int x, int y) {
                             PreviewMouseDown(pressed, shift, x, y);
                         });
        QObject::connect(button, &ColourButton::mouseMoved, button,
                         [this](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) { PreviewMouseMove(shift, x, y); });
        QObject::connect(button, &ColourButton::mouseReleased, button,
                         [this](Qt::MouseButton released, Qt::KeyboardModifiers shift, int x, int y) {
                             PreviewDrop(released, shift, x, y);
                         });
    }
    itemButton_->setGeometry(getTagInt(props, "DragLeft", 0), getTagInt(props, "DragTop", 0),
                             getTagInt(props, "DragWidth", 0), getTagInt(props, "DragHeight", 0));
    itemButton_->setCursor(Qt::PointingHandCursor);
    itemButton_->setCaption(captionOf(getTag(props, "DragName"), codepage::current()));
    ApplyStyle();
    itemButton_->show();
    bringToFront(*itemButton_);
    delete overImage_;
    delete downImage_;
}

void ovDrag::buildFrame(bool missingPicture, bool front)
{
    ShapeWidget* shape = ensureFrame(QRect(homePosition(), storedSize(fallbackFrameSize)), front);
    shape->setBrushColour(Qt::red);
    shape->setBrushStyle(missingPicture ? ShapeWidget::BrushStyle::Solid : ShapeWidget::BrushStyle::Clear);
    setFrameHint();
    // The button or pictures were brought to the front when built, so the frame has to follow to
    // lie above them.
    bringToFront(*shape);
    // SetSelected does little without a frame, so this comes last. As the item is already
    // selected, the inspector's row is left alone, but the targets are drawn again as editable.
    if (selected)
        SetSelected(true);
}

void ovDrag::setFrameHint()
{
    if (!frame)
        return;
    const std::string name = getTag(props, "DragName");
    // ControlMouseMove cuts off the first four characters and shows the rest: for Cat the stored
    // hint is autoCat and the author sees Cat. The prefix must keep that length.
    frame->setToolTip(name == emptyValue ? QString() : codepage::toQString("auto" + name));
}

void ovDrag::ApplyStyle()
{
    if (!history.exists)
        return;
    props = pagestyle::withLook(kind.element, std::move(props), styleTextFor(getTag(props, kind.styleTag)));
    if (itemButton_)
        paintButton();
}

void ovDrag::paintButton()
{
    // Callers make sure the button exists. A missing border tag reads as framed, and the colour
    // fallbacks match the defaults of a new item.
    itemButton_->setFramed(getTagInt(props, "DragBorder", 1) != 0);
    itemButton_->setFaceColour(toQColor(colourOf(getTag(props, "DragColour"), "clWhite")));
    itemButton_->setCaptionColour(toQColor(colourOf(getTag(props, "DragFontColour"), "clBlack")));
    itemButton_->setFont(kindFont(props, "Drag", 10));
}

void ovDrag::freePictures()
{
    delete itemImage_;
    delete overImage_;
    delete downImage_;
}

void ovDrag::DestroyControls()
{
    // Only widgets go. Target edits not yet stored remain in the working copy with targetsChanged
    // set, for SaveToText or the next build to store.
    freePictures();
    delete itemButton_;
    delete frame;
    delete markImage_;
    delete groupFrame;
    answerlistentry::free(listLabel_, listGrid_);
    ShowTargetShapes(false, false);
}

QWidget* ovDrag::contentControl() const
{
    return movingControl();
}

QWidget* ovDrag::movingControl() const
{
    // The picture wins, so itemBox and the preview measure what the candidate sees.
    if (itemImage_)
        return itemImage_;
    return itemButton_;
}

QRect ovDrag::itemBox() const
{
    const QWidget* control = movingControl();
    return control ? control->geometry() : QRect();
}

void ovDrag::placeControlsAt(int left, int top)
{
    // The hidden pictures move too, so that they appear exactly over the item when shown.
    for (QWidget* control : std::initializer_list<QWidget*>{frame, itemButton_, itemImage_, overImage_, downImage_}) {
        if (control)
            control->move(left, top);
    }
    if (groupFrame)
        groupFrame->move(left - 2, top - 2);
}

void ovDrag::resizeControls(int width, int height)
{
    // Pictures keep their own size.
    for (QWidget* control : std::initializer_list<QWidget*>{frame, itemButton_}) {
        if (control)
            control->resize(width, height);
    }
    if (groupFrame)
        groupFrame->resize(width + 4, height + 4);
}

std::string ovDrag::SaveToText()
{
    if (!history.exists)
        return {};
    // The saved text is made from props, which lacks edits held only in the working copy.
    if (targetsChanged)
        StoreTargets();
    // The item's saved answer names no file: no page file is needed. The item itself changes only
    // as a save prepares the page.
    return elementOf(objecttexts::asSaved(kind.element, props, {}, placedTarget));
}

// --- Making a picture of a text item ---

std::string ovDrag::freeImageFileName()
{
    const std::string page = ownerPage().pageFilePath();
    const std::string base = paths::changeExtension(page, "");
    std::string name = fileNamePart(getTag(props, "DragName"));
    // An unnamed item takes its id instead, so that the file name still tells items apart.
    if (name.empty() || name == fileNamePart(emptyValue))
        name = fileNamePart(getTag(props, "id"));
    return firstFreeFileName(
        [&](int copy) { return base + "_" + name + (copy > 1 ? "_" + std::to_string(copy) : "") + "_.gif"; });
}

void ovDrag::MakeItemImage()
{
    // Without a button the item is no text item, and an unsaved page gives no path to put the file
    // beside.
    if (!itemButton_ || ownerPage().pageFilePath().empty())
        return;
    const std::string file = freeImageFileName();
    if (file.empty())
        return;
    if (auto* shape = qobject_cast<ShapeWidget*>(frame.data()))
        shape->setPenStyle(ShapeWidget::PenStyle::Clear);
    const picture::Encoded gif = picture::encodeGif(picture::fromQImage(itemButton_->grab().toImage()));
    // An encoding error is passed on as a failed write, so the one check below reports both.
    const filebytes::WriteResult written = gif.ok ? filebytes::write(file, gif.bytes) : filebytes::WriteResult{false, gif.error};
    if (!written.ok) {
        // The item stays a text item: a picture that was never written is not named.
        platform::report(paths::fileName(file) + ": " + written.error);
        return;
    }
    // The normal edit route sets the path as a property change, then fills in the relative path
    // and rebuilds the item with its picture. It acts only on a selected item.
    ApplyInspectorEdit(normalPicture.absolute, file);
}
