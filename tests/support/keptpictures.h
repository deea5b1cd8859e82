#pragma once
// Pictures a test keeps for a person to look at (a window grabbed, the screen): written only into
// the folder ORVANDEL_SCREENSHOTS names, and not at all without it. A fixed name in the system's
// temporary folder, which every run and every user share, would overwrite another run's picture,
// or fail on one that another user left there.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

// Whether the picture was kept as asked: true when no folder is named.
inline bool keepPicture(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORVANDEL_SCREENSHOTS");
    return folder.isEmpty() || picture.save(folder + "/" + name);
}

inline bool keepPicture(const QPixmap& picture, const QString& name)
{
    return keepPicture(picture.toImage(), name);
}
