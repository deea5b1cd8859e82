#pragma once
// A Hunspell dictionary (".aff" with its ".dic") and the author's own words, kept in a per-user
// word list that every dictionary loads. Words arrive as the widgets hold them (Unicode, taken
// from the 8-bit texts through the code-page module) and reach Hunspell in its dictionary's
// encoding; a word the dictionary's encoding cannot hold is not in the dictionary.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>

class Hunspell;

namespace spelling {

class SpellChecker {
public:
    // The dictionary of the two files, with the words of the list at userWords (which need not
    // exist yet; Add writes there). None when the files cannot be used: either is missing or not
    // a file, the ".aff" is empty, or its encoding is unknown.
    static std::unique_ptr<SpellChecker> open(const std::filesystem::path& aff, const std::filesystem::path& dic,
                                              const std::filesystem::path& userWords);
    ~SpellChecker();

    // Whether the dictionary or the author's list holds the word.
    bool knows(const QString& word) const;
    // The dictionary's spellings for the word, best first; those the current code page cannot
    // hold are left out, since no text could store them.
    QStringList suggest(const QString& word) const;
    // Known from now on, and in every later run: appended to the word list. False when the word
    // cannot be a list entry or the list cannot be written (it is then known in this run only).
    bool add(const QString& word);

private:
    SpellChecker(std::unique_ptr<Hunspell> hunspell, std::string encoding, std::filesystem::path userWords);
    // The word in the dictionary's encoding; none when it cannot hold it.
    std::optional<std::string> encoded(const QString& word) const;
    QString decoded(const std::string& word) const;

    std::unique_ptr<Hunspell> hunspell;
    std::string encoding; // iconv's name of the dictionary's encoding
    std::filesystem::path userWordsFile;
};

} // namespace spelling
