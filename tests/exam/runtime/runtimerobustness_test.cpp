// Page blocks come from banks that anyone may have written. Every runtime kind is built from
// truncated and mutated copies of its blocks in the fixture pages, then animated, painted and
// saved (answer kinds are marked too): none may crash or trip the sanitizers, and a number that
// cannot be read must look exactly as if its tag were missing.
//
// A new kind joins by adding its block tag to kinds below, its blocks to a fixture page, and its
// objects to RuntimeTestHost (built, ticked, saved, marked and cleared there).
#include "filebytes.h"
#include "picturefiles.h"
#include "runtimetest.h"
#include "tagtext.h"
#include "testenvironment.h"

#include <QRegularExpression>

#include <set>

namespace {

// The kinds built so far: their block tag, and whether a page holds one block at most (the
// window builds only the first).
struct Kind {
    std::string tag;
    bool onePerPage;
};
const Kind kinds[] = {{"ovBackground", true}, {"ovShape", false},   {"ovText", false},   {"ovButton", false},
                      {"ovMenu", false},       {"ovField", false},   {"ovDrag", false},   {"ovPicture", false},
                      {"ovVideo", false},      {"ovFeedback", false}};

const char* const fixturePages[] = {"robustpage.txt", "robustanswers.txt", "mediapage.txt"};

// Tags whose absence means more than a missing number: the window builds no button without a
// buttonMarkIfSelected.
const std::set<std::string> tagsNeeded = {"ovButton.buttonMarkIfSelected"};

// Values a bank may hold where a number or a name belongs.
const char* const badValues[] = {"", "x!", "-1", "0", "2147483647", "-2147483648", "<ovA0>"};

std::string fixturePage(const std::string& name)
{
    const std::optional<std::string> page = filebytes::read(testenv::testsFolder() + "exam/runtime/fixtures/" + name);
    if (!page)
        throw std::runtime_error("missing fixture " + name);
    return *page;
}

// The names of the elements in a block, nested ones included.
std::set<std::string> elementNames(const std::string& block)
{
    std::set<std::string> names;
    static const QRegularExpression opening("<([A-Za-z0-9]+)>");
    for (const auto& match : opening.globalMatch(QString::fromLatin1(block)))
        names.insert(match.captured(1).toStdString());
    return names;
}

// The block with the value of its first element of that name replaced.
std::string withValue(const std::string& block, const std::string& name, const std::string& value)
{
    const std::string open = "<" + name + ">";
    const std::size_t start = block.find(open) + open.size();
    const std::size_t end = block.find("</" + name + ">", start);
    if (end == std::string::npos)
        return block;
    return block.substr(0, start) + value + block.substr(end);
}

class RuntimeRobustness : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        host->mediaFolder = files.root() + "/";
        files.writeGif("tile.gif", PictureFiles::filled(120, 90, Qt::cyan));
        files.writeGif("over.gif", PictureFiles::filled(60, 40, Qt::blue, true));
        files.writeGif("down.gif", PictureFiles::filled(60, 40, Qt::green));
        files.writeBytes("ding.wav", "RIFF....WAVEfmt ");
        files.writeBytes("film.avi", "RIFF\x10\0\0\0AVI LIST");
    }

    // What the window does with a page while it is shown and when it is left.
    void exercise(const std::string& page, const std::string& what)
    {
        SCOPED_TRACE(what);
        host->buildPage(page);
        for (int tick = 0; tick < 40; ++tick)
            host->animationTick();
        for (const auto& feedback : host->feedbackBoxes)
            feedback->BuildControls();
        host->paintedPage();
        host->markPage();
        for (const auto& feedback : host->feedbackBoxes)
            feedback->DestroyControls();
        EXPECT_FALSE(host->savePage().empty());
        host->clearPage();
    }

    // Pages of blocks of the kind holding the values: one page, or one each for a kind that a
    // page holds once.
    void exercise(const Kind& kind, const std::vector<std::string>& values, const std::string& what)
    {
        std::string page;
        for (const std::string& value : values) {
            page += block(kind.tag, value);
            if (kind.onePerPage) {
                exercise(page, what);
                page.clear();
            }
        }
        if (!page.empty())
            exercise(page, what);
    }

    // Every block of the kind in the fixture pages.
    static std::vector<std::string> fixtureBlocks(const Kind& kind)
    {
        std::vector<std::string> blocks;
        for (const char* name : fixturePages) {
            std::string page = fixturePage(name);
            std::string value;
            while (cutNextTag(page, kind.tag, value))
                blocks.push_back(value);
        }
        return blocks;
    }

    // The element names of the block not changed yet in an earlier block of the kind.
    std::vector<std::string> namesToChange(const std::string& kind, const std::string& block)
    {
        std::vector<std::string> names;
        for (const std::string& name : elementNames(block)) {
            if (changed.insert(kind + "." + name).second)
                names.push_back(name);
        }
        return names;
    }

    std::set<std::string> changed;
    PictureFiles files;
};

// Every cut of a block lies on one page, side by side, so one build covers them all.
TEST_F(RuntimeRobustness, EveryKindSurvivesTruncatedBlocks)
{
    for (const Kind& kind : kinds) {
        for (const std::string& original : fixtureBlocks(kind)) {
            std::vector<std::string> cuts;
            for (std::size_t cut = 0; cut < original.size(); cut += std::max<std::size_t>(1, original.size() / 16))
                cuts.push_back(original.substr(0, cut));
            exercise(kind, cuts, kind.tag + " cut");
            // The page ends inside the block: its closing tag is gone.
            exercise("<" + kind.tag + ">" + original.substr(0, original.size() / 2), kind.tag + " page cut short");
        }
    }
}

// One page per element holds a block for each bad value of it.
TEST_F(RuntimeRobustness, EveryKindSurvivesMutatedValues)
{
    for (const Kind& kind : kinds) {
        for (const std::string& original : fixtureBlocks(kind)) {
            for (const std::string& name : namesToChange(kind.tag, original)) {
                std::vector<std::string> mutated;
                for (const char* value : badValues)
                    mutated.push_back(withValue(original, name, value));
                exercise(kind, mutated, kind.tag + " " + name);
            }
            exercise(kind, {original, std::string(original.rbegin(), original.rend())}, kind.tag + " reversed");
        }
    }
}

TEST_F(RuntimeRobustness, UnreadableNumbersLookAsIfTheirTagWereMissing)
{
    for (const Kind& kind : kinds) {
        for (const std::string& original : fixtureBlocks(kind)) {
            for (const std::string& name : namesToChange(kind.tag, original)) {
                const std::string value = getTag(original, name);
                if (value.empty() || value.find_first_not_of("-0123456789") != std::string::npos ||
                    tagsNeeded.count(kind.tag + "." + name))
                    continue;
                host->buildPage(block(kind.tag, withValue(original, name, "n/a")));
                const QImage unreadable = host->paintedPage();
                host->buildPage(block(kind.tag, removeTag(original, name)));
                EXPECT_TRUE(host->paintedPage() == unreadable) << kind.tag << " " << name;
            }
        }
    }
}

} // namespace
