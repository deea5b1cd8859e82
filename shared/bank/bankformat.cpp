/*
 * Converts bank sections between plain and stored form and computes the sizes and names that the
 * bank layout needs. Encoding scrambles before base64, so decodeSection undoes base64 first and
 * expands tags last.
 */
#include "bankformat.h"

#include "base64.h"
#include "compacttags.h"
#include "typescrambler.h"

namespace bankfile {
namespace {

constexpr int bankType = 3;

} // namespace

SectionNames sectionNames(Variant variant)
{
    if (variant == Variant::Server)
        return {"fj", "xs", "qfil", "pfil"};
    return {"fh", "xl", "qfl", "pfl"};
}

std::string lengthField(std::int64_t textLength)
{
    const std::string digits = std::to_string(textLength);
    return std::string(lengthFieldSize - std::min(digits.size(), lengthFieldSize), '0') + digits;
}

std::int64_t blockLength(std::int64_t fileSize)
{
    // Integer division rounds up to whole base64 groups: 4 bytes give (4 + 2) / 3 * 4 = 8
    // characters, 19 with both markers.
    return static_cast<std::int64_t>(blockOpen.size() + blockClose.size()) + (fileSize + 2) / 3 * 4;
}

std::string encodeSection(std::string_view text)
{
    return base64::encode(encryptByType(text, bankType));
}

Decoded decodeSection(std::string_view stored)
{
    std::optional<std::string> scrambled = base64::decode(stored);
    if (!scrambled)
        return {{}, true};
    // Text that is valid base64 can still fail here; both failures return empty text with failed
    // set.
    Unscrambled opened = unscrambleByType(std::move(*scrambled), bankType);
    if (opened.status != Unscrambled::Status::Opened)
        return {{}, true};
    return {expandTags(opened.text), false};
}

std::string encodePage(std::string_view preparedPage)
{
    return encodeSection(compactTags(preparedPage));
}

std::string pageElementName(std::size_t k)
{
    return "questionFile" + std::to_string(k);
}

} // namespace bankfile
