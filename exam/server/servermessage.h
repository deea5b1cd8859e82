#pragma once
// The messages of a results server's reply: how a completed reply splits into messages, and what
// the client reads of each before it looks at the kind. A message is HTTP headers, the header end,
// plain elements and an "ovcalldata" element (scrambled base64), and ends with its "ovMessage"
// element.

#include <string>
#include <string_view>
#include <vector>

namespace servermessage {

inline constexpr std::string_view endTag = "</ovMessage>";
inline constexpr std::string_view headerEnd = "\r\n\r\n";
inline constexpr std::string_view redirectStatus = "HTTP/1.1 302 Found";
// The most messages taken from one reply one by one; the rest goes as one more message.
inline constexpr int messageLimit = 20;

// Up to messageLimit messages, each through its first end tag (one that begins within the first
// three characters ends the splitting); then what is left, as one more message, when it is longer
// than 20 characters and holds "HTTP" (a reply without a kind, such as an error page).
std::vector<std::string_view> split(std::string_view reply);
// What is left of a reply past its messages goes as one message more: when it is longer than 20
// characters and holds "HTTP".
bool restIsAMessage(std::string_view rest);

struct Message {
    // The message without its "ovcalldata" element, with that element's value unscrambled and
    // appended: where the kind and its elements are read. Broken call data adds nothing.
    std::string text;
    // The message carried call data that is no scrambled base64, or whose text is no elements:
    // its elements cannot be read.
    bool callDataBroken = false;
    // Read from the message's own header block (before its first header end) only, never from
    // the call data or the body, which the server fills with what others sent it.
    bool identified = false;  // "Server: " and the identity text
    bool examEnabled = false; // the exam-enabled line
    bool redirect = false;    // the message begins with "HTTP/1.1 302 Found"
    std::string location;     // the "Location: " header's value
};

// The messages of a completed reply as split finds them, each a text of its own; the largest keeps
// the reply's own room, so that a reply costs about its own size however many messages it holds.
std::vector<std::string> takeApart(std::string reply);

// The message taken over: its text is made in its own room (the call data decoded there too), so
// that a reply handed over whole is never copied and costs no more than its own size.
Message read(std::string message);

} // namespace servermessage
