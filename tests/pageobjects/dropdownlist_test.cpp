// A disabled drop-down list draws its frame from a picture kept per look: it must look exactly as
// the combo box it is would draw itself, for every look, the first time and from the kept picture.
#include "dropdownlist.h"

#include <QComboBox>
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct Look {
    const char* what;
    QColor back, text;
    QSize size;
    QString entry;
};

// A list shown as the editor shows a page's menus: disabled, its colours set, one entry.
template <typename List>
QImage drawn(const Look& look)
{
    List list;
    QPalette colours = list.palette();
    colours.setColor(QPalette::Base, look.back);
    colours.setColor(QPalette::Button, look.back);
    colours.setColor(QPalette::Text, look.text);
    colours.setColor(QPalette::ButtonText, look.text);
    list.setPalette(colours);
    if (!look.entry.isEmpty())
        list.addItem(look.entry);
    else
        list.setPlaceholderText(QStringLiteral("none chosen"));
    list.setEnabled(false);
    list.resize(look.size);
    return list.grab().toImage();
}

TEST(DropDownList, ADisabledListLooksAsTheComboBoxDrawsIt)
{
    const Look looks[] = {
        {"white on black", Qt::black, Qt::white, {140, 24}, QStringLiteral("Menu 1")},
        {"the page's default colours", Qt::white, Qt::black, {140, 24}, QStringLiteral("Menu 2")},
        {"another size", Qt::yellow, Qt::blue, {61, 40}, QStringLiteral("Q")},
        {"no entry, the placeholder", Qt::white, Qt::black, {90, 22}, QString()},
    };
    for (const Look& look : looks) {
        const QImage expected = drawn<QComboBox>(look);
        EXPECT_EQ(drawn<DropDownList>(look), expected) << look.what << ", drawn first";
        EXPECT_EQ(drawn<DropDownList>(look), expected) << look.what << ", from the kept picture";
    }
}

} // namespace
