#pragma once
// A small reader of the question bank's layout, written from the layout alone and apart from the
// bank file library, so that a fault the library's writer and reader share cannot hide: the 20
// digits of L; the sections, each found by name in bytes 20 to L; the file table and the
// settings as base64 of text scrambled as file type 3 (the settings tag-compacted); each page as
// base64 of its compacted, scrambled text; each medium as the block from L + START to L + END,
// "<ovf>" + base64 + "</ovf>".

#include "base64.h"
#include "compacttags.h"
#include "filebytes.h"
#include "typescrambler.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace banklayout {

struct Bank {
    std::string fault; // what does not fit the layout; "" for a bank that reads whole
    std::string settings;
    std::vector<std::string> questions, preTests;          // page texts, in list order
    std::vector<std::pair<std::string, std::string>> media; // NAME and bytes, in table order
};

namespace detail {

// The content of the first "<name>" up to the first "</name>" after it; false when either is missing.
inline bool section(const std::string& text, const std::string& name, std::string& content)
{
    const std::string open = "<" + name + ">", close = "</" + name + ">";
    const std::size_t start = text.find(open);
    const std::size_t end = start == std::string::npos ? start : text.find(close, start + open.size());
    if (end == std::string::npos)
        return false;
    content = text.substr(start + open.size(), end - start - open.size());
    return true;
}

// base64, then unscrambled as a bank; compacted text is expanded, plain text stays as it is.
inline bool decode(const std::string& stored, std::string& text)
{
    std::optional<std::string> scrambled = base64::decode(stored);
    if (!scrambled)
        return false;
    Unscrambled opened = unscrambleByType(std::move(*scrambled), 3);
    if (opened.status != Unscrambled::Status::Opened)
        return false;
    text = expandTags(opened.text);
    return true;
}

inline Bank faulty(std::string fault)
{
    Bank bank;
    bank.fault = std::move(fault);
    return bank;
}

inline bool pages(const std::string& list, std::vector<std::string>& pages)
{
    std::string entry, page;
    for (std::size_t k = 0; section(list, "questionFile" + std::to_string(k), entry); ++k) {
        if (!decode(entry, page))
            return false;
        pages.push_back(page);
    }
    return true;
}

} // namespace detail

inline Bank read(const std::string& path)
{
    Bank bank;
    const std::string bytes = filebytes::read(path).value_or("");
    if (bytes.size() < 20 || bytes.substr(0, 20).find_first_not_of("0123456789") != std::string::npos)
        return detail::faulty("no length field");
    const auto L = static_cast<std::size_t>(std::stoll(bytes.substr(0, 20)));
    if (L < 20 || L > bytes.size())
        return detail::faulty("L outside the file");
    const std::string text = bytes.substr(20, L - 20);
    std::string table, settings, questions, preTests;
    if (!detail::section(text, "fh", table) || !detail::section(text, "xl", settings)
        || !detail::section(text, "qfl", questions) || !detail::section(text, "pfl", preTests))
        return detail::faulty("a section is missing");
    if (!detail::decode(table, table) || !detail::decode(settings, bank.settings))
        return detail::faulty("the file table or the settings do not decode");
    if (!detail::pages(questions, bank.questions) || !detail::pages(preTests, bank.preTests))
        return detail::faulty("a page does not decode");

    // Table elements "<NAME>START,END</NAME>", back to back.
    for (std::size_t at = 0; at < table.size();) {
        const std::size_t nameEnd = table.find('>', at), comma = table.find(',', nameEnd);
        const std::size_t close = table.find("</", comma);
        if (table[at] != '<' || close == std::string::npos)
            return detail::faulty("the file table is not a list of elements");
        const std::string name = table.substr(at + 1, nameEnd - at - 1);
        const std::int64_t start = std::stoll(table.substr(nameEnd + 1, comma - nameEnd - 1));
        const std::int64_t end = std::stoll(table.substr(comma + 1, close - comma - 1));
        at = close + name.size() + 3;
        if (start < 0 || end < start + 11 || L + static_cast<std::size_t>(end) > bytes.size())
            return detail::faulty("block of " + name + " outside the data part");
        const std::string block = bytes.substr(L + static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
        const std::optional<std::string> medium = base64::decode(block.substr(5, block.size() - 11));
        if (!block.starts_with("<ovf>") || !block.ends_with("</ovf>") || !medium)
            return detail::faulty("block of " + name + " is no media block");
        bank.media.emplace_back(name, *medium);
    }
    return bank;
}

} // namespace banklayout
