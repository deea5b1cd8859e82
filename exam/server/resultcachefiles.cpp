/*
 * Names a candidate's result files, saves or removes them, and keeps the journal of acknowledged
 * entries. The three names share one stem, so the same folder and user id lead back to the same
 * files. The journal is opened anew for each entry and read as a whole.
 */
#include "resultcachefiles.h"

#include "filebytes.h"
#include "ovfile.h"
#include "paths.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace resultcache {

namespace {

constexpr std::size_t longestPlainId = 64;

bool plainId(std::string_view userId)
{
    return userId.size() <= longestPlainId && std::all_of(userId.begin(), userId.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
           });
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // An interrupted write has taken nothing and is tried again; a write of zero bytes counts
        // as a failure, so the loop cannot spin on it.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // The system may take only part of the bytes; the rest goes in the next round.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::string fileStem(std::string_view userId)
{
    if (plainId(userId))
        return std::string(userId);
    const QByteArray digest = QCryptographicHash::hash(QByteArray(userId.data(), static_cast<qsizetype>(userId.size())),
                                                       QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

Files filesOf(std::string_view folder, std::string_view userId)
{
    const std::string stem = std::string(folder) + fileStem(userId);
    return {stem + ".ovc", stem + "m.ovc", stem + ".ack"};
}

std::string saveOrDelete(const std::string& path, std::string_view text)
{
    if (!text.empty()) {
        const filebytes::WriteResult written = envelope::saveFile(text, path);
        return written.ok ? std::string() : written.error;
    }
    // A file that is already missing counts as deleted, since that is the state asked for.
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        return "the file cannot be deleted";
    return {};
}

void setAside(const std::string& path)
{
    constexpr int mostKept = 1000;
    for (int n = 0; n < mostKept; ++n) {
        // For "u1.ovc" the names tried are "u1-unread.ovc", "u1-unread1.ovc" and so on up to 999.
        // The name is looked up first because rename would replace a file that has it.
        const std::string aside = paths::changeExtension(path, "") + "-unread" + (n == 0 ? std::string() : std::to_string(n))
            + paths::extension(path);
        if (!paths::isExistingFile(aside)) {
            std::rename(path.c_str(), aside.c_str());
            return;
        }
    }
}

bool AckJournal::append(std::string_view entryName) const
{
    // Append mode puts each entry behind those already there, and a new journal is readable and
    // writable by its owner only.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, "<a>" + escapeTagText(entryName) + "</a>\n");
    // The close stands first in the condition so that the descriptor is released even after a
    // failed write.
    return ::close(descriptor) == 0 && written;
}

std::unordered_set<std::string> AckJournal::names() const
{
    std::unordered_set<std::string> names;
    const std::optional<std::string> text = filebytes::read(path);
    if (!text)
        return names;
    std::size_t at = 0;
    // The position moves on with each element found. Names are unescaped to match what append was
    // given, and a name entered twice appears once.
    while (const std::optional<std::string_view> name = nextElement(*text, "a", at))
        names.insert(unescapeTagText(*name));
    return names;
}

void AckJournal::clear() const
{
    std::remove(path.c_str());
}

} // namespace resultcache
