#pragma once
// A folder served on a free loopback port by php's own server, as the browser harnesses serve
// generated web output: PHP pages run, and static pages go out without a charset, as a plain web
// server sends them (php's server would call every page UTF-8), so each page's own declaration
// counts.

#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace testenv {

class LoopbackSite {
public:
    LoopbackSite() = default;
    ~LoopbackSite();
    LoopbackSite(const LoopbackSite&) = delete;
    LoopbackSite& operator=(const LoopbackSite&) = delete;

    // Serves siteFolder in place of the folder served before; false, with the reason, when the
    // server does not start.
    bool serve(const std::string& siteFolder, std::string& failure);
    // The address of a file of the served folder ("q0.htm", "NAMEres/index.html").
    std::string url(const std::string& path) const;

    // Holds back the answer to every request whose path ends with pathEnd ("planet.jpg") until
    // letThrough, a minute at most, as a slow line delivers a file. The server answers one request
    // at a time, so the requests after it wait too.
    bool holdBack(const std::string& pathEnd);
    void letThrough();

private:
    QTemporaryDir work; // the router
    QProcess server;
    int port = 0;
};

// A free port on loopback, for a server about to start there.
int freeLoopbackPort();

// Waits until the process has written text (a server's or a driver's word that it has started);
// false, with what it wrote, when it ends or says nothing for that long.
bool waitForOutput(QProcess& process, const char* text, int timeoutMs, std::string& written);

} // namespace testenv
