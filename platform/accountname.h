#pragma once
// The name of the account the program runs under, as the person using the editor is known to it.

#include <string>

namespace platform {

// The login name of the effective user, in the current code page; "" when the system has none.
std::string accountName();

} // namespace platform
