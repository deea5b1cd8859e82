#pragma once
// What the candidate or a verifier typed in a box of the server client's windows, in the code
// page: the same for the log-on and the verifier's consent.

#include <string>

class QLineEdit;

namespace typedentries {

// Trimmed of blanks and control characters at either end.
std::string entry(const QLineEdit& box);
// A user name: the entry, and none when the box holds nothing but blanks of any kind (a name of
// no-break spaces or zero-width spaces is no name).
std::string name(const QLineEdit& box);

} // namespace typedentries
