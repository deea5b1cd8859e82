/*
 * The content decides first; the name counts only for a GIF or a file that cannot be read.
 */
#include "picturetransparency.h"

#include "filebytes.h"
#include "paths.h"
#include "picture.h"

bool drawnTransparent(const std::string& file)
{
    const auto bytes = filebytes::read(file);
    if (bytes && picture::sniffFormat(*bytes) != picture::Format::Gif)
        return true;
    return paths::extension(file) == ".gif";
}
