// The spelling checker on a dictionary the tests write (tests/support/fixturedictionary.h) and on
// Debian's en_GB one: which words it knows and suggests, the author's own words across runs, and
// the check of a text word by word with every decision.
#include "codepage.h"
#include "fixturedictionary.h"
#include "spellchecker.h"
#include "textcheck.h"
#include "userwords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using spelling::SpellChecker;
using spelling::TextCheck;

class Spelling : public testing::Test {
protected:
    void TearDown() override { codepage::setCurrent(1252); }

    std::filesystem::path folder() const { return std::filesystem::path(temporary.path().toStdString()); }
    std::filesystem::path wordList() const { return folder() / "words.txt"; }

    std::unique_ptr<SpellChecker> openFixture(fixturedictionary::Encoding encoding = fixturedictionary::Encoding::Utf8)
    {
        const std::filesystem::path dic = fixturedictionary::write(folder() / "dicts", "five", encoding);
        return SpellChecker::open(std::filesystem::path(dic).replace_extension(".aff"), dic, wordList());
    }

    QTemporaryDir temporary;
};

// Words reach Hunspell in the dictionary's encoding: "café" is found in a Latin-1 dictionary as
// in a UTF-8 one, and a word the encoding cannot hold is simply unknown.
TEST_F(Spelling, KnowsTheDictionaryWordsInEitherEncoding)
{
    for (const auto encoding : {fixturedictionary::Encoding::Utf8, fixturedictionary::Encoding::Latin1}) {
        const std::unique_ptr<SpellChecker> checker = openFixture(encoding);
        ASSERT_TRUE(checker);
        const std::pair<const char*, bool> words[] = {
            {"cat", true}, {"Cat", true}, {"caf\xC3\xA9", true}, {"colour", true},
            {"colur", false}, {"cafe", false}, {"\xD0\xBA\xD0\xBE\xD1\x82", false}, {"", false}};
        for (const auto& [word, known] : words)
            EXPECT_EQ(checker->knows(QString::fromUtf8(word)), known) << word << " in encoding " << int(encoding);
    }
}

// Suggestions come back from the dictionary's encoding; one the current code page cannot store
// is left out, since taking it would put "?" into the page.
TEST_F(Spelling, SuggestsOnlyWhatTheCodePageCanStore)
{
    const std::unique_ptr<SpellChecker> checker = openFixture(fixturedictionary::Encoding::Latin1);
    ASSERT_TRUE(checker);
    EXPECT_TRUE(checker->suggest("colur").contains("colour"));
    EXPECT_TRUE(checker->suggest("cafe").contains(QString::fromUtf8("caf\xC3\xA9")));
    codepage::setCurrent(1251); // Cyrillic: no "é"
    EXPECT_FALSE(checker->suggest("cafe").contains(QString::fromUtf8("caf\xC3\xA9")));
    EXPECT_TRUE(checker->suggest(QString(10000, 'a')).isEmpty());
}

TEST_F(Spelling, FilesThatCannotMakeADictionaryAreRefused)
{
    const std::filesystem::path dic = fixturedictionary::write(folder(), "five");
    const std::filesystem::path aff = std::filesystem::path(dic).replace_extension(".aff");
    EXPECT_FALSE(SpellChecker::open(folder() / "none.aff", dic, wordList()));
    EXPECT_FALSE(SpellChecker::open(aff, folder() / "none.dic", wordList()));
    EXPECT_FALSE(SpellChecker::open(folder(), dic, wordList())) << "a folder is no .aff";
    std::ofstream(folder() / "empty.aff");
    EXPECT_FALSE(SpellChecker::open(folder() / "empty.aff", dic, wordList()));
    std::ofstream(folder() / "odd.aff") << "SET NO-SUCH-ENCODING\n";
    EXPECT_FALSE(SpellChecker::open(folder() / "odd.aff", dic, wordList()));
}

// An added word is known at once and in the next run of the program (a new checker reads the
// list); the list keeps a word per line even after a hand edit without a final line end.
TEST_F(Spelling, AddedWordsLastIntoTheNextRun)
{
    std::ofstream(wordList(), std::ios::binary) << "Orvandel";
    {
        const std::unique_ptr<SpellChecker> checker = openFixture();
        EXPECT_TRUE(checker->knows("Orvandel"));
        EXPECT_FALSE(checker->knows(QString::fromUtf8("z\xC5\x82oty")));
        EXPECT_TRUE(checker->add(QString::fromUtf8("z\xC5\x82oty")));
        EXPECT_TRUE(checker->knows(QString::fromUtf8("z\xC5\x82oty")));
        EXPECT_FALSE(checker->add("two words"));
        EXPECT_FALSE(checker->add(""));
    }
    const std::unique_ptr<SpellChecker> nextRun = openFixture();
    EXPECT_TRUE(nextRun->knows(QString::fromUtf8("z\xC5\x82oty")));
    EXPECT_TRUE(nextRun->knows("Orvandel"));
    EXPECT_EQ(spelling::readUserWords("Orvandel\nz\xC5\x82oty\n").size(), 2);
}

// The word list is outside input: lines that cannot be words are passed over, the rest kept; a
// byte-order mark, which text editors put first, is no part of the word.
TEST_F(Spelling, BrokenWordListLinesArePassedOver)
{
    const std::string longWord(101, 'a');
    using namespace std::string_literals;
    const std::string bytes = "good\r\n\xC3(\ntwo words\n\n"s + longWord + "\n" + std::string(100, 'b')
                              + "\nnul\0byte\n\xEF\xBB\xBFmark\nmid\xEF\xBB\xBFmark\nlast"s;
    const QStringList words = spelling::readUserWords(bytes);
    EXPECT_EQ(words, (QStringList{"good", QString(100, 'b'), "mark", "last"}));
}

