#pragma once
// Where a set's page reference points when its page is found nowhere. How a page file is judged
// before it is listed or opened is questionpage::readPageFile's (pagefilestate.h): a page that is
// not whole is never edited here, as a save would write what could be read over what could not.

#include <string_view>

namespace pagefilecheck {

// The path a page reference names when its page is found nowhere: its ovFileAbs, or its ovFileRel
// when that holds no file name.
std::string_view namedPath(std::string_view reference);

} // namespace pagefilecheck
