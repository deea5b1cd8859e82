#pragma once
// The files of a candidate's pending results in the results folder: the results cache (user id
// + ".ovc"), the media cache (user id + "m.ovc") and the journal of acknowledged results beside
// them. The user id comes from the server: only an id of letters, digits, "-" and "_" (at most 64)
// names the files as it stands; any other is named by the hexadecimal SHA-256 of the id, so that
// no reply can name a file outside the results folder.

#include <string>
#include <string_view>
#include <unordered_set>

namespace resultcache {

// The user id's part of the file names.
std::string fileStem(std::string_view userId);

struct Files {
    std::string results;
    std::string media;
    std::string journal;
};
Files filesOf(std::string_view folder, std::string_view userId);

// Saves the text in the envelope, or deletes the file when the text is empty; the reason of a
// failure, "" when it worked.
std::string saveOrDelete(const std::string& path, std::string_view text);

// A cache file that is not the candidate's (another's, or damaged) moved aside beside it, "-unread"
// and a number when that is taken added before its extension, so that nothing in it is lost
// unread and the envelope still opens it.
void setAside(const std::string& path);

// The acknowledged results that the cache file still holds: one element "a" with the entry's name
// per acknowledgement, appended and handed to the system before the next request is sent, so
// that an acknowledged result is not sent again even when the program is killed. Dropped when
// the cache file is rewritten from memory.
class AckJournal {
public:
    explicit AckJournal(std::string path = {}) : path(std::move(path)) {}
    // False when the journal cannot be written.
    bool append(std::string_view entryName) const;
    // The names in the journal; a last entry cut short by a crash is passed over.
    std::unordered_set<std::string> names() const;
    void clear() const;

private:
    std::string path;
};

} // namespace resultcache
