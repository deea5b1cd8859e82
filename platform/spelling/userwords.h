#pragma once
// The author's own words (the per-user word list that Add fills): one word a line, UTF-8, in the
// per-user data folder. The file may have been edited by hand or damaged, so it is read as
// outside input: lines that cannot be a word are passed over, and at most maxWords are taken.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string_view>

namespace spelling {

// Longer words fit no word field (which holds 100 characters).
inline constexpr int maxWordLength = 100;
inline constexpr int maxWords = 100000;

// The list's file in the per-user data folder.
std::filesystem::path userWordsPath();

// Whether a word can be a list entry: 1 to maxWordLength characters, none of them a blank, a
// control character or a byte-order mark.
bool isListableWord(const QString& word);

// The words of a list file's bytes; lines that are not valid UTF-8 or not listable are left out.
QStringList readUserWords(std::string_view bytes);

// Appends the word as a line of its own (creating the file and its folder); false when it is not
// listable or the file cannot be written.
bool appendUserWord(const std::filesystem::path& file, const QString& word);

} // namespace spelling
