#pragma once
// The log-on request after the redirect, byte for byte, as the wire format fixes it: user "alice",
// password "pa<ss&", session path "/exam/s1/", host "exams.example.org". Its call data was worked
// out apart from the client, from the scrambler's rows and the send key.

#include <string_view>

inline constexpr std::string_view goldenListContentRequest =
    "GET /exam/s1/listcontent HTTP/1.1\r\n"
    "Host: exams.example.org\r\n"
    "User-Agent: Orvandel-Client-3.1\r\n"
    "Accept: text/xml, text/plain, \r\n"
    "Connection: keep-alive\r\n"
    "\r\n"
    "<ovcalldata>VHE5NGtce2J4XEtvbnBHTnNMUTUgRS91RHI7MztEbFVeOWV9X0R2bSJiIEBQJFhEPkhYI2BELUEwbT4h</ovcalldata>"
    "<ovEndMarker27122002>";