// Debian's British dictionary, which scripts/install-deps.sh installs.
TEST_F(Spelling, DebiansBritishDictionarySuggestsColour)
{
    const std::unique_ptr<SpellChecker> checker =
        SpellChecker::open("/usr/share/hunspell/en_GB.aff", "/usr/share/hunspell/en_GB.dic", wordList());
    ASSERT_TRUE(checker) << "hunspell-en-gb is not installed: run scripts/install-deps.sh";
    EXPECT_TRUE(checker->knows("colour"));
    EXPECT_FALSE(checker->knows("colur"));
    EXPECT_TRUE(checker->suggest("colur").contains("colour"));
}

// The check of texts: the words prompted, with their repetition flag, and the text each decision
// leaves, in a run over several texts.
class TextChecking : public Spelling {
protected:
    void SetUp() override
    {
        checker = openFixture();
        ASSERT_TRUE(checker);
        check.setChecker(checker.get());
        check.startRun();
    }

    // The prompt as "word" or "word (repeated)"; "" once the text is complete.
    std::string prompt(TextCheck::Step step) const
    {
        if (step == TextCheck::Step::Complete)
            return check.inProgress() ? "still in progress" : "";
        return check.word().toStdString() + (check.repeated() ? " (repeated)" : "");
    }

    std::unique_ptr<SpellChecker> checker;
    TextCheck check;
};

TEST_F(TextChecking, EachDecisionLeavesTheTextItSays)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<std::string, std::function<TextCheck::Step(TextCheck&)>>> steps; // prompt, decision
        const char* result;
    };
    const auto ignore = [](TextCheck& c) { return c.ignore(); };
    const auto change = [](const char* to) { return [to](TextCheck& c) { return c.change(QString::fromUtf8(to)); }; };
    const Case cases[] = {
        {"change", "The colur sat.", {{"colur", change("colour")}}, "The colour sat."},
        {"an empty change deletes", "cat xx sat", {{"xx", change("")}}, "cat  sat"},
        {"ignore once asks again", "xyz cat xyz", {{"xyz", ignore}, {"xyz", ignore}}, "xyz cat xyz"},
        {"ignore all", "xyz cat xyz", {{"xyz", [](TextCheck& c) { return c.ignoreAll(); }}}, "xyz cat xyz"},
        {"change all", "colur cat colur", {{"colur", [](TextCheck& c) { return c.changeAll("colour"); }}},
         "colour cat colour"},
        {"change all to a longer word holding it", "ca cat ca", {{"ca", [](TextCheck& c) { return c.changeAll("cat ca"); }}},
         "cat ca cat cat ca"},
        {"repeated word deleted", "the the\tcat", {{"the (repeated)", [](TextCheck& c) { return c.repeatDelete(); }}},
         "the\tcat"},
        {"repeated word kept", "Cat cat.", {{"cat (repeated)", [](TextCheck& c) { return c.repeatIgnore(); }}},
         "Cat cat."},
        {"no repetition across a word", "cat, cat", {}, "cat, cat"},
        {"numbers pass", "the 1234 cat", {}, "the 1234 cat"},
        {"words around apostrophes", "the cat's", {{"cat's", ignore}}, "the cat's"},
        {"line ends and non-Latin words",
         "cat\r\n\xD0\xBA\xD0\xBE\xD1\x82", {{"\xD0\xBA\xD0\xBE\xD1\x82", change("cat")}}, "cat\r\ncat"},
    };
    for (const Case& c : cases) {
        check.startRun();
        TextCheck::Step step = check.check(QString::fromUtf8(c.text));
        for (const auto& [expected, decide] : c.steps) {
            EXPECT_EQ(prompt(step), expected) << c.name;
            step = decide(check);
        }
        EXPECT_EQ(prompt(step), "") << c.name;
        EXPECT_EQ(check.text().toStdString(), c.result) << c.name;
    }
}

// Ignore all and change all hold for every later text of the run, and only until the next run.
TEST_F(TextChecking, EverywhereMeansTheWholeRun)
{
    EXPECT_EQ(prompt(check.check("xyz colur")), "xyz");
    EXPECT_EQ(prompt(check.ignoreAll()), "colur");
    EXPECT_EQ(prompt(check.changeAll("colour")), "");
    EXPECT_EQ(prompt(check.check("colur xyz")), "");
    EXPECT_EQ(check.text(), "colour xyz");

    check.startRun();
    EXPECT_EQ(prompt(check.check("colur xyz")), "colur");
}

// Add puts the word into the author's list: it passes from then on, also in later runs.
TEST_F(TextChecking, AddedWordPassesFromThenOn)
{
    EXPECT_EQ(prompt(check.check("Orvandel cat Orvandel")), "Orvandel");
    EXPECT_EQ(prompt(check.add()), "");
    check.startRun();
    EXPECT_EQ(prompt(check.check("Orvandel")), "");
}

// Stop ends the check where it is; decisions then change nothing. Without a dictionary nothing
// is doubtful.
TEST_F(TextChecking, StoppedOrWithoutDictionaryNothingWaits)
{
    EXPECT_EQ(prompt(check.check("xyz colur")), "xyz");
    check.stop();
    EXPECT_FALSE(check.inProgress());
    EXPECT_EQ(prompt(check.change("abc")), "");
    EXPECT_EQ(check.text(), "xyz colur");

    check.setChecker(nullptr);
    EXPECT_EQ(prompt(check.check("xyz colur")), "");
}

} // namespace
