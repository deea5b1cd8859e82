// The answer button's life cycle: a new or loaded button, where its pictures come from, and its
// controls in each page state.
#include "ovbutton.h"

#include "bringtofront.h"
#include "buttonpictures.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "filetags.h"
#include "inspector.h"
#include "objectfiles.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "pagewindow.h"
#include "picturefile.h"
#include "tagtext.h"

#include <QMouseEvent>


namespace {

// The preview's mouse events of a button, taken on its lowest picture, which stays shown: the
// pictures above it let the pointer through, so hiding one of them during a press cannot lose
// the release.
class PictureMouse : public QObject {
public:
    // The picture is this filter's parent, so deleting the label deletes the filter with it;
    // buildPicture can create one without keeping a pointer.
    PictureMouse(ovButton& button, QLabel* picture)
        : QObject(picture), button(button)
    {
        // Without tracking Qt sends moves only while a mouse button is held, and the hover
        // pictures would not follow a free pointer.
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }

protected:
    // True stops the event at the label; false lets it go on. The x passed on is counted from the
    // label's left edge, as splitX is.
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = mouse->position().toPoint().x();
        if (type == QEvent::MouseMove) {
            // Both handlers test the mode themselves, so outside the preview this call changes
            // nothing.
            button.isTrueFalse() ? button.TrueFalseMouseMove(x) : button.PreviewMouseMove();
            // In the preview kept from the page, whose own mouse move ends every hover.
            return button.mode == pagestate::preview;
        }
        // Only the left button answers. The press shows the coming answer and plays its sound; the
        // release stores it.
        if (mouse->button() == Qt::LeftButton) {
            if (type == QEvent::MouseButtonPress)
                button.isTrueFalse() ? button.TrueFalseMouseDown(x) : button.PreviewMouseDown();
            else
                button.isTrueFalse() ? button.TrueFalseMouseUp(x) : button.PreviewClick();
        }
        return false;
    }

private:
    ovButton& button;
};

} // namespace

const ObjectKind ovButton::kind = {
    "ovButton", "B", "Button undefined", "ButtonLockPosition", "ButtonLayer", 3,
    &Inspector::showButtonSettings, &Inspector::hideButtonTab, "b", "ButtonName", 108, "ButtonStyle",
    {"buttonLeft", "buttonTop", "buttonWidth", "buttonHeight"}, 84, 97, false,
};

std::string ovButton::defaultProps()
{
    // A width and height of 0 let the first build take the size from the pictures.
    std::string text = "<ButtonLayer>3</ButtonLayer><buttonLeft>450</buttonLeft><buttonTop>350</buttonTop>"
                       "<buttonWidth>0</buttonWidth><buttonHeight>0</buttonHeight>"
                       "<ButtonLockPosition>0</ButtonLockPosition><buttonStretch>0</buttonStretch>"
                       "<buttonType>0</buttonType><ButtonStyle>0</ButtonStyle>"
                       "<buttonResultsText>-empty45646-</buttonResultsText>";
    // Each picture tag gets a twin ending in r, which holds the path relative to the page once the
    // author picks a picture. CreateDefault overwrites the zeros.
    for (const char* tag : buttonpictures::tags)
        text += std::string("<") + tag + ">0</" + tag + "><" + tag + "r></" + tag + "r>";
    text += "<buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfNotSelected>0</buttonMarkIfNotSelected>"
            "<buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected>"
            "<buttonMarkIfFalseSelected>0</buttonMarkIfFalseSelected>"
            "<buttonMarkIfNoTFSelection>0</buttonMarkIfNoTFSelection>"
            "<ButtonSound1>0</ButtonSound1><ButtonSound2>0</ButtonSound2><ButtonSound3>0</ButtonSound3>"
            "<ButtonSound1Rel>0</ButtonSound1Rel><ButtonSound2Rel>0</ButtonSound2Rel>"
            "<ButtonSound3Rel>0</ButtonSound3Rel>";
    return text;
}

