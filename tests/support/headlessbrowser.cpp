/*
 * Runs one chromium process per call to draw a page into a PNG file and returns the file's bytes.
 * The picture and the browser's profile lie in a temporary folder that goes when the function
 * returns, so no state passes to the next call. A missing browser, a bad exit, a timeout or a
 * missing file returns nothing and sets error, which success leaves untouched.
 */
#include "headlessbrowser.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>

namespace testenv {
namespace {

constexpr int browserTimeoutMs = 60000;

} // namespace

std::optional<std::string> screenshot(const std::string& url, int width, int height, std::string& error)
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty()) {
        error = "chromium is not installed (scripts/install-deps.sh installs it)";
        return std::nullopt;
    }
    // Declared before the process, so it is destroyed after it and the browser never outlives its
    // profile folder.
    QTemporaryDir profile;
    const QString png = profile.filePath(QStringLiteral("shot.png"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // No way out: every host name fails to resolve and every request goes to a closed port.
    process.start(browser, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                            QStringLiteral("--hide-scrollbars"), QStringLiteral("--no-first-run"),
                            QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                            QStringLiteral("--disable-sync"), QStringLiteral("--disable-default-apps"),
                            QStringLiteral("--proxy-server=127.0.0.1:9"),
                            QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
                            QStringLiteral("--user-data-dir=") + profile.filePath(QStringLiteral("profile")),
                            QStringLiteral("--window-size=%1,%2").arg(width).arg(height),
                            QStringLiteral("--screenshot=") + png, QString::fromStdString(url)});
    if (!process.waitForFinished(browserTimeoutMs) || process.exitCode() != 0) {
        // After a timeout the browser still runs; it is ended and waited for so that readAll gets
        // its last output.
        process.kill();
        process.waitForFinished();
        error = "chromium failed: " + process.readAll().toStdString();
        return std::nullopt;
    }
    std::ifstream file(png.toStdString(), std::ios::binary);
    // An exit code of 0 does not prove that a picture was written.
    if (!file) {
        error = "chromium wrote no screenshot: " + process.readAll().toStdString();
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace testenv
