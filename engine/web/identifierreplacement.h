#pragma once
// The control script's global variables and functions get new, meaningless names in every
// export, so that its source shows no names such as correctAnswersG. The renaming is a plain,
// case-sensitive text replacement over the whole script with no regard to word boundaries: a
// longer identifier stands in the list before every shorter one it holds, and nothing called
// from outside the script (the question pages, the control bar) may be in the list or contain a
// listed name, and no name of the templates may have the form of a new name ("c" and digits).
// Values the script carries as data are held out of it (scriptvalues.h).

#include <array>
#include <string>
#include <string_view>

// The identifiers renamed, in the order of renaming ("usedq" stands twice: the second finds
// nothing left but still takes a name).
extern const std::array<std::string_view, 136> replacedIdentifiers;

// The script with each listed identifier, in list order, replaced by "c" and a number from 0 to
// 999 drawn from platform::randomSource(): a name that occurs inside the names drawn so far (run
// together) is drawn again, at most 5000 times; after that the identifier keeps its name.
std::string replaceIdentifiers(std::string script);
