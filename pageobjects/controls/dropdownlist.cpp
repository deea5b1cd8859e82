#include "dropdownlist.h"

#include "listframepicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

class DropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// One style for every list, owned by the application.
QStyle* dropDownStyle()
{
    static QPointer<DropDownStyle> style;
    if (!style) {
        style = new DropDownStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

void DropDownList::showPopup()
{
    droppedDown = true;
    if (fontWaiting) {
        fontWaiting = false;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    // Set when the list first drops down: a list given a style builds its drop-down at once, and
    // a style sheet or a style on every list of a page took most of the page's opening time.
    if (style() != dropDownStyle())
        setStyle(dropDownStyle());
    QComboBox::showPopup();
}

QSize DropDownList::sizeHint() const
{
    sizeReckoned = true;
    return QComboBox::sizeHint();
}

QSize DropDownList::minimumSizeHint() const
{
    sizeReckoned = true;
    return QComboBox::minimumSizeHint();
}

void DropDownList::changeEvent(QEvent* event)
{
    // The combo box keeps its size hint until a font change; one reckoned before must be renewed.
    if (event->type() == QEvent::FontChange && !droppedDown && !sizeReckoned && !isEditable()) {
        fontWaiting = true;
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void DropDownList::paintEvent(QPaintEvent* event)
{
    // An enabled list may be hovered and pressed, which a style may animate: drawn as it stands.
    if (isEnabled()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawPixmap(option.rect.topLeft(), listFramePicture(option, *this));
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