ovButton::ovButton(DocumentObject& model)
    : ovObject(kind, model)
{
}

std::unique_ptr<ovButton> ovButton::CreateDefault(DocumentObject& model, QWidget* parent, int state, std::int32_t position, int slot)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ovButton> button(new ovButton(model));
    button->initDefault(parent, state, position, defaultProps(), languageText(kind.nameText) + " " + std::to_string(slot + 1));
    // These must be in the text before CreateControls, which finds the picture files through it.
    for (const char* tag : buttonpictures::tags)
        button->props = setTag(button->props, tag, buttonpictures::standardPicture(tag));
    // Layer -1 switches the layer test off, so the new button is built whatever layer it stands
    // in.
    button->CreateControls(state, -1, false);
    button->highlightNew();
    return button;
}

std::unique_ptr<ovButton> ovButton::LoadFromProps(DocumentObject& model, QWidget* parent, int state, std::int32_t position,
                                                  const std::string& text, bool select)
{
    std::unique_ptr<ovButton> button(new ovButton(model));
    button->loadFromProps(parent, state, position, text, select);
    // buttonType mirrors its tag and decides how many slots are used, so it is read again after
    // the property text has been replaced.
    button->buttonType = getTagInt(button->props, "buttonType", 0);
    if (!button->isDocumentText(text))
        button->replaceMissingPictures();
    return button;
}

void ovButton::replaceMissingPictures()
{
    objectfiles::replaceMissingButtonPictures(props, ownerPage().pageFilePath());
}

void ovButton::ApplyStyle()
{
    // Written straight to props and not through SetProperty, so a rebuild adds no undo step.
    props = pagestyle::withButtonPictures(std::move(props), pageStyles(), ownerPage().pageFilePath());
}

void ovButton::BuildControls(int state, int buildLayer, QWidget* parent, const std::string& feedbackShown)
{
    // This test comes before attachTo, so a build for another view leaves the button's parent as
    // it was.
    if (feedbackShown != "0")
        return;
    attachTo(parent);
    CreateControls(state, buildLayer, true);
}

void ovButton::CreateControls(int state, int buildLayer, bool front)
{
    // Set before any early return, because the mouse and preview handlers go by mode even when
    // this call builds nothing.
    mode = state;
    inTextList = false;
    if (state > pagestate::textList)
        delete choiceGroup;
    if (state < pagestate::editing) {
        DestroyControls();
        return;
    }
    // A negative buildLayer fits every button; otherwise a build of layer 2 leaves a button in
    // layer 3 alone.
    if (!parentControl || (buildLayer >= 0 && buildLayer != layer))
        return;
    delete markImage;
    // Clears the pictures of an earlier answer now, since the history test below may return before
    // the rebuild that hides them all.
    if (state == pagestate::preview) {
        answerState = marking::noChoice;
        RestoreAnswer();
    }
    if (!history.exists)
        return;
    const std::string pageFile = ownerPage().pageFilePath();
    // The order matters: the sounds and the style may change props, the type and picture files are
    // then read from it, and usedSlots depends on buttonType.
    objectfiles::findButtonSounds(props, pageFile);
    ApplyStyle();
    buttonType = getTagInt(props, "buttonType", 0);
    const objectfiles::ButtonPictures pictures = objectfiles::findButtonPictures(props, pageFile, state == pagestate::editing);
    substituted_ = pictures.substituted;
    const bool stretch = getTagInt(props, "buttonStretch", 0) == 1;
    // Ascending order makes the stack: a new child widget lies above its older siblings, and front
    // raises each in turn, so slot 0 stays lowest, as PictureMouse needs.
    for (int slot = 0; slot < usedSlots(); ++slot)
        buildPicture(slot, pictures.files[static_cast<std::size_t>(slot)], stretch, front);
    // Slot 0's own size is what takeButtonSize is offered; all slots then share one rectangle, so
    // that they cover each other exactly.
    const QPixmap first = images[0]->pixmap();
    const objectfiles::Size size = objectfiles::takeButtonSize(props, {first.width(), first.height()});
    const QRect bounds(homePosition(), QSize(size.width, size.height));
    for (int slot = 0; slot < usedSlots(); ++slot)
        images[static_cast<std::size_t>(slot)]->setGeometry(bounds);
    setVisible(0, true);
    // Whole-number half: a width of 101 gives 50. A width of 2 or less keeps the earlier value.
    if (isTrueFalse() && bounds.width() > 2)
        splitX = bounds.width() / 2;
    if (state == pagestate::editing)
        buildFrame(bounds, front);
    else
        delete frame;
}

