// Compact tags are how every stored file names its markers: these cases pin the slot numbers
// and the scanning rules that stored files depend on, and check that expansion undoes
// compaction on a large generated corpus.
#include "compacttags.h"
#include "integertext.h"
#include "tagnametable.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(TagNameTable, HoldsTheNamesAtTheirFixedSlots)
{
    // The anchors include both slots of a doubled name (bgColour at 5 and 205), the empty name at
    // 266 and the last slot, 365. A name inserted at slot 10 would push the later anchors off
    // their slots and so fail here with a readable slot number.
    const std::pair<std::size_t, std::string_view> anchors[] = {
        {0, "version"},       {5, "bgColour"},         {86, "fAnswers"},
        {107, "mItems"},      {170, "BankPassword"},   {199, "UseMinimumAsPercentageBaseline"},
        {200, "ovString"},    {205, "bgColour"},       {244, "ovQuestion"},
        {256, "ovText"},      {265, "srtAuto"},        {266, ""},
        {365, ""},
    };
    for (const auto& [slot, name] : anchors)
        EXPECT_EQ(tagNameTable[slot], name) << "slot " << slot;

    // Any change to the order breaks every stored file; this fingerprint catches it.
    std::uint64_t fingerprint = 1469598103934665603ull;
    // The line break after each name marks where it ends: without it, moving a letter from the end
    // of one name to the start of the next would leave the fingerprint unchanged. The cast keeps
    // the result the same whether char is signed or not.
    for (std::string_view name : tagNameTable)
        for (char c : std::string(name) + '\n')
            fingerprint = (fingerprint ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    EXPECT_EQ(fingerprint, 0xba09e82b43347be6ull);
}

TEST(TagNameTable, ReservedSlotsHoldNoNameInUse)
{
    // A reserved name repeated in another slot would be a hazard, because compaction writes the
    // lowest slot of a name: if slot 175 held the name of slot 200, that name would be stored as
    // t175.
    for (std::size_t reserved : {175, 176, 177, 192, 230, 247, 248, 249}) {
        EXPECT_FALSE(tagNameTable[reserved].empty()) << reserved;
        for (std::size_t slot = 0; slot < tagNameTable.size(); ++slot)
            if (slot != reserved) {
                EXPECT_NE(tagNameTable[slot], tagNameTable[reserved]) << reserved;
            }
    }
    // With its slash and its ">", a name of 30 characters makes a closing marker of 32 characters
    // after the "<", the count at which expandedOneByOne below stops collecting.
    for (std::string_view name : tagNameTable)
        EXPECT_LE(name.size(), 30u) << name;
}

TEST(CompactTags, EveryNameCompactsToItsLowestSlotAndExpandsBack)
{
    for (std::size_t slot = 0; slot < tagNameTable.size(); ++slot) {
        const std::string name(tagNameTable[slot]);
        // The search always ends, at the latest at the slot the name was taken from. For slot 205
        // it stops at 5, and for slot 365 at 266, the first slot with the empty name.
        std::size_t lowest = 0;
        while (tagNameTable[lowest] != name)
            ++lowest;
        const std::string element = "<" + name + ">v</" + name + ">";
        const std::string compact = "<t" + std::to_string(lowest) + ">v</t" + std::to_string(lowest) + ">";
        EXPECT_EQ(compactTags(element), compact) << "slot " << slot;
        // Followed by more text, a name is looked up in whole words rather than a character at a time.
        const std::string following = " and more text after the element";
        EXPECT_EQ(compactTags(element + following), compact + following) << "slot " << slot;
        // Expansion is asked for the slot itself, not the lowest one: a text holding t205 must
        // still read as bgColour, although compaction writes t5 for that name.
        EXPECT_EQ(expandTags("<t" + std::to_string(slot) + ">v</t" + std::to_string(slot) + ">"), element)
            << "slot " << slot;
    }
}

TEST(CompactTags, CompactsOntoTheEndOfABuffer)
{
    std::string buffer = "kept";
    compactTagsOnto("<version>3</version>", buffer);
    EXPECT_EQ(buffer, "kept<t0>3</t0>");
    // A text that grows as it compacts (the empty name is slot 266) finds room beyond the head.
    std::string many;
    // Each "<>" of two characters becomes "<t266>" of six, so 400 characters grow to 1200. A
    // buffer sized by the length of the input would be too small.
    for (int i = 0; i < 200; ++i)
        many += "<>";
    buffer = "kept";
    compactTagsOnto(many, buffer);
    EXPECT_EQ(buffer, "kept" + compactTags(many));
    EXPECT_EQ(expandTags(std::string_view(buffer).substr(4)), many);
    // Growing only near its end, after a head longer than the room kept beyond the text.
    const std::string head(320, 'h');
    // Sixty empty markers after 1000 plain characters: 1120 characters become 1360, and the whole
    // growth of 240 comes after a long stretch that gives no sign of it.
    const std::string growingAtTheEnd = std::string(1000, 'x') + many.substr(0, 120);
    buffer = head;
    compactTagsOnto(growingAtTheEnd, buffer);
    EXPECT_EQ(buffer, head + compactTags(growingAtTheEnd));
}

// Each case is checked in both directions, so its text must survive the round trip. A text that
// already holds a compact tag does not fit here: "<t5>" would come back as "<bgColour>".
struct ScanCase {
    const char* what;
    std::string text;
    std::string compacted;
};

TEST(CompactTags, CompactsOnlyWholeMarkersOfTableNames)
{
    const std::string name32(32, 'a');
    const ScanCase cases[] = {
        {"double-slot name takes the lower slot", "<bgColour>clRed</bgColour>", "<t5>clRed</t5>"},
        {"names outside the table stay", "<id>T12</id>", "<id>T12</id>"},
        {"empty name is slot 266", "<></>", "<t266></t266>"},
        {"names are case-sensitive", "<Version>1</Version>", "<Version>1</Version>"},
        {"plain < in a value", "<ovString>a < b</ovString>", "<t200>a < b</t200>"},
        {"a < inside an unknown name starts a new marker", "<a<version>1</version>", "<a<t0>1</t0>"},
        {"name of 32 characters is not looked up", "<" + name32 + ">", "<" + name32 + ">"},
        {"a > beyond 32 characters ends no name", "<" + name32 + "<version>", "<" + name32 + "<t0>"},
        {"unfinished marker at the end", "<ySize>3</ySize> <ab", "<t4>3</t4> <ab"},
        {"lone < at the end", "x<", "x<"},
        {"lone </ at the end", "x</", "x</"},
        {"nested elements", "<ovText><textLeft>10</textLeft></ovText>", "<t256><t190>10</t190></t256>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compactTags(c.text), c.compacted) << c.what;
        EXPECT_EQ(expandTags(c.compacted), c.text) << c.what;
    }
}

// These cases run one way only, since several compact forms expand to the same text: "<t5>",
// "<t05>" and "<t205>" all give "<bgColour>", and compaction would return just the first.
struct ExpandCase {
    const char* what;
    std::string text;
    std::string expanded;
};

TEST(ExpandTags, ExpandsSlotsZeroTo365Only)
{
    // The name is exactly 32 characters long, so the ">" that follows it is the 33rd character
    // after the "<" and comes too late to end the marker.
    const std::string name32 = "t5" + std::string(30, 'x');
    const ExpandCase cases[] = {
        {"upper slot of a double name", "<t205>x</t205>", "<bgColour>x</bgColour>"},
        {"leading zero", "<t05>", "<bgColour>"},
        {"slot out of range", "<t366>", "<t366>"},
        {"negative slot", "<t-1>", "<t-1>"},
        {"not a number", "<tx>", "<tx>"},
        {"no number", "<t></t>", "<t></t>"},
        {"a compact tag in a value is expanded too", "<t0>see <t4></t0>", "<version>see <ySize></version>"},
        {"close marker after a plain < in the value", "<t200>a < b</t200>", "<ovString>a < b</ovString>"},
        {"unfinished marker keeps its characters", "<t4>1</t4> <ab", "<ySize>1</ySize> <ab"},
        {"unfinished compact tag", "<t4", "<t4"},
        {"32 characters without > end the marker unexpanded", "<" + name32 + ">", "<" + name32 + ">"},
        {"a < ends the collected characters", "<t4<t5>", "<t4<bgColour>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(expandTags(c.text), c.expanded) << c.what;
}

// A random tag text: nested elements with names from the table, names outside it, odd names
// (empty, 31 and 32 characters), and values holding blanks, line breaks, 8-bit characters and
// stray "<" and ">" (never a compact tag, which values must not hold).
class TagTextGenerator {
public:
    explicit TagTextGenerator(unsigned seed) : random(seed) {}

    // Elements nest at most four levels deep (depth 0 to 3), which bounds the recursion. With no
    // elements drawn the result is an empty text, so the corpus covers that case too.
    std::string text(int depth = 0)
    {
        std::string out;
        const int elements = pick(0, 6);
        for (int i = 0; i < elements; ++i) {
            const std::string name = elementName();
            out += "<" + name + ">";
            out += depth < 3 && pick(0, 3) == 0 ? text(depth + 1) : value();
            out += "</" + name + "> ";
            if (pick(0, 4) == 0)
                out += value();
        }
        return out;
    }

private:
    // Both ends are included, so callers pass the size of an array less one. The standard leaves
    // the distribution's method open, so the same seed can give other texts with another standard
    // library.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    std::string elementName()
    {
        // Some names only resemble compact tags ("t", "tab", "mt3"). None may be "t" followed by a
        // slot number: compaction would leave "<t5>" alone, expansion would turn it into
        // "<bgColour>", and the round trip would fail.
        static const std::string others[] = {"id", "groupID", "ovA0", "act", "csec", "fa12", "mt3", "p",
                                             "t", "tab", "", std::string(31, 'n'), std::string(32, 'n'),
                                             "Version", "ovtext"};
        // Two names in three come from the table. The range runs past slot 266, so the empty name
        // is drawn from here as well as from the list above.
        if (pick(0, 2) > 0)
            return std::string(tagNameTable[static_cast<std::size_t>(pick(0, 270))]);
        return others[pick(0, std::size(others) - 1)];
    }

    std::string value()
    {
        // The lone "<bgColour>" and "</ySize>" have no partner: compaction works marker by marker
        // and must not depend on elements being balanced.
        static const std::string fragments[] = {"clRed", " ", "\r\n", "a < b", "x > y", "<", ">", "</",
                                             "\xE9t\xE9", "-empty45646-", "12", "<bgColour>", "</ySize>",
                                             "<" + std::string(40, 'q') + ">", "&amp;"};
        std::string out;
        const int count = pick(0, 5);
        for (int i = 0; i < count; ++i) {
            std::string fragment = fragments[pick(0, std::size(fragments) - 1)];
            // "<" or "</" directly followed by "t" could read as a compact tag.
            if (!fragment.empty() && fragment.front() == 't' && !out.empty() && (out.back() == '<' || out.ends_with("</")))
                continue;
            out += fragment;
        }
        return out;
    }

    // Every draw moves this state on, so one added or removed pick changes all the texts that
    // follow it.
    std::mt19937 random;
};

TEST(CompactTags, ExpandingUndoesCompactingOnAGeneratedCorpus)
{
    // One generator serves the whole loop; made anew inside it with the same seed, it would repeat
    // a single text 3000 times.
    TagTextGenerator generator(20240611);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = generator.text();
        ASSERT_EQ(expandTags(compactTags(text)), text) << "text " << i << ": " << text;
    }
}

// The expansion as first written, character by character: the fast reading of compact tags
// must give exactly what it gives, on broken and odd markers too.
std::string expandedOneByOne(std::string_view text)
{
    std::string out;
    // Everything before this position is already in the output. It moves past at least one "<" in
    // each round that goes on, so the loop ends even where a marker is empty, as in "<<".
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) {
            out.append(text.substr(at));
            break;
        }
        // The "<" itself is copied here, so what follows adds only the name or the characters
        // collected after it.
        out.append(text.substr(at, open + 1 - at));
        const std::size_t start = open + 1;
        std::size_t end = start;
        bool ended = false;
        // A "<" stops the collecting without being consumed, and the next round starts a marker
        // there: "<t4<t5>" gives "<t4" and then "<bgColour>".
        while (end < text.size() && text[end] != '<') {
            ++end;
            if (text[end - 1] == '>' || end - start == 32) {
                ended = true;
                break;
            }
        }
        const std::string_view collected = text.substr(start, end - start);
        const bool closing = !collected.empty() && collected.front() == '/';
        const std::string_view body = closing ? collected.substr(1) : collected;
        // No number must stay distinct from 0, which is a valid slot: "<t0>" is "version", while
        // "<tx>" stays as it is.
        std::optional<std::int32_t> slot;
        // The size check keeps the length below from wrapping under zero. The last collected
        // character is dropped whatever it is: in "<t", 29 blanks and "5q", the q is the 32nd
        // character, and readInt32 gets the blanks and the 5.
        if (ended && body.size() >= 2 && body.front() == 't')
            slot = readInt32(body.substr(1, body.size() - 2));
        if (slot && *slot >= 0 && *slot < static_cast<std::int32_t>(tagNameTable.size()))
            out.append(closing ? "/" : "").append(tagNameTable[static_cast<std::size_t>(*slot)]).append(">");
        else
            out.append(collected);
        at = end;
    }
    return out;
}

TEST(ExpandTags, ReadsOddMarkersAsTheCharacterByCharacterReadingDoes)
{
    // With 29 blanks the 32-character limit falls on or next to the digits. Among the plain
    // numbers, 4294967301 is 2^32 + 5, which would pass for slot 5 if the reading wrapped at 32
    // bits, and 2147483648 is one more than an int32 holds.
    const std::string blanks29(29, ' ');
    const std::string cases[] = {
        "<t 5>",           "<t+5>",          "<t-0>",          "<t$A>",          "<t0x1F>",
        "<t0005>",         "<t365></t365>",  "<t366></t366>",  "< t5>",          "</ t5>",
        "<//t5>",          "<t5/>",          "<t5>>",          "<<t5>",          "<t5<t6>",
        "<t",              "</t",            "</",             "<t5",            "<t12",
        "</t12>",          "x</t1>",         "<t1>",           "<t99>",          "<t999>",
        "<t" + blanks29 + "5q",              "</t" + blanks29 + "5q",              "<t" + blanks29 + "55q",
        "<t" + blanks29 + "5",               "<t4294967301>",  "<t2147483648>",  "<t\xE9>",
    };
    for (const std::string& text : cases)
        for (const std::string& around : {std::string(), std::string("abc"), std::string(13, 'p')}) {
            // The text around a marker shifts its position and its distance from the end; the
            // second check leaves the marker last, with nothing after it to read.
            const std::string framed = around + text + around;
            EXPECT_EQ(expandTags(framed), expandedOneByOne(framed)) << framed;
            EXPECT_EQ(expandTags(around + text), expandedOneByOne(around + text)) << around + text;
        }
}

TEST(ExpandTags, GivesATextManyTimesLongerThanItsCompactForm)
{
    // Each round adds 13 compact characters and 65 expanded ones, so 3900 characters become 19500.
    std::string compact, expanded;
    for (int i = 0; i < 300; ++i) {
        compact += "<t199></t199>";
        expanded += "<UseMinimumAsPercentageBaseline></UseMinimumAsPercentageBaseline>";
    }
    EXPECT_EQ(expandTags(compact), expanded);
}

TEST(ExpandTags, ReadsRandomMarkerSoupAsTheCharacterByCharacterReadingDoes)
{
    // Fragments of markers, their breaks and their slot numbers meet in every order and at
    // every distance from the end of the text.
    const std::string_view fragments[] = {"<", "</", "t", "/", ">", "0", "1", "2", "3", "5", "6", "9", " ",
                                          "+", "-", "$", "x", "a", "\xE9", "<t", "</t", "<t5>", "</t12>",
                                          "<t205>", "plain text ", std::string_view("\0", 1)};
    std::mt19937 random(1234);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // Between 0 and 39 fragments, so empty texts occur too. The remainder of the raw generator
        // output is used, which the standard fixes, so the soup is the same on every platform.
        const std::size_t count = random() % 40;
        for (std::size_t k = 0; k < count; ++k)
            text += fragments[random() % std::size(fragments)];
        ASSERT_EQ(expandTags(text), expandedOneByOne(text)) << text;
    }
}

