#include "ovtext.h"

#include "codepage.h"
#include "runtimewindow.h"
#include "shapewidget.h"
#include "storedtext.h"
#include "tagtext.h"
#include "textlabel.h"
#include "textlook.h"
#include "textoperations.h"

#include <QScrollArea>

namespace runtime {
namespace {

constexpr std::int32_t defaultSize = 100;
// A scrolling text's box is this much wider than the text, for its scroll bar.
constexpr int scrollBarRoom = 20;

} // namespace

std::unique_ptr<ovText> ovText::LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props)
{
    return std::unique_ptr<ovText>(new ovText(window, parent, std::move(props)));
}

ovText::ovText(RuntimeWindow& window, QWidget* parent, std::string props)
    : LayeredObject(window, parent, "ovText", "TextLayer", std::move(props))
    , boxSpace(pixelTag("textbgSpace", 0))
    , startsHidden(hiddenUntilAnimated())
{
}

ovText::~ovText()
{
    DestroyControls();
}

TextLabel* ovText::label() const
{
    return label_;
}

QScrollArea* ovText::scrollBox() const
{
    return scrollBox_;
}

ShapeWidget* ovText::box() const
{
    return box_;
}

void ovText::CreateControls(int buildLayer)
{
    if (!parent || !buildsOn(buildLayer))
        return;
    if (getTagInt(props, "TextIsSubtitle", 0) == 1 && !window.subtitles()) {
        DestroyControls();
        return;
    }
    if (getTagInt(props, "textbg", 0) > 0)
        buildBox();
    buildLabel();
    showCaption();
    label_->show();
    label_->raise();
    label_->setVisible(!startsHidden);
}

void ovText::buildBox()
{
    if (!box_)
        box_ = new ShapeWidget(parent);
    box_->setGeometry(pixelTag("textLeft", 0) - boxSpace, pixelTag("textTop", 0) - boxSpace,
                      pixelTag("textWidth", defaultSize) + 2 * boxSpace, pixelTag("textHeight", defaultSize) + 2 * boxSpace);
    paintTextBox(*box_, props, "clWindowText", "clWindow");
    box_->show();
    box_->raise();
    box_->setVisible(!startsHidden);
}

void ovText::buildLabel()
{
    delete label_;
    delete scrollBox_;
    const int left = pixelTag("textLeft", 0);
    const int top = pixelTag("textTop", 0);
    const int width = pixelTag("textWidth", defaultSize);
    const int height = pixelTag("textHeight", defaultSize);
    if (getTagInt(props, "ScrollText", 0) == 1) {
        scrollBox_ = new QScrollArea(parent);
        scrollBox_->setFrameShape(QFrame::NoFrame);
        scrollBox_->setGeometry(left, top, width + scrollBarRoom, height);
        scrollBox_->setAutoFillBackground(false);
        scrollBox_->viewport()->setAutoFillBackground(false);
        label_ = new TextLabel;
        label_->resize(width, height);
        scrollBox_->setWidget(label_);
        label_->setAutoFillBackground(false); // which setWidget switched on
        scrollBox_->show();
        scrollBox_->raise();
    } else {
        label_ = new TextLabel(parent);
        label_->setGeometry(left, top, width, height);
    }
    QObject::connect(label_, &TextLabel::clicked, label_, [this] { LinkClick(); });
    if (window.isLinkValid(getTag(props, "TextLink")))
        label_->setCursor(Qt::PointingHandCursor);
}

void ovText::showCaption()
{
    std::string caption = getTag(props, "ovString");
    caption = replaceAll(replaceAll(caption, "<ovLine>", ""), "</ovLine>", "");
    label_->setText(toShownText(caption, codepage::fromCharacterSet(window.languageCharset())));
    applyTextLook(*label_, textLookOf(props));
    if (scrollBox_) // sized to its text, as wide as the text object
        label_->resize(label_->width(), std::max(label_->heightForWidth(label_->width()), 1));
}

void ovText::DestroyControls()
{
    delete label_;
    delete scrollBox_;
    delete box_;
}

void ovText::SetContentPosition(bool move, std::int32_t left, std::int32_t top, bool visible)
{
    if (!label_)
        return;
    if (move) {
        QWidget* content = scrollBox_ ? static_cast<QWidget*>(scrollBox_) : label_;
        content->move(left, top);
        if (box_)
            box_->move(left - boxSpace, top - boxSpace);
    }
    label_->setVisible(visible);
    if (box_)
        box_->setVisible(visible);
}

void ovText::GetContentPosition(std::int32_t& left, std::int32_t& top)
{
    const QWidget* content = scrollBox_ ? static_cast<QWidget*>(scrollBox_) : label_;
    if (!content)
        return;
    left = content->x();
    top = content->y();
}

void ovText::LinkClick()
{
    window.openLink(getTag(props, "TextLink"));
}

} // namespace runtime
