/*
 * Reads and extends a plain text file of words, applying the same test, isListableWord, on both
 * sides so that appended words can be read back.
 */
#include "userwords.h"

#include "folders.h"

#include <QStringDecoder>

#include <fstream>

namespace spelling {

std::filesystem::path userWordsPath()
{
    return platform::appDataFolder() / "Added words.txt";
}

bool isListableWord(const QString& word)
{
    if (word.isEmpty() || word.size() > maxWordLength)
        return false;
    for (const QChar c : word)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return false;
    return true;
}

QStringList readUserWords(std::string_view bytes)
{
    QStringList words;
    std::size_t start = 0;
    // The limit counts accepted words, so skipped lines do not use it up.
    while (start < bytes.size() && words.size() < maxWords) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // UTF-8 needs at most 4 bytes a character, so a line over 400 bytes is too long and is
        // dropped before decoding.
        if (line.size() > 4 * static_cast<std::size_t>(maxWordLength))
            continue;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString word = utf8.decode(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
        if (!utf8.hasError() && isListableWord(word))
            words.push_back(word);
    }
    return words;
}

bool appendUserWord(const std::filesystem::path& file, const QString& word)
{
    if (!isListableWord(word))
        return false;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // A list edited by hand may lack its last line end.
    bool endsLine = true;
    // Opened at its end, so tellg gives the size. If the file ends in "alpha" with no line end,
    // adding "beta" must write one first, or the two would read as "alphabeta".
    if (std::ifstream old(file, std::ios::binary | std::ios::ate); old && old.tellg() > 0) {
        old.seekg(-1, std::ios::end);
        endsLine = old.get() == '\n';
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    const QByteArray line = (endsLine ? QString() : QStringLiteral("\n")).toUtf8() + word.toUtf8() + '\n';
    out.write(line.constData(), line.size());
    // Flushing before the test lets a failed write show in the result.
    out.flush();
    return static_cast<bool>(out);
}

} // namespace spelling
