/*
 * Turns an answer field's tags into its box's frame, palette and font, branching only where the
 * two box classes set their frame differently.
 */
#include "fieldlook.h"

#include "colourtext.h"
#include "kindfont.h"
#include "qtcolour.h"
#include "tagtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void paintFieldLook(QWidget& box, std::string_view props)
{
    // A missing tag counts as 1 and gives a border.
    const bool border = getTagInt(props, "FieldBorder", 1) == 1;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(&box)) {
        memo->setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&box)) {
        edit->setFrame(border);
    }
    // Starting from the box's present palette leaves the roles not set here unchanged.
    QPalette colours = box.palette();
    colours.setColor(QPalette::Base, toQColor(colourOf(getTag(props, "FieldBackColour"), "clWhite")));
    colours.setColor(QPalette::Text, toQColor(colourOf(getTag(props, "FieldFontColour"), "clBlack")));
    box.setPalette(colours);
    box.setFont(kindFont(props, "Field", 10));
}
