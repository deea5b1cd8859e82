// The dictionaries' names file and the author's word list come from outside (a hand edit, another
// installation): their words are read, go through the code-page module and are checked against
// the five-word fixture dictionary, and the list's bytes as a text are checked word by word with
// every kind of decision. The input is the names file, a NUL, then the word list.
#include "codepage.h"
#include "fixturedictionary.h"
#include "fuzzinput.h"
#include "spelldictionaries.h"
#include "spellchecker.h"
#include "textcheck.h"
#include "userwords.h"

#include <filesystem>

namespace {

const std::filesystem::path& fixtureDic()
{
    static const std::filesystem::path dic =
        fixturedictionary::write(fuzzing::freshFolder("dictionary"), "five");
    return dic;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view names = input.part();
    const std::string_view wordList = input.rest();

    const std::filesystem::path list = fuzzing::scratchFile("words.txt", wordList);
    const std::unique_ptr<spelling::SpellChecker> checker = spelling::SpellChecker::open(
        std::filesystem::path(fixtureDic()).replace_extension(".aff"), fixtureDic(), list);
    fuzzing::require(checker != nullptr, "the fixture dictionary opens whatever the list holds");

    for (const auto& [file, name] : spelldictionaries::readNames(names)) {
        fuzzing::require(!name.isEmpty() && name.size() <= 60, "a display name fits the list");
        checker->knows(codepage::toQString(codepage::fromQString(name)));
    }
    const QStringList words = spelling::readUserWords(wordList);
    fuzzing::require(words.size() <= spelling::maxWords, "no more words than the limit");
    int suggested = 0;
    for (const QString& word : words) {
        fuzzing::require(spelling::isListableWord(word), "only listable words are read");
        // Suggestions are slow; a few show that any listed word can be asked about.
        if (!checker->knows(word) && ++suggested <= 3)
            checker->suggest(word);
    }

    spelling::TextCheck check;
    check.setChecker(checker.get());
    check.startRun();
    const QString text = codepage::toQString(wordList);
    int steps = 0;
    for (auto step = check.check(text); step == spelling::TextCheck::Step::Prompt; ++steps) {
        fuzzing::require(steps <= text.size(), "every decision moves on");
        switch (steps % 4) {
        case 0: step = check.repeated() ? check.repeatDelete() : check.ignore(); break;
        case 1: step = check.ignoreAll(); break;
        case 2: step = check.changeAll(QStringLiteral("cat")); break;
        default: step = check.change(QString()); break;
        }
    }
    return 0;
}
