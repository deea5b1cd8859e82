/*
 * Turns a text object's tags into Qt settings in two separate steps. textLookOf() reads the tags
 * into a plain value without touching a widget, and applyTextLook() puts that value on a label.
 * The box behind the text is handled apart from them, straight from the tags.
 */
#include "textlook.h"

#include "codepage.h"
#include "colourtext.h"
#include "qtcolour.h"
#include "shapewidget.h"
#include "tagtext.h"

#include <QLabel>

namespace {

constexpr std::int32_t defaultFontSize = 12;

} // namespace

Qt::Alignment textAlignmentOf(std::int32_t ovAlignment)
{
    switch (ovAlignment) {
    case 0: return Qt::AlignLeft;
    case 1: return Qt::AlignHCenter;
    default: return Qt::AlignRight;
    }
}

TextLook textLookOf(std::string_view props)
{
    QFont font(codepage::toQString(getTag(props, "ovFontName")));
    const std::int32_t size = getTagInt(props, "ovFontSize", defaultFontSize);
    // QFont accepts only point sizes above 0, so a stored 0 or -3 becomes 12.
    font.setPointSize(size > 0 ? size : defaultFontSize);
    font.setBold(getTagInt(props, "ovBold", 0) == 1);
    font.setItalic(getTagInt(props, "ovItalic", 0) == 1);
    font.setUnderline(getTagInt(props, "ovUnderline", 0) == 1);
    return {font, toQColor(colourOf(getTag(props, "ovFontColour"), "clWindowText")),
            textAlignmentOf(getTagInt(props, "ovAlignment", 0))};
}

void applyTextLook(QLabel& label, const TextLook& look)
{
    label.setFont(look.font);
    // Edits a copy of the label's own palette, so its other colour roles stay as they are.
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, look.colour);
    label.setPalette(colours);
    // setAlignment() replaces the vertical flag as well, so AlignTop has to be added again each
    // time.
    label.setAlignment(look.alignment | Qt::AlignTop);
}

void paintTextBox(ShapeWidget& box, std::string_view props, std::string_view lineFallback,
                  std::string_view fillFallback)
{
    const std::int32_t look = getTagInt(props, "textbg", 0);
    // A textbg of 3 gives a solid pen 2 wide; for 1 the Clear style removes the border, whatever
    // the width.
    box.setPenWidth(look == 1 ? 1 : look - 1);
    box.setPenStyle(look == 1 ? ShapeWidget::PenStyle::Clear : ShapeWidget::PenStyle::Solid);
    box.setPenColour(toQColor(colourOf(getTag(props, "textLineColour"), lineFallback)));
    box.setBrushColour(toQColor(colourOf(getTag(props, "textbgColour"), fillFallback)));
    box.setBrushStyle(ShapeWidget::BrushStyle::Solid);
}
