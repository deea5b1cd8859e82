#include "codepage.h"

#include <algorithm>

#include <QString>

#include <iconv.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace codepage {
namespace {

int currentCodePage = 1252;

bool isSingleByte(int codePage)
{
    return codePage != 932 && codePage != 936 && codePage != 949 && codePage != 950;
}

std::string iconvName(int codePage)
{
    switch (codePage) {
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 874: return "CP874";
    default: return "CP" + std::to_string(codePage);
    }
}

// One descriptor per direction and code page, opened on first use and closed at exit.
class Converters {
public:
    ~Converters()
    {
        for (auto& [key, cd] : open)
            if (cd != invalid())
                iconv_close(cd);
    }

    iconv_t get(const std::string& to, const std::string& from)
    {
        std::lock_guard guard(lock);
        auto [found, added] = open.try_emplace(std::make_pair(to, from), invalid());
        if (added)
            found->second = iconv_open(to.c_str(), from.c_str());
        return found->second;
    }

    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    std::mutex lock;
    std::map<std::pair<std::string, std::string>, iconv_t> open;
};

iconv_t converter(const std::string& to, const std::string& from)
{
    static Converters converters;
    return converters.get(to, from);
}

// Length of the UTF-8 sequence that starts with lead (1 for a stray byte).
std::size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// Runs iconv over the whole input; an input unit it cannot convert is handed to onInvalid,
// which appends a replacement and says how many input bytes it stands for.
template <typename OnInvalid>
std::string convert(iconv_t cd, std::string_view input, OnInvalid onInvalid)
{
    std::string out;
    if (cd == Converters::invalid())
        return std::string(input);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char buffer[1024];
    // A converter may hold the last character back (windows-1258 waits for a combining mark
    // after it): before anything else goes out, and at the end, it comes out.
    const auto flush = [&cd, &buffer, &out] {
        char* o = buffer;
        std::size_t oLeft = sizeof buffer;
        iconv(cd, nullptr, nullptr, &o, &oLeft);
        out.append(buffer, o - buffer);
    };
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
        char* o = buffer;
        std::size_t oLeft = sizeof buffer;
        const std::size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buffer, o - buffer);
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            flush();
            const std::size_t used = std::min(inLeft, onInvalid(std::string_view(in, inLeft), out));
            in += used;
            inLeft -= used;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    flush();
    return out;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void appendUtf8(std::string& out, char32_t c)
{
    QString s = QString::fromUcs4(&c, 1);
    out += s.toUtf8().toStdString();
}

} // namespace

int fromCharacterSet(int characterSet)
{
    switch (characterSet) {
    case 238: return 1250;
    case 204: return 1251;
    case 161: return 1253;
    case 162: return 1254;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 163: return 1258;
    case 222: return 874;
    case 128: return 932;
    case 134: return 936;
    case 129: return 949;
    case 136: return 950;
    default: return 1252;
    }
}

void setCurrent(int codePage)
{
    currentCodePage = codePage;
}

int current()
{
    return currentCodePage;
}

std::string toUtf8(std::string_view text)
{
    return toUtf8(text, currentCodePage);
}

std::string toUtf8(std::string_view text, int codePage)
{
    // Every code page here keeps ASCII as it is, so paths and tags need no conversion.
    if (isAscii(text))
        return std::string(text);
    const bool singleByte = isSingleByte(codePage);
    return convert(converter("UTF-8", iconvName(codePage)), text,
                   [singleByte](std::string_view rest, std::string& out) -> std::size_t {
                       // Bytes the code page leaves undefined keep their value as a control
                       // character, so they survive a trip through a widget.
                       if (singleByte)
                           appendUtf8(out, static_cast<unsigned char>(rest.front()));
                       else
                           out += '?';
                       return 1;
                   });
}

std::string fromUtf8(std::string_view utf8)
{
    return fromUtf8(utf8, currentCodePage);
}

std::string fromUtf8(std::string_view utf8, int codePage)
{
    if (isAscii(utf8))
        return std::string(utf8);
    const bool singleByte = isSingleByte(codePage);
    return convert(converter(iconvName(codePage), "UTF-8"), utf8,
                   [singleByte](std::string_view rest, std::string& out) -> std::size_t {
                       const auto lead = static_cast<unsigned char>(rest.front());
                       const std::size_t length = utf8Length(lead);
                       // The control characters 0x80-0x9F carried by toUtf8 go back as bytes.
                       if (singleByte && lead == 0xC2 && rest.size() >= 2
                           && static_cast<unsigned char>(rest[1]) < 0xA0)
                           out += static_cast<char>(static_cast<unsigned char>(rest[1]));
                       else
                           out += '?';
                       return length;
                   });
}

QString toQString(std::string_view text)
{
    return QString::fromStdString(toUtf8(text));
}

QString toQString(std::string_view text, int codePage)
{
    return QString::fromStdString(toUtf8(text, codePage));
}

std::string fromQString(const QString& text)
{
    return fromUtf8(text.toStdString());
}

std::string fromQString(const QString& text, int codePage)
{
    return fromUtf8(text.toStdString(), codePage);
}

std::optional<std::string> recode(std::string_view text, const std::string& from, const std::string& to)
{
    const iconv_t cd = converter(to, from);
    if (cd == Converters::invalid())
        return std::nullopt;
    bool failed = false;
    std::string out = convert(cd, text, [&failed](std::string_view rest, std::string&) {
        failed = true;
        return rest.size();
    });
    if (failed)
        return std::nullopt;
    return out;
}

std::optional<std::string> fromUtf8Exactly(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    return recode(utf8, "UTF-8", iconvName(currentCodePage));
}

std::string lowerCase(std::string_view text)
{
    // Plain ASCII, as most answers are, is the same in every code page: its capitals are A-Z. The
    // marking of a test compares thousands of answers this way.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c > 0; })) {
        std::string lower(text);
        for (char& c : lower)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return lower;
    }
    return fromUtf8(QString::fromUtf8(toUtf8(text)).toLower().toUtf8().toStdString());
}

int compareIgnoringCase(std::string_view a, std::string_view b)
{
    return toQString(a).compare(toQString(b), Qt::CaseInsensitive);
}

} // namespace codepage
