/*
 * Gives the targets one scratch folder per process, made on first use and removed at normal exit,
 * and ends the run when a property fails.
 */
#include "fuzzinput.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzzing {
namespace {

class Scratch {
public:
    Scratch()
    {
        // mkdtemp overwrites the six X's in place, so the path is taken from the pattern only
        // afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvandel-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

const std::filesystem::path& scratch()
{
    static const Scratch folder;
    return folder.path;
}

} // namespace

// The name must be relative: joined to the scratch path, an absolute one would replace it and be
// emptied instead. A repeated name empties the folder handed out before.
std::string freshFolder(std::string_view name)
{
    const std::filesystem::path folder = scratch() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    return folder.string();
}

std::string scratchFile(std::string_view name, std::string_view bytes)
{
    const std::filesystem::path file = scratch() / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return file.string();
}

void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    // Abort raises a signal the fuzzer reports as a crash; it runs no destructors, so the scratch
    // folder stays behind.
    std::abort();
}

} // namespace fuzzing