void ovButton::buildPicture(int slot, const std::string& file, bool stretch, bool front)
{
    QPointer<QLabel>& picture = images[static_cast<std::size_t>(slot)];
    // Labels are kept from build to build, so slot 0 gets its event filter once per label and not
    // once per build.
    if (!picture) {
        picture = new QLabel(parentControl);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setCursor(Qt::PointingHandCursor);
        if (slot == 0)
            new PictureMouse(*this, picture);
        else
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    QImage image;
    loadPictureFile(image, file);
    picture->setPixmap(QPixmap::fromImage(image));
    // With stretch the picture fills the label; without it, it keeps its own size from the top
    // left corner and the label cuts off the rest.
    picture->setScaledContents(stretch);
    // Every slot starts hidden; CreateControls shows slot 0 again when all are placed.
    picture->hide();
    if (front)
        bringToFront(*picture);
}

void ovButton::buildFrame(const QRect& bounds, bool front)
{
    auto* shape = ensureFrame(bounds, front);
    showSelectionLook(selected);
    shape->setBrushColour(Qt::red);
    shape->setBrushStyle(substituted_ ? ShapeWidget::BrushStyle::Solid : ShapeWidget::BrushStyle::Clear);
    const std::string name = getTag(props, kind.nameTag);
    shape->setToolTip(name == emptyValue ? QString() : codepage::toQString("auto" + name));
    // Done whatever front says: the frame has to lie above the pictures to receive the mouse while
    // editing.
    bringToFront(*shape);
    // Repeated now that the frame exists, since without one SetSelected only stores the flag.
    if (selected)
        SetSelected(true);
}

void ovButton::DestroyControls()
{
    // A QPointer becomes null when its widget dies, so these deletes may be repeated and later
    // tests see that the control is gone.
    for (auto& picture : images)
        delete picture;
    delete frame;
    delete markImage;
    delete groupFrame;
    // Takes the radio buttons, their layout and choiceButtons_ along, which are its children.
    delete choiceGroup;
}

void ovButton::placeControlsAt(int left, int top)
{
    for (auto& picture : images) {
        if (picture)
            picture->move(left, top);
    }
    if (frame)
        frame->move(left, top);
    // The group frame stands 2 pixels outside on each side: a button at 450, 350 has it at 448,
    // 348, and resizeControls adds 4 to width and height to match.
    if (groupFrame)
        groupFrame->move(left - 2, top - 2);
}

void ovButton::resizeControls(int width, int height)
{
    for (auto& picture : images) {
        if (picture)
            picture->resize(width, height);
    }
    if (frame)
        frame->resize(width, height);
    if (groupFrame)
        groupFrame->resize(width + 4, height + 4);
}

void ovButton::setVisible(int slot, bool visible)
{
    // An empty slot is passed over, so callers may name slots 3 to 6 even on a select button,
    // which fills only 0 to 2.
    if (QLabel* picture = images[static_cast<std::size_t>(slot)])
        picture->setVisible(visible);
}

void ovButton::hidePictures(int fromSlot)
{
    // Runs over all seven slots whatever the button's kind. Callers pass 1 to keep slot 0, the
    // resting picture that also takes the mouse.
    for (int slot = fromSlot; slot < pictureSlots; ++slot)
        setVisible(slot, false);
}
