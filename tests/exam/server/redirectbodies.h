#pragma once
// Redirects of the results server as web servers send them, with a body after the header block:
// announced by its length (or by a length other than its own), or in chunks that each announce
// their own.

#include "testresultsserver.h"

#include <cstdio>
#include <string>
#include <vector>

namespace redirectbodies {

inline std::string withHeader(const std::string& header, const std::string& body)
{
    std::string redirect = resultsserver::redirectBytes("/exam/s1/");
    redirect.replace(redirect.find("Content-Length: 0"), 17, header);
    return redirect + body;
}

// The body after a header block announcing that length.
inline std::string withBody(const std::string& body, std::size_t announced)
{
    return withHeader("Content-Length: " + std::to_string(announced), body);
}

inline std::string withBody(const std::string& body)
{
    return withBody(body, body.size());
}

// The body in the chunks given, framed as they stand.
inline std::string inChunks(const std::string& framed)
{
    return withHeader("Transfer-Encoding: chunked", framed);
}

// The pieces each framed as a chunk, then the last chunk.
inline std::string chunked(const std::vector<std::string>& pieces)
{
    std::string framed;
    for (const std::string& piece : pieces) {
        char size[20];
        std::snprintf(size, sizeof size, "%zx", piece.size());
        framed += size + std::string("\r\n") + piece + "\r\n";
    }
    return framed + "0\r\n\r\n";
}

// The redirect's header block alone, as the client hands it over.
inline std::string headerOf(const std::string& redirect)
{
    return redirect.substr(0, redirect.find("\r\n\r\n") + 4);
}

} // namespace redirectbodies
