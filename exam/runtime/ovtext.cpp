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

#include <algorithm>

namespace runtime {
namespace {

constexpr std::int32_t textDefaultSize = 100;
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
    const bool boxed = getTagInt(props, "textbg", 0) > 0;
    if (boxed) {
        if (!box_)
            box_ = new ShapeWidget(parent);
        box_->show();
        box_->raise();
    }
    const QSize size = buildLabel();
    if (boxed)
        placeBox(size);
    label_->show();
    label_->raise();
    label_->setVisible(!startsHidden);
}

QSize ovText::buildLabel()
{
    delete label_;
    delete scrollBox_;
    label_ = new TextLabel;
    QObject::connect(label_, &TextLabel::clicked, label_, [this] { LinkClick(); });
    if (window.isLinkValid(getTag(props, "TextLink")))
        label_->setCursor(Qt::PointingHandCursor);
    std::string caption = getTag(props, "ovString");
    caption = replaceAll(replaceAll(caption, "<ovLine>", ""), "</ovLine>", "");
    label_->setText(toShownText(caption, codepage::fromCharacterSet(window.languageCharset())));
    applyTextLook(*label_, textLookOf(props));

    const QSize size = textSize();
    const QPoint at(pixelTag("textLeft", 0), pixelTag("textTop", 0));
    if (getTagInt(props, "ScrollText", 0) == 1) {
        scrollBox_ = new QScrollArea(parent);
        scrollBox_->setFrameShape(QFrame::NoFrame);
        scrollBox_->setGeometry(QRect(at, size + QSize(scrollBarRoom, 0)));
        scrollBox_->setAutoFillBackground(false);
        scrollBox_->viewport()->setAutoFillBackground(false);
        // As high as its text, to scroll through.
        label_->resize(size.width(), std::max(label_->heightForWidth(size.width()), 1));
        scrollBox_->setWidget(label_);
        label_->setAutoFillBackground(false); // which setWidget switched on
        scrollBox_->show();
        scrollBox_->raise();
    } else {
        label_->setParent(parent);
        label_->setGeometry(QRect(at, size));
    }
    return size;
}

QSize ovText::textSize() const
{
    int width = pixelTag("textWidth", textDefaultSize);
    int height = pixelTag("textHeight", textDefaultSize);
    // Below 1 the size is automatic, as the editor and the web page show it: the text's own width,
    // the height of its lines.
    if (width < 1)
        width = label_->sizeHint().width();
    if (height < 1)
        height = std::max(label_->heightForWidth(width), 1);
    return {width, height};
}

void ovText::placeBox(QSize textSize)
{
    const QSize margins(2 * boxSpace, 2 * boxSpace);
    box_->setGeometry(QRect(QPoint(pixelTag("textLeft", 0) - boxSpace, pixelTag("textTop", 0) - boxSpace),
                            textSize + margins));
    paintTextBox(*box_, props, "clWindowText", "clWindow");
    box_->setVisible(!startsHidden);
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
