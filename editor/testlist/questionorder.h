#pragma once
// The order of a test list's pages as the question tree changes it: deleting, moving and
// copying the marked (selected) references. References are in test order, none empty, at most
// testlistfile::maxReferences; marks has one entry per reference.

#include <string>
#include <vector>

namespace questionorder {

using Marks = std::vector<bool>;

// The marked references moved, in their order, to stand before position p (p = the number of
// references puts them last); the others keep their order. The result's marks are the moved
// references' new positions.
Marks moveMarked(std::vector<std::string>& references, std::size_t p, const Marks& marks);

// The marked references removed; the others close up in their order.
void deleteMarked(std::vector<std::string>& references, const Marks& marks);

// The marked references, in their order.
std::vector<std::string> marked(const std::vector<std::string>& references, const Marks& marks);

// added appended while there is room (the rest is dropped); the result marks what was added.
Marks append(std::vector<std::string>& references, const std::vector<std::string>& added);

// Marks of count references, set at the given positions (positions beyond count are ignored).
Marks marksAt(std::size_t count, const std::vector<std::size_t>& positions);

} // namespace questionorder
