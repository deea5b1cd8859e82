/*
 * Takes the screenshot before opening the file, so a failed one leaves an existing file untouched;
 * a short write gives false.
 */
#include "webbrowser.h"

#include <QFile>

namespace testenv {

bool WebBrowser::saveScreenshot(const std::string& pngPath)
{
    const std::optional<std::string> png = screenshot();
    QFile file(QString::fromStdString(pngPath));
    return png && file.open(QIODevice::WriteOnly)
        && file.write(png->data(), static_cast<qint64>(png->size())) == static_cast<qint64>(png->size());
}

} // namespace testenv
