#pragma once
// What the question bank tests share: folders to write banks and media into, media of chosen
// sizes, prepared pages and the lists that the engine's preparation builds from them.

#include "bankformat.h"
#include "bankwriter.h"
#include "base64.h"
#include "filebytes.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace banktest {

// A fresh folder, removed with everything in it when the object goes.
class Folder {
public:
    std::string path(std::string_view name) const { return dir.path().toStdString() + "/" + std::string(name); }
    std::string path() const { return dir.path().toStdString(); }

    std::string write(std::string_view name, std::string_view bytes) const
    {
        const std::string file = path(name);
        filebytes::write(file, bytes);
        return file;
    }

    // The names in the folder, sorted.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    QTemporaryDir dir;
};

// n bytes that differ from medium to medium and cover every byte value.
inline std::string mediumBytes(std::size_t n, unsigned seed)
{
    std::string bytes(n, '\0');
    std::uint32_t state = 2654435761u * (seed + 1);
    for (char& c : bytes) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// A prepared page as the engine's preparation leaves it, with 8-bit text and a line break.
inline std::string preparedPage(const std::string& title)
{
    return "<ovQuestion><ovBackground><version>3</version> <bgColour>clWhite</bgColour> </ovBackground>\r\n"
           "<ovText><id>T0a1B2c3</id> <ovString>"
        + title + ": caf\xE9 \x96 a &lt; b</ovString> </ovText>\r\n<picFilePathAbs>rn0.jpg</picFilePathAbs> "
                  "<exeBase>/opt/orvandel/buttons/</exeBase></ovQuestion>";
}

// A question or pre-test list of list entries, each ended with CR LF as preparation ends them.
inline std::string pageList(const std::vector<std::string>& entries)
{
    std::string list;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::string name = bankfile::pageElementName(k);
        list += "<" + name + ">" + entries[k] + "</" + name + ">\r\n";
    }
    return list;
}

inline std::string encodedList(const std::vector<std::string>& pages)
{
    std::vector<std::string> entries;
    for (const std::string& page : pages)
        entries.push_back(bankfile::encodePage(page));
    return pageList(entries);
}

inline const std::string jobText =
    "<TestName>Rivers of Europe</TestName> <version>1</version> <shuffle>1</shuffle> "
    "<numQinBank>3</numQinBank> <numPinBank>1</numPinBank> <BankPassword>0</BankPassword>";

inline std::string block(std::string_view fileBytes)
{
    return "<ovf>" + base64::encode(fileBytes) + "</ovf>";
}

// A local bank put together by hand from a file-table text, a data part and lists.
inline std::string assembleBank(std::string_view table, std::string_view data = {}, std::string_view questions = {},
                                std::string_view preTests = {})
{
    const std::string text = "<fh>" + bankfile::encodeSection(table) + "</fh><xl>" + bankfile::encodeSection(jobText)
        + "</xl><qfl>" + std::string(questions) + "</qfl><pfl>" + std::string(preTests) + "</pfl>";
    return bankfile::lengthField(static_cast<std::int64_t>(text.size()) + 20) + text + std::string(data);
}

} // namespace banktest
