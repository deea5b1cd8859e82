#pragma once
// The files that the server-script pages of a web test keep and read are PHP files whose first
// line ends any request for them, so a plain request to the web server never returns their
// content; the pages skip that line.

#include <string>
#include <string_view>

namespace serverdatafile {

constexpr std::string_view start = "<?php exit; ?>\r\n";

// The file's bytes: the guarding line, then the rows.
inline std::string withRows(std::string_view rows)
{
    return std::string(start).append(rows);
}

} // namespace serverdatafile
