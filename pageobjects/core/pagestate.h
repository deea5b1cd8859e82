#pragma once
// The states of a question page in the editor, chosen with the page window's tabs; an object
// builds different controls in each and remembers the state it was built for (its mode).

namespace pagestate {

constexpr int textList = 0;
constexpr int feedback = 1;
constexpr int editing = 2;
constexpr int preview = 3;

} // namespace pagestate
