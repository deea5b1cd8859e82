#pragma once
// A Hunspell dictionary of five words that the spelling tests write themselves: "the", "cat",
// "sat", "colour" and "café". The ".dic" is in the encoding its ".aff" names, so that a test can
// show words going to Hunspell in the dictionary's own encoding.

#include <filesystem>
#include <fstream>
#include <string>

namespace fixturedictionary {

enum class Encoding { Utf8, Latin1 };

// Writes name.aff and name.dic into folder and returns the path of the ".dic".
inline std::filesystem::path write(const std::filesystem::path& folder, const std::string& name,
                                   Encoding encoding = Encoding::Utf8)
{
    std::filesystem::create_directories(folder);
    const bool utf8 = encoding == Encoding::Utf8;
    std::ofstream(folder / (name + ".aff"), std::ios::binary)
        << (utf8 ? "SET UTF-8\n" : "SET ISO8859-1\n") << "TRY esiarntolcdugmfphbyvkw\n";
    std::ofstream(folder / (name + ".dic"), std::ios::binary)
        << "5\nthe\ncat\nsat\ncolour\n" << (utf8 ? "caf\xC3\xA9\n" : "caf\xE9\n");
    return folder / (name + ".dic");
}

} // namespace fixturedictionary
