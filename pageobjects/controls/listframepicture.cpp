#include "listframepicture.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <array>
#include <bit>

namespace {

// Everything the frame's look depends on: the style, the option's state and size, and every
// colour of the palette's present group. Packed as numbers, not written out: this runs at every
// paint of every list.
QString lookKey(const QStyleOptionComboBox& option, const QWidget& list, qreal ratio)
{
    std::array<quint64, 11 + 2 * QPalette::NColorRoles> numbers{
        0x6f72766c66726d65, // marks the key as ours
        reinterpret_cast<quintptr>(list.style()),
        static_cast<quint64>(option.state),
        static_cast<quint64>(option.subControls),
        static_cast<quint64>(option.activeSubControls),
        static_cast<quint64>(option.editable),
        static_cast<quint64>(option.frame),
        static_cast<quint64>(option.direction),
        static_cast<quint64>(option.rect.width()),
        static_cast<quint64>(option.rect.height()),
        std::bit_cast<quint64>(static_cast<double>(ratio)),
    };
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const QBrush& brush = option.palette.brush(static_cast<QPalette::ColorRole>(role));
        numbers[11 + 2 * role] = brush.color().rgba64();
        numbers[12 + 2 * role] = static_cast<quint64>(brush.style());
    }
    return QString(reinterpret_cast<const QChar*>(numbers.data()), static_cast<qsizetype>(sizeof(numbers) / sizeof(QChar)));
}

} // namespace

QPixmap listFramePicture(const QStyleOptionComboBox& option, const QWidget& list)
{
    const qreal ratio = list.devicePixelRatioF();
    const QString key = lookKey(option, list, ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap(option.rect.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(option.palette.color(QPalette::Text));
    QStyleOptionComboBox atOrigin = option;
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    list.style()->drawComplexControl(QStyle::CC_ComboBox, &atOrigin, &painter, &list);
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}