TEST(CompactTags, PiecesCutBeforeAnOpenGiveTheWholeTextsResult)
{
    // Large texts are compacted and expanded piece by piece, each piece ending before a "<":
    // marker soup of table names, compact tags and their fragments, cut at every "<".
    const std::string_view fragments[] = {"<", "</", ">", "t", "1", "5", "12>", "version", "ovText>", "id",
                                          "<t5>", "</t12>", "<version>", "</ovText>", " a < b ", "x"};
    std::mt19937 random(77);
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        for (std::size_t k = random() % 30; k > 0; --k)
            text += fragments[random() % std::size(fragments)];
        // A "<" ends any marker still being collected, so a cut in front of one splits no marker.
        // A cut inside "<t5>" would leave two plain pieces where the whole gives "<bgColour>". If
        // the text begins with "<", the first piece is empty and must add nothing.
        for (std::size_t cut = text.find('<'); cut != std::string::npos; cut = text.find('<', cut + 1)) {
            const std::string_view first = std::string_view(text).substr(0, cut);
            const std::string_view second = std::string_view(text).substr(cut);
            std::string compacted, expanded;
            compactTagsOnto(first, compacted);
            // The second piece goes onto the buffer that already holds the first, so its result
            // must not depend on what stands before it.
            compactTagsOnto(second, compacted);
            expandTagsOnto(first, expanded);
            expandTagsOnto(second, expanded);
            ASSERT_EQ(compacted, compactTags(text)) << text << " cut at " << cut;
            ASSERT_EQ(expanded, expandTags(text)) << text << " cut at " << cut;
        }
    }
}

} // namespace
