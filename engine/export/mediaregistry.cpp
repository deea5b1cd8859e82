// The media registry of the exporter: every file an output needs, entered once, numbered in
// order of registration; the number gives the name the output knows it by.
#include "ovexport.h"

#include "browsersounds.h"
#include "paths.h"
#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>
#include <array>

namespace {

// The tags a bank page loses: the relative halves of its media pairs and the editor's grid.
constexpr std::array<std::string_view, 28> mediaPathTags{
    "tickFileRel",      "crossFileRel",    "questionAudioRel",    "bgFilePathRel",     "ButtonSound3Rel",
    "ButtonSound2Rel",  "ButtonSound1Rel", "dragOverFilePathRel", "dragFilePathRel",   "dragDownFilePathRel",
    "FeedbackAudioRel", "picFilePathRel",  "picAudioRel",         "picDownFilePathRel", "picOverFilePathRel",
    "videoFilePathRel", "s1r",             "s2r",                 "s3r",               "tf1r",
    "tf2r",             "tf3r",            "tf4r",                "tf5r",              "tf6r",
    "tf7r",             "xSnap",           "ySnap"};

// Not a file: too short, a folder (ends in a separator), or a link to the web.
bool namesNoFile(const std::string& path)
{
    return path.size() < 2 || paths::isSeparator(path.back()) || path.starts_with("http://");
}

std::size_t stored(int count)
{
    return std::min<std::size_t>(static_cast<std::size_t>(count), ovExport::mediaLimit);
}

} // namespace

std::string ovExport::outputName(std::size_t n) const
{
    return "rn" + std::to_string(n) + paths::extension(mediaFiles[n]);
}

void ovExport::registerMedia(bool found, std::string& path, bool keep, bool rename, bool noSearch)
{
    if (namesNoFile(path))
        return;
    const bool named = rename && !bankMode;
    if (!found) {
        const auto end = missingFiles.begin() + static_cast<std::ptrdiff_t>(stored(missingCount));
        if (std::find(missingFiles.begin(), end, path) != end)
            return;
        if (missingCount < static_cast<int>(mediaLimit))
            missingFiles[static_cast<std::size_t>(missingCount)] = path;
        ++missingCount;
        return;
    }
    if (!noSearch) {
        const auto end = mediaFiles.begin() + static_cast<std::ptrdiff_t>(stored(mediaCount));
        if (const auto earlier = std::find(mediaFiles.begin(), end, path); earlier != end) {
            if (named)
                path = outputName(static_cast<std::size_t>(earlier - mediaFiles.begin()));
            return;
        }
    }
    if (mediaCount < static_cast<int>(mediaLimit)) {
        const auto n = static_cast<std::size_t>(mediaCount);
        mediaFiles[n] = path;
        if (named)
            path = outputName(n);
        webNamed[n] = named;
        keepName[n] = keep;
    }
    ++mediaCount;
}

std::vector<std::string> ovExport::soundsBrowsersCannotPlay() const
{
    std::vector<std::string> sounds;
    for (std::size_t n = 0; n < stored(mediaCount); ++n)
        if (browsersounds::isUnplayable(mediaFiles[n]))
            sounds.push_back(mediaFiles[n]);
    return sounds;
}

std::string ovExport::bankMediaNames(std::string page) const
{
    for (const std::string_view tag : mediaPathTags) {
        const std::string open = "<" + std::string(tag) + ">";
        const std::string close = "</" + std::string(tag) + ">";
        // An opening tag without its closing tag ends the removal for that name.
        while (page.find(open) != std::string::npos && page.find(close) != std::string::npos) {
            const std::string before = page;
            page = removeTag(page, tag);
            if (page == before)
                break;
        }
    }
    for (std::size_t n = 0; n < stored(mediaCount); ++n)
        if (!mediaFiles[n].empty())
            page = replaceAll(page, mediaFiles[n], outputName(n));
    return page;
}
