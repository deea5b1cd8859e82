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
#include "pagestate.h"
#include "pagewindow.h"
#include "paths.h"
#include "picturefile.h"
#include "tagtext.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr const char* soundTags[] = {"ButtonSound1", "ButtonSound2", "ButtonSound3"};

// The preview's mouse events of a button, taken on its lowest picture, which stays shown: the
// pictures above it let the pointer through, so hiding one of them during a press cannot lose
// the release.
class PictureMouse : public QObject {
public:
    PictureMouse(ovButton& button, QLabel* picture)
        : QObject(picture), button(button)
    {
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int x = mouse->position().toPoint().x();
        if (type == QEvent::MouseMove) {
            button.isTrueFalse() ? button.TrueFalseMouseMove(x) : button.PreviewMouseMove();
            // In the preview kept from the page, whose own mouse move ends every hover.
            return button.mode == pagestate::preview;
        }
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

// Whether the text names a hotspot picture, in any case. Plain ASCII is searched as it stands;
// other text through the code page's lower case, where a byte is not always a character.
bool mentionsHotspot(std::string_view text)
{
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c > 0; }))
        return codepage::lowerCase(text).find("hotspot") != std::string::npos;
    constexpr std::string_view rest = "otspot";
    const auto sameLetter = [](char wanted, char c) { return (c | 0x20) == wanted; };
    for (char first : {'h', 'H'}) {
        for (std::size_t at = text.find(first); at != std::string_view::npos; at = text.find(first, at + 1)) {
            if (text.size() - at > rest.size() && std::equal(rest.begin(), rest.end(), text.begin() + at + 1, sameLetter))
                return true;
        }
    }
    return false;
}

bool existsFromRoot(const std::string& path)
{
    return paths::isAbsolute(path) && paths::isExistingFile(path);
}

} // namespace

const ObjectKind ovButton::kind = {
    "ovButton", "B", "Button undefined", "ButtonLockPosition", "ButtonLayer", 3,
    &Inspector::showButtonSettings, &Inspector::hideButtonTab, "b", "ButtonName", 108, "ButtonStyle",
    {"buttonLeft", "buttonTop", "buttonWidth", "buttonHeight"}, 84, 97, false,
};

