/*
 * Changes the order and number of a list's references by rebuilding the vector from its marked and
 * unmarked entries. The functions index marks by reference position, so both must have the same
 * length; moveMarked and append return fresh marks that fit the changed vector.
 */
#include "questionorder.h"

#include "testlistfile.h"

namespace questionorder {

Marks moveMarked(std::vector<std::string>& references, std::size_t p, const Marks& marks)
{
    // Copied out first, because references is overwritten below.
    const std::vector<std::string> moved = marked(references, marks);
    std::vector<std::string> others;
    for (std::size_t i = 0; i < references.size(); ++i)
        if (!marks[i])
            others.push_back(references[i]);
    // p counts positions among all references: the block goes before the first unmoved
    // reference at or after p.
    std::size_t insertAt = 0;
    // For A B C D with A and C marked and p = 3, only B is unmarked before p, so insertAt is 1 and
    // the result is B A C D with positions 1 and 2 marked.
    for (std::size_t i = 0; i < p && i < references.size(); ++i)
        if (!marks[i])
            ++insertAt;
    references = others;
    references.insert(references.begin() + static_cast<std::ptrdiff_t>(insertAt), moved.begin(), moved.end());
    Marks result(references.size(), false);
    for (std::size_t i = 0; i < moved.size(); ++i)
        result[insertAt + i] = true;
    return result;
}

void deleteMarked(std::vector<std::string>& references, const Marks& marks)
{
    std::vector<std::string> kept;
    // The strings are moved, not copied; references is replaced as a whole straight afterwards.
    for (std::size_t i = 0; i < references.size(); ++i)
        if (!marks[i])
            kept.push_back(std::move(references[i]));
    references = std::move(kept);
}

std::vector<std::string> marked(const std::vector<std::string>& references, const Marks& marks)
{
    std::vector<std::string> result;
    for (std::size_t i = 0; i < references.size(); ++i)
        if (marks[i])
            result.push_back(references[i]);
    return result;
}

Marks append(std::vector<std::string>& references, const std::vector<std::string>& added)
{
    Marks result(references.size(), false);
    for (const std::string& reference : added) {
        // Checked before each entry, so a list that is already full takes nothing and the marks
        // still match its length.
        if (references.size() >= testlistfile::maxReferences)
            break;
        references.push_back(reference);
        result.push_back(true);
    }
    return result;
}

Marks marksAt(std::size_t count, const std::vector<std::size_t>& positions)
{
    // A position given twice does no harm, as it only sets the same mark again.
    Marks marks(count, false);
    for (const std::size_t position : positions)
        if (position < count)
            marks[position] = true;
    return marks;
}

} // namespace questionorder
