#include "colourlist.h"

#include "codepage.h"
#include "colourtext.h"
#include "qtcolour.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

QIcon swatch(std::int32_t colour)
{
    QPixmap pixmap(18, 12);
    pixmap.fill(toQColor(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

// The name shown for an identifier: without the library's "cl" prefix.
QString shownName(std::string_view identifier)
{
    return QString::fromLatin1(identifier.substr(2).data(), static_cast<int>(identifier.size() - 2));
}

// A colour without a name shows as the web's red, green and blue ("#FFF8D8"), not as the class
// library's colour text ("$00D8F8FF").
QString readableValue(std::int32_t colour)
{
    return toQColor(colour).name(QColor::HexRgb).toUpper();
}

// clDefault and clNone stand for "no colour of its own", which a colour list does not offer.
bool isPaintable(const NamedColour& named)
{
    return named.name != "clDefault" && named.name != "clNone";
}

} // namespace

ColourList::ColourList(QWidget* parent) : QComboBox(parent)
{
    setIconSize(QSize(18, 12));
    ResetColor();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            emit colourChanged(colour());
    });
}

void ColourList::setUserColours(UserColours provider)
{
    userColours = std::move(provider);
    ResetColor();
}

void ColourList::ResetColor()
{
    const bool hadColour = currentIndex() >= 0;
    const std::int32_t kept = colour();
    const QSignalBlocker quiet(this);
    clear();
    hasExtraEntry = false;
    for (int i = 0; userColours && i < maxUserColours; ++i) {
        const std::optional<UserColour> user = userColours(i);
        if (!user)
            break;
        addColour(codepage::toQString(user->name), user->colour);
    }
    for (const NamedColour& named : namedColours())
        if (isPaintable(named))
            addColour(shownName(named.name), named.value);
    if (hadColour)
        setColour(kept);
}

void ColourList::setColour(std::int32_t value)
{
    int index = findData(value);
    if (index < 0) {
        // One extra entry at most: it takes each colour that has no entry of its own.
        if (!hasExtraEntry)
            addItem(QString());
        hasExtraEntry = true;
        index = count() - 1;
        setItemText(index, readableValue(value));
        setItemIcon(index, swatch(value));
        setItemData(index, QVariant(static_cast<int>(value)));
        if (currentIndex() == index) {
            emit colourChanged(value);
            return;
        }
    }
    setCurrentIndex(index);
}

std::int32_t ColourList::colour() const
{
    const QVariant value = currentData();
    return value.isValid() ? value.toInt() : whiteColour;
}

void ColourList::addColour(const QString& name, std::int32_t value)
{
    addItem(swatch(value), name, QVariant(static_cast<int>(value)));
}
