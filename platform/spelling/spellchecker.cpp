/*
 * Joins a Hunspell dictionary to the user's word list, recoding between Unicode and the
 * dictionary's encoding on the way in and out. open checks the files and the encoding before it
 * builds a checker, then loads the list into Hunspell. knows and suggest ask Hunspell alone, so
 * add has to put a word both there and in the list file.
 */
#include "spellchecker.h"

#include "codepage.h"
#include "userwords.h"

#include <hunspell.hxx>

#include <fstream>
#include <iterator>

namespace spelling {
namespace {

// Hunspell names some encodings its own way; iconv knows them as these.
std::string iconvEncoding(const std::string& hunspellName)
{
    // The prefix is 12 characters long: "microsoft-cp1251" becomes "CP1251".
    if (hunspellName.starts_with("microsoft-cp"))
        return "CP" + hunspellName.substr(12);
    // The empty name makes open refuse the dictionary.
    if (hunspellName.starts_with("ISCII"))
        return {};
    return hunspellName;
}

bool usableFile(const std::filesystem::path& path)
{
    std::error_code error;
    // On failure file_size returns the largest value, which passes the size test, so error is
    // tested last.
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) > 0 && !error;
}

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

std::unique_ptr<SpellChecker> SpellChecker::open(const std::filesystem::path& aff, const std::filesystem::path& dic,
                                                 const std::filesystem::path& userWords)
{
    if (!usableFile(aff) || !usableFile(dic))
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    std::string encoding = iconvEncoding(hunspell->get_dict_encoding());
    // Recoding one letter shows whether the converter knows the encoding before any word depends
    // on it.
    if (encoding.empty() || !codepage::recode("a", "UTF-8", encoding))
        return nullptr;
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<SpellChecker> checker(new SpellChecker(std::move(hunspell), std::move(encoding), userWords));
    // A missing list reads as no bytes and so gives no words; a word this encoding cannot hold is
    // passed over but stays in the file.
    for (const QString& word : readUserWords(fileBytes(userWords)))
        if (const std::optional<std::string> entry = checker->encoded(word))
            checker->hunspell->add(*entry);
    return checker;
}

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> dictionary, std::string dictionaryEncoding,
                           std::filesystem::path userWords)
    : hunspell(std::move(dictionary)), encoding(std::move(dictionaryEncoding)), userWordsFile(std::move(userWords))
{
}

SpellChecker::~SpellChecker() = default;

std::optional<std::string> SpellChecker::encoded(const QString& word) const
{
    return codepage::recode(word.toStdString(), "UTF-8", encoding);
}

QString SpellChecker::decoded(const std::string& word) const
{
    const std::optional<std::string> utf8 = codepage::recode(word, encoding, "UTF-8");
    return utf8 ? QString::fromStdString(*utf8) : QString();
}

bool SpellChecker::knows(const QString& word) const
{
    if (word.isEmpty())
        return false;
    const std::optional<std::string> entry = encoded(word);
    return entry && hunspell->spell(*entry);
}

QStringList SpellChecker::suggest(const QString& word) const
{
    QStringList spellings;
    // Hunspell has nothing for a longer word, and would take long to find that out.
    const std::optional<std::string> entry = word.size() <= maxWordLength ? encoded(word) : std::nullopt;
    if (!entry)
        return spellings;
    for (const std::string& suggestion : hunspell->suggest(*entry)) {
        const QString spelling = decoded(suggestion);
        if (!spelling.isEmpty() && codepage::fromUtf8Exactly(spelling.toStdString()))
            spellings.push_back(spelling);
    }
    return spellings;
}

bool SpellChecker::add(const QString& word)
{
    if (!isListableWord(word))
        return false;
    // A word this encoding cannot hold is still written to the list, where a dictionary with
    // another encoding can pick it up.
    if (const std::optional<std::string> entry = encoded(word))
        hunspell->add(*entry);
    return appendUserWord(userWordsFile, word);
}

} // namespace spelling
