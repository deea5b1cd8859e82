/*
 * Finds the installed Hunspell dictionaries, gives them display names and keeps the author's
 * choice in the registry. installedDictionaries reads names.txt, parses it with readNames and
 * passes the result with the folder list to findDictionaries. firstChoice and rememberChoice read
 * and write the same registry value, and both work with display names, so a choice is found again
 * only while its dictionary keeps its name.
 */
#include "spelldictionaries.h"

#include "codepage.h"
#include "programfolder.h"
#include "registry.h"
#include "registrykeys.h"

#include <QStringDecoder>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace spelldictionaries {
namespace {

constexpr char choiceValue[] = "dictchoice";
constexpr char defaultChoice[] = "English (UK)";
// A display name has to fit the drop-down list.
constexpr int maxNameLength = 60;

// Shared by the whole program and changed only by setSystemFolder; dictionaryFolders reads it at
// each call.
std::filesystem::path systemFolder = "/usr/share/hunspell";

std::string_view trimmed(std::string_view text)
{
    // Trimming "\r" lets a file with CR LF line ends read like one with LF. For " en_GB \r" first
    // is 1 and the last kept character is at 5, so 5 characters remain.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool isDisplayName(const QString& name)
{
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    return !name.isEmpty() && name.size() <= maxNameLength
           && std::none_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A stored choice: UTF-8, as the name is written since a name of any alphabet must come back
// ("Ład" is no text of the code page); one written in the code page before reads as such.
QString storedName(const std::string& stored)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8.decode(QByteArrayView(stored.data(), static_cast<qsizetype>(stored.size())));
    return utf8.hasError() ? codepage::toQString(stored) : name;
}

bool usableAff(const std::filesystem::path& aff)
{
    // file_size returns the largest possible number when it fails, which would pass the test for >
    // 0; checking error last catches that.
    std::error_code error;
    return std::filesystem::is_regular_file(aff, error) && std::filesystem::file_size(aff, error) > 0 && !error;
}

} // namespace

std::map<std::string, QString> readNames(std::string_view bytes)
{
    std::map<std::string, QString> names;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // The last line may lack its line end; start then moves past the end of bytes and the loop
        // stops.
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        if (line.starts_with('#') || tab == std::string_view::npos)
            continue;
        const std::string_view file = trimmed(line.substr(0, tab));
        const std::string_view name = trimmed(line.substr(tab + 1));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString shown = utf8.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
        // try_emplace keeps the first entry when a file name is listed twice. A name that is not
        // valid UTF-8 drops its line, and that dictionary then shows its file name.
        if (!file.empty() && file.find('\0') == std::string_view::npos && !utf8.hasError() && isDisplayName(shown))
            names.try_emplace(std::string(file), shown);
    }
    return names;
}

std::vector<Dictionary> findDictionaries(const std::vector<std::filesystem::path>& folders,
                                         const std::map<std::string, QString>& names)
{
    std::vector<Dictionary> found;
    std::vector<std::string> files;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        std::vector<std::filesystem::path> dics;
        // A missing or unreadable folder sets error and yields no files, so the next folder is
        // still searched.
        for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
            if (entry->path().extension() == ".dic" && entry->is_regular_file(error))
                dics.push_back(entry->path());
        // A directory is listed in no fixed order; sorting makes the result the same on each run.
        std::sort(dics.begin(), dics.end());
        for (const std::filesystem::path& dic : dics) {
            const std::string file = dic.stem().string();
            const std::filesystem::path aff = std::filesystem::path(dic).replace_extension(".aff");
            // A file name is recorded only once its dictionary is accepted. If the first folder
            // has en_GB.dic without a usable en_GB.aff, a complete en_GB in the second folder is
            // still found.
            if (std::find(files.begin(), files.end(), file) != files.end() || !usableAff(aff))
                continue;
            files.push_back(file);
            const auto named = names.find(file);
            found.push_back({named != names.end() ? named->second : QString::fromStdString(file), aff, dic});
        }
    }
    // Names that differ only in case compare as equal, and the stable sort leaves them in folder
    // order.
    std::stable_sort(found.begin(), found.end(), [](const Dictionary& a, const Dictionary& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return found;
}

std::vector<std::filesystem::path> dictionaryFolders()
{
    return {std::filesystem::path(platform::programFolder()) / "Dictionaries", systemFolder};
}

void setSystemFolder(const std::filesystem::path& folder)
{
    systemFolder = folder.empty() ? std::filesystem::path("/usr/share/hunspell") : folder;
}

std::vector<Dictionary> installedDictionaries()
{
    // When names.txt is missing, bytes stays empty and the dictionaries are listed under their
    // file names.
    std::ifstream file(std::filesystem::path(platform::programFolder()) / "Dictionaries" / "names.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return findDictionaries(dictionaryFolders(), readNames(bytes));
}

std::optional<int> firstChoice(const std::vector<QString>& names, platform::Registry& registry)
{
    if (names.empty())
        return std::nullopt;
    if (names.size() == 1)
        return 0;
    std::string choice;
    if (registry.openKey(registrykeys::common, true)) {
        choice = registry.readString(choiceValue).value_or("");
        registry.closeKey();
    }
    if (choice.size() < 2)
        choice = defaultChoice;
    // The comparison is exact and includes case. The index returned is a place in names, so the
    // caller's list must be in the same order.
    const auto chosen = std::find(names.begin(), names.end(), storedName(choice));
    return chosen != names.end() ? static_cast<int>(chosen - names.begin()) : 0;
}

void rememberChoice(const QString& name, platform::Registry& registry)
{
    if (!registry.openKey(registrykeys::common, true))
        return;
    // UTF-8 here matches what storedName tries first when the choice is read back.
    registry.writeString(choiceValue, name.toUtf8().toStdString());
    registry.closeKey();
}

} // namespace spelldictionaries
