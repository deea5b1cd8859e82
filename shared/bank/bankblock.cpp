#include "bankblock.h"

#include "base64.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace bankfile {
namespace {

// Blocks the reader takes: none before this file offset, none shorter than this.
constexpr std::int64_t firstBlockOffset = 500;
constexpr std::int64_t shortestBlock = 10;
// How far around its offsets a block's markers are looked for.
constexpr std::int64_t windowMargin = 100;
constexpr std::size_t readPiece = 64 * 1024;

// The content of one block on its way into the target file: base64 in, bytes out. The target is
// a working copy: the media folder is private, emptied before every extraction and filled again
// from the bank, so the file need not wait for the disk (a test opens hundreds of media).
class BlockContent {
public:
    explicit BlockContent(std::string_view target)
        : out(target, filebytes::Access::Usual, filebytes::Durability::WorkingCopy), decoder([this](std::string_view bytes) { out.append(bytes); })
    {
    }

    void add(std::string_view text)
    {
        if (!decoder.add(text))
            damaged = true;
    }

    MediumStatus finish()
    {
        if (damaged || !decoder.finish())
            return MediumStatus::Damaged;
        return out.commit().ok ? MediumStatus::Extracted : MediumStatus::WriteFailed;
    }

    bool writable() const { return out.ok(); }

private:
    filebytes::SafeWriter out;
    base64::Decoder decoder;
    bool damaged = false;
};

std::int64_t saturatedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::int64_t>::max() : sum;
}

} // namespace

MediumStatus extractBlock(const filebytes::InputFile& bank, std::int64_t start, std::int64_t end,
                          std::string_view target)
{
    std::int64_t length = 0;
    if (__builtin_sub_overflow(end, start, &length))
        return MediumStatus::BadOffsets;
    if (start < firstBlockOffset || length < shortestBlock)
        return MediumStatus::Skipped;
    const std::int64_t windowEnd = std::min(saturatedAdd(end, windowMargin), bank.size());
    std::int64_t at = start - windowMargin;
    if (at >= windowEnd)
        return MediumStatus::NoBlock;

    // The writer puts the block exactly at its offset; only when it is not there is the window
    // searched, since the window may also hold the end of the block before.
    std::optional<BlockContent> content;
    std::string carry;
    if (bank.readAt(start, blockOpen.size()) == std::string(blockOpen)) {
        at = start + static_cast<std::int64_t>(blockOpen.size());
        content.emplace(target);
    }
    while (at < windowEnd) {
        const auto want = static_cast<std::size_t>(std::min<std::int64_t>(readPiece, windowEnd - at));
        const std::optional<std::string> piece = bank.readAt(at, want);
        if (!piece || piece->empty())
            break;
        at += static_cast<std::int64_t>(piece->size());
        std::string text = carry + *piece;
        if (!content) {
            const std::size_t open = text.find(blockOpen);
            if (open == std::string::npos) {
                carry = text.substr(text.size() - std::min(text.size(), blockOpen.size() - 1));
                continue;
            }
            text.erase(0, open + blockOpen.size());
            content.emplace(target);
        }
        if (!content->writable())
            return MediumStatus::WriteFailed;
        const std::size_t close = text.find(blockClose);
        if (close != std::string::npos) {
            content->add(std::string_view(text).substr(0, close));
            return content->finish();
        }
        const std::size_t keep = std::min(text.size(), blockClose.size() - 1);
        content->add(std::string_view(text).substr(0, text.size() - keep));
        carry = text.substr(text.size() - keep);
    }
    return MediumStatus::NoBlock;
}

} // namespace bankfile