std::string ovButton::defaultProps()
{
    std::string text = "<ButtonLayer>3</ButtonLayer><buttonLeft>450</buttonLeft><buttonTop>350</buttonTop>"
                       "<buttonWidth>0</buttonWidth><buttonHeight>0</buttonHeight>"
                       "<ButtonLockPosition>0</ButtonLockPosition><buttonStretch>0</buttonStretch>"
                       "<buttonType>0</buttonType><ButtonStyle>0</ButtonStyle>"
                       "<buttonResultsText>-empty45646-</buttonResultsText>";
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

ovButton::ovButton()
    : ovObject(kind)
{
}

std::unique_ptr<ovButton> ovButton::CreateDefault(QWidget* parent, int state, std::int32_t position, int slot)
{
    std::unique_ptr<ovButton> button(new ovButton);
    button->initDefault(parent, state, position, defaultProps(), languageText(kind.nameText) + " " + std::to_string(slot + 1));
    for (const char* tag : buttonpictures::tags)
        button->props = setTag(button->props, tag, buttonpictures::standardPicture(tag));
    button->CreateControls(state, -1, false);
    button->highlightNew();
    return button;
}

std::unique_ptr<ovButton> ovButton::LoadFromProps(QWidget* parent, int state, std::int32_t position,
                                                  const std::string& text, bool select)
{
    std::unique_ptr<ovButton> button(new ovButton);
    button->loadFromProps(parent, state, position, text, select);
    button->buttonType = getTagInt(button->props, "buttonType", 0);
    button->convertOlderStyle();
    button->replaceMissingPictures();
    return button;
}

void ovButton::convertOlderStyle()
{
    if (!getTag(props, kind.styleTag).empty())
        return;
    std::string older = getTag(props, "buttonStyle");
    if (older == "1")
        older = "2";
    else if (older == "0")
        older = "1";
    props = setTagIfChanged(props, kind.styleTag, older);
}

std::string ovButton::pageFolder()
{
    return paths::folderOf(ownerPage().pageFilePath());
}

void ovButton::replaceMissingPictures()
{
    const std::string style = getTag(props, kind.styleTag);
    if (style == "1")
        return;
    const bool styleFolder = buttonpictures::isStyleFolder(style);
    const std::string folder = pageFolder();
    for (const char* tag : buttonpictures::tags) {
        const std::string relative = getTag(props, std::string(tag) + "r");
        if (!relative.empty() && paths::isExistingFile(paths::join(folder, relative)))
            continue;
        const std::string absolute = getTag(props, tag);
        if (existsFromRoot(absolute))
            continue;
        std::string found = buttonpictures::stylePicture(styleFolder ? style : "", tag);
        if (found.empty())
            found = buttonpictures::standardPicture(tag);
        // A picture still missing where it was looked for keeps its place in the text.
        if (found != absolute)
            props = setTag(props, tag, found);
    }
}

void ovButton::ApplyStyle()
{
    std::string style = getTag(props, kind.styleTag);
    if (style == "1")
        return;
    if (style == "0")
        style = getTag(styleTextFor("0"), kind.styleTag);
    if (style == "2")
        style.clear();
    else if (style.empty() || style == "0" || style == "1")
        return; // the page's style names no button pictures
    const std::string page = ownerPage().pageFilePath();
    for (const char* tag : buttonpictures::tags) {
        const std::string file = buttonpictures::stylePicture(style, tag);
        if (file.empty())
            continue;
        props = setTag(props, tag, file);
        props = setTag(props, std::string(tag) + "r", relativePath(page, file));
    }
}

void ovButton::BuildControls(int state, int buildLayer, QWidget* parent, const std::string& feedbackShown)
{
    if (feedbackShown != "0")
        return;
    attachTo(parent);
    CreateControls(state, buildLayer, true);
}

void ovButton::CreateControls(int state, int buildLayer, bool front)
{
    mode = state;
    inTextList = false;
    if (state > pagestate::textList)
        delete choiceGroup;
    if (state < pagestate::editing) {
        DestroyControls();
        return;
    }
    if (!parentControl || (buildLayer >= 0 && buildLayer != layer))
        return;
    delete markImage;
    if (state == pagestate::preview) {
        answerState = marking::noChoice;
        RestoreAnswer();
    }
    if (!exists)
        return;
    for (const char* tag : soundTags) {
        if (getTag(props, tag) != "0")
            resolveFileTags(props, pageFolder(), std::string(tag) + "Rel", tag);
    }
    ApplyStyle();
    buttonType = getTagInt(props, "buttonType", 0);
    const int stretch = getTagInt(props, "buttonStretch", 0);
    QSize size(getTagInt(props, kind.box.width, 0), getTagInt(props, kind.box.height, 0));
    if (stretch == 0)
        size = QSize(0, 0);
    substituted_ = false;
    // A size of 0 takes the first picture's.
    QRect bounds(homePosition(), size);
    for (int slot = 0; slot < usedSlots(); ++slot)
        buildPicture(slot, pictureFile(slot, state), bounds, stretch == 1, front);
    setVisible(0, true);
    if (isTrueFalse() && bounds.width() > 2)
        splitX = bounds.width() / 2;
    props = setTag(props, kind.box.width, std::to_string(bounds.width()));
    props = setTag(props, kind.box.height, std::to_string(bounds.height()));
    if (state == pagestate::editing)
        buildFrame(bounds, front);
    else
        delete frame;
}

std::string ovButton::pictureFile(int slot, int state)
{
    int picture = slot + 1;
    if (!isTrueFalse() && state == pagestate::editing && slot == 0 && mentionsHotspot(props))
        picture = 2;
    const std::string tag = (isTrueFalse() ? "tf" : "s") + std::to_string(picture);
    const std::string partner = tag + "r";
    std::string file = resolveFileTags(props, pageFolder(), partner, tag);
    if (file.empty())
        file = resolveFileTags(props, buttonpictures::folder(), partner, tag);
    if (file.empty()) {
        file = buttonpictures::standardPicture(tag);
        props = setTag(props, tag, file);
        props = setTag(props, partner, relativePath(ownerPage().pageFilePath(), file));
        substituted_ = true;
    }
    return file;
}

void ovButton::buildPicture(int slot, const std::string& file, QRect& bounds, bool stretch, bool front)
{
    QPointer<QLabel>& picture = images[static_cast<std::size_t>(slot)];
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
    if (bounds.width() < 1)
        bounds.setWidth(images[0]->pixmap().width());
    if (bounds.height() < 1)
        bounds.setHeight(images[0]->pixmap().height());
    picture->setGeometry(bounds);
    picture->setScaledContents(stretch);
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
    bringToFront(*shape);
    if (selected)
        SetSelected(true);
}

void ovButton::DestroyControls()
{
    for (auto& picture : images)
        delete picture;
    delete frame;
    delete markImage;
    delete groupFrame;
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
    if (QLabel* picture = images[static_cast<std::size_t>(slot)])
        picture->setVisible(visible);
}

void ovButton::hidePictures(int fromSlot)
{
    for (int slot = fromSlot; slot < pictureSlots; ++slot)
        setVisible(slot, false);
}
