/*
 * Runs php's built-in server as a child process on a loopback port, with a router script that sees
 * each request before the served folder does. The two processes share a temporary folder: holdBack
 * writes a path ending there, and the router waits on matching requests until letThrough removes
 * the file. Calling serve again replaces the server and may change the port, so addresses from url
 * must be made anew.
 */
#include "loopbacksite.h"

#include "ownedprocess.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

namespace testenv {
namespace {

constexpr int startTimeoutMs = 30000;
constexpr int portAttempts = 5;

// A file held back waits until the test lets it through, a minute at most.
constexpr const char* routerScript = R"(<?php
$path = urldecode(parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH));
$held = __DIR__ . '/held';
if (is_file($held) && ($suffix = file_get_contents($held)) !== '' && str_ends_with($path, $suffix))
    for ($waited = 0; $waited < 3000 && is_file($held); $waited++) {
        usleep(20000);
        clearstatcache();
    }
$file = $_SERVER['DOCUMENT_ROOT'] . $path;
if (preg_match('/\.html?$/i', $file) && is_file($file)) {
    header('Content-Type: text/html');
    readfile($file);
    return true;
}
return false;
)";

} // namespace

int freeLoopbackPort()
{
    QTcpServer probe;
    // Port 0 lets the system choose. The probe closes on return, which frees the port for the
    // server.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool waitForOutput(QProcess& process, const char* text, int timeoutMs, std::string& written)
{
    QByteArray output;
    while (!output.contains(text)) {
        if (!process.waitForReadyRead(timeoutMs)) {
            written = output.toStdString();
            return false;
        }
        // Gathered before the search, so a text split over two reads is still found.
        output += process.readAll();
    }
    return true;
}

LoopbackSite::~LoopbackSite()
{
    endOwned(server);
}

bool LoopbackSite::serve(const std::string& siteFolder, std::string& failure)
{
    // A file still held for the folder served before would delay the new one's pages.
    letThrough();
    const QString router = work.filePath("router.php");
    QFile file(router);
    if (!file.exists() && !(file.open(QIODevice::WriteOnly) && file.write(routerScript) > 0)) {
        failure = "cannot write " + router.toStdString();
        return false;
    }
    file.close();
    // Another program may take the free port before the server does: then it tries another.
    std::string written;
    for (int attempt = 0; attempt < portAttempts; ++attempt) {
        endOwned(server);
        port = freeLoopbackPort();
        // php's server reports its start on the error stream, while waitForOutput reads standard
        // output.
        server.setProcessChannelMode(QProcess::MergedChannels);
        startOwned(server, "php",
                   {"-d", "default_charset=", "-S", QString("127.0.0.1:%1").arg(port), "-t",
                    QString::fromStdString(siteFolder), router});
        if (waitForOutput(server, "started", startTimeoutMs, written))
            return true;
    }
    failure = "php did not start (scripts/install-deps.sh installs it): " + written;
    return false;
}

bool LoopbackSite::holdBack(const std::string& pathEnd)
{
    QFile held(work.filePath("held"));
    // The router ignores an empty ending, so that holds nothing back. Its 3000 waits of 20 ms make
    // the limit of 60 seconds.
    return held.open(QIODevice::WriteOnly) && held.write(pathEnd.data(), static_cast<qint64>(pathEnd.size())) >= 0;
}

void LoopbackSite::letThrough()
{
    QFile::remove(work.filePath("held"));
}

std::string LoopbackSite::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port) + "/" + path;
}

} // namespace testenv
