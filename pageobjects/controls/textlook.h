#pragma once
// How a text object's tags look on its controls, in the editor and the exam program alike: the
// label's font (ovFontName, ovFontSize, ovBold, ovItalic, ovUnderline), colour (ovFontColour) and
// alignment (ovAlignment), and the box behind the text (textbg, textLineColour, textbgColour).

#include <QColor>
#include <QFont>

#include <cstdint>
#include <string_view>

class QLabel;
class ShapeWidget;

struct TextLook {
    QFont font;
    QColor colour;
    Qt::Alignment alignment;
};

// ovAlignment: 0 left, 1 centred, any other value right.
Qt::Alignment textAlignmentOf(std::int32_t ovAlignment);

// The font of ovFontName and ovFontSize (12 when missing or below 1), each style on when its
// tag is 1; the colour of ovFontColour (the window text colour when it is not a colour).
TextLook textLookOf(std::string_view props);

// The look on label, its text kept to the top.
void applyTextLook(QLabel& label, const TextLook& look);

// The box behind a text: textbg 1 has no border, n of 2 or more a border n - 1 pixels wide, in
// textLineColour; the fill is textbgColour. The fallbacks colour what is not a colour.
void paintTextBox(ShapeWidget& box, std::string_view props, std::string_view lineFallback,
                  std::string_view fillFallback);
