#include "ovpicture.h"

#include "codepage.h"
#include "colourtext.h"
#include "imagewidget.h"
#include "paths.h"
#include "picturefile.h"
#include "picturetransparency.h"
#include "qtcolour.h"
#include "runtimewindow.h"
#include "shapewidget.h"
#include "tagtext.h"
#include "textoperations.h"

namespace runtime {
namespace {

constexpr std::int32_t pictureDefaultSize = 20;

// How a picture fills its box (picPosition); any other value centres it.
constexpr int boxSize = 0;
constexpr int ownSize = 1;
constexpr int stretched = 2;

} // namespace

bool isStartTestName(const std::string& pictureName)
{
    return codepage::lowerCase(stripChars(pictureName, "")) == "starttest";
}

std::unique_ptr<ovPicture> ovPicture::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    return std::unique_ptr<ovPicture>(new ovPicture(window, parent, std::move(props)));
}

ovPicture::ovPicture(RuntimeWindow& window, QWidget* parent, std::string props)
    : LayeredObject(window, parent, "ovPicture", "PictureLayer", std::move(props))
    , frameSpace(pixelTag("picturebg", 0))
    , startsHidden(hiddenUntilAnimated())
{
}

ovPicture::~ovPicture()
{
    DestroyControls();
}

ImageWidget* ovPicture::picture() const
{
    return picture_;
}

ImageWidget* ovPicture::overPicture() const
{
    return overPicture_;
}

ImageWidget* ovPicture::downPicture() const
{
    return downPicture_;
}

ShapeWidget* ovPicture::frame() const
{
    return frame_;
}

void ovPicture::CreateControls(int buildLayer)
{
    if (!parent || !buildsOn(buildLayer))
        return;
    sound = playableSound("picAudioAbs");
    const bool linked = window.isLinkValid(getTag(props, "PictureLink"));
    buildImage(picture_, "picFilePathAbs", linked);
    buildImage(overPicture_, "picOverFilePathAbs", linked);
    buildImage(downPicture_, "picDownFilePathAbs", linked);
    if (frameSpace > 0)
        buildFrame();

    for (QWidget* control : std::initializer_list<QWidget*>{frame_, picture_, overPicture_, downPicture_}) {
        if (control)
            control->raise();
    }
    for (QWidget* control : std::initializer_list<QWidget*>{frame_, picture_}) {
        if (control)
            control->setVisible(!startsHidden);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{overPicture_, downPicture_}) {
        if (control)
            control->hide();
    }
}

void ovPicture::buildImage(QPointer<ImageWidget>& image, const char* fileTag, bool linked)
{
    const std::string file = window.resolveMediaName(getTag(props, fileTag));
    if (!image) {
        QImage loaded;
        if (file == "0" || !paths::isExistingFile(file)
            || loadPictureFile(loaded, file).status != PictureFileLoad::Status::Loaded)
            return;
        image = new ImageWidget(parent);
        image->setPicture(loaded);
        image->setTransparent(drawnTransparent(file));
        QObject::connect(image, &ImageWidget::mouseMoved, image, [this] { MouseOver(); });
        QObject::connect(image, &ImageWidget::mousePressed, image, [this] { MouseDown(); });
        QObject::connect(image, &ImageWidget::mouseReleased, image, [this] { MouseUp(); });
        QObject::connect(image, &ImageWidget::clicked, image, [this] { PictureClick(); });
    }
    if (linked)
        image->setCursor(Qt::PointingHandCursor);
    else
        image->unsetCursor();

    const int sizing = getTagInt(props, "picPosition", boxSize);
    if (sizing == ownSize) {
        const QSize own = image->picture().size();
        props = setTag(props, "PictureWidth", std::to_string(own.width()));
        props = setTag(props, "PictureHeight", std::to_string(own.height()));
    }
    image->setFit(sizing == boxSize || sizing == ownSize ? ImageWidget::Fit::TopLeft
                  : sizing == stretched                  ? ImageWidget::Fit::Stretched
                                                         : ImageWidget::Fit::Centred);
    image->setGeometry(pixelTag("PictureLeft", 0), pixelTag("PictureTop", 0), pixelTag("PictureWidth", pictureDefaultSize),
                       pixelTag("PictureHeight", pictureDefaultSize));
}

void ovPicture::buildFrame()
{
    if (!frame_)
        frame_ = new ShapeWidget(parent);
    const QRect box(pixelTag("PictureLeft", 0), pixelTag("PictureTop", 0), pixelTag("PictureWidth", pictureDefaultSize),
                    pixelTag("PictureHeight", pictureDefaultSize));
    frame_->setGeometry(box.adjusted(-frameSpace, -frameSpace, frameSpace, frameSpace));
    const QColor colour = toQColor(colourOf(getTag(props, "picturebgColour"), "clWindow"));
    frame_->setPenColour(colour);
    frame_->setBrushColour(colour);
    frame_->setBrushStyle(ShapeWidget::BrushStyle::Solid);
}

void ovPicture::DestroyControls()
{
    delete frame_;
    delete picture_;
    delete overPicture_;
    delete downPicture_;
}

void ovPicture::MouseOver()
{
    if (overPicture_)
        overPicture_->show();
}

void ovPicture::MouseDown()
{
    if (downPicture_)
        downPicture_->show();
}

void ovPicture::MouseUp()
{
    if (downPicture_)
        downPicture_->hide();
}

void ovPicture::HideRollover()
{
    if (overPicture_)
        overPicture_->hide();
}

void ovPicture::PictureClick()
{
    if (sound != "0")
        window.playSound(sound);
    if (window.phase() == RunPhase::preTest && isStartTestName(getTag(props, "PictureName"))) {
        window.requestStartTest();
        if (picture_)
            picture_->hide();
    }
    window.openLink(getTag(props, "PictureLink"));
}

void ovPicture::SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible)
{
    if (!picture_)
        return;
    if (move) {
        for (ImageWidget* image : {picture_.data(), overPicture_.data(), downPicture_.data()}) {
            if (image)
                image->move(left, top);
        }
        if (frame_)
            frame_->move(left - frameSpace, top - frameSpace);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{frame_, picture_, overPicture_, downPicture_}) {
        if (control)
            control->setVisible(visible);
    }
}

void ovPicture::GetContentPosition(std::int32_t& left, std::int32_t& top)
{
    if (!picture_)
        return;
    left = picture_->x();
    top = picture_->y();
}

} // namespace runtime
