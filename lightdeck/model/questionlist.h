#pragma once
// The page references of a set as its question commands change them: entries kept closed up (the
// first empty one ends the set, and a new page takes it; MainFormModel::removePage closes a gap), a new page named after its template,
// the two forms of reference the commands write, and the duplicate test of added pages.

#include <string>
#include <string_view>
#include <vector>

namespace questionlist {

// The first empty entry, -1 when every entry is taken.
int firstEmpty(const std::vector<std::string>& references);

// The entry, up to the first empty one, whose ovFileAbs is exactly path; -1 when none is.
int entryOf(const std::vector<std::string>& references, std::string_view path);

// The base of the names of pages made from a template: its file name without extension, less
// everything up to and including its first blank ("01 Multiple choice" gives "Multiple choice";
// a name without a blank stays whole).
std::string nameBase(std::string_view templatePath);

// The path, without extension, of the first base + " " + n, base + " " + (n + 1), ... in folder
// whose ".ovq" file does not exist.
std::string freeQuestionName(std::string_view folder, std::string_view base, int n);

// The reference of a page made in the set at setPath: ovFileAbs, then ovFileRel set in front of it,
// "<ovFileRel>" relative "</ovFileRel> <ovFileAbs>" path "</ovFileAbs> ".
std::string newPageReference(std::string_view pagePath, std::string_view setPath);

// The reference of an existing page added to the set at setPath:
// "<ovFileAbs>" path "</ovFileAbs><ovFileRel>" relative "</ovFileRel>".
std::string addedPageReference(std::string_view pagePath, std::string_view setPath);

} // namespace questionlist
