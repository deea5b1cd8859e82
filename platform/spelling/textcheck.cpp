/*
 * Walks a text from word to word and stops at the first one that needs a decision. check resets
 * the position and findFrom does the search; a decision then edits the text or the run's lists and
 * has findFrom go on from there. The waiting word is held only as a position and length in the
 * text, so a decision must read it before it changes the text. previousWord and previousEnd carry
 * the last word across these calls for the repetition test.
 */
#include "textcheck.h"

#include "spellchecker.h"

#include <algorithm>

namespace spelling {
namespace {

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// The end of the word that starts at start: word characters, and apostrophes between them.
int wordEnd(const QString& text, int start)
{
    // In "don't" the apostrophe at 3 has a letter behind it, so the end is 5; in "dogs'" it has
    // none, and the word ends at 4.
    int end = start;
    while (end < text.size()) {
        if (isWordCharacter(text[end]))
            ++end;
        else if (isApostrophe(text[end]) && end + 1 < text.size() && isWordCharacter(text[end + 1]))
            end += 2;
        else
            break;
    }
    return end;
}

bool onlyDigits(const QString& word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

void TextCheck::startRun()
{
    ignoredEverywhere.clear();
    changedEverywhere.clear();
}

TextCheck::Step TextCheck::check(const QString& text)
{
    checked = text;
    previousWord.clear();
    previousEnd = -1;
    return findFrom(0);
}

bool TextCheck::repeats(const QString& word, int start) const
{
    // Case is ignored, so "The the" counts; "the, the" does not, because of the comma.
    if (previousEnd < 0 || previousWord.compare(word, Qt::CaseInsensitive) != 0)
        return false;
    for (int i = previousEnd; i < start; ++i)
        if (!checked[i].isSpace())
            return false;
    return true;
}

TextCheck::Step TextCheck::findFrom(int from)
{
    waiting = false;
    int at = from;
    while (dictionary && at < checked.size()) {
        if (!isWordCharacter(checked[at])) {
            ++at;
            continue;
        }
        wordStart = at;
        wordLength = wordEnd(checked, at) - at;
        const QString found = word();
        // Tested first, so a word changed everywhere does not prompt. The search resumes behind
        // the replacement without checking it; otherwise changing "a" to "a b" would never end.
        if (const auto change = changedEverywhere.constFind(found); change != changedEverywhere.cend()) {
            replaceWord(*change);
            at = previousEnd;
            continue;
        }
        repetition = repeats(found, wordStart);
        // A repetition prompts even for a number or an ignored word.
        if (repetition || (!onlyDigits(found) && !ignoredEverywhere.contains(found) && !dictionary->knows(found))) {
            waiting = true;
            return Step::Prompt;
        }
        previousWord = found;
        previousEnd = at = wordStart + wordLength;
    }
    return Step::Complete;
}

TextCheck::Step TextCheck::pass()
{
    if (!waiting)
        return Step::Complete;
    previousWord = word();
    previousEnd = wordStart + wordLength;
    return findFrom(previousEnd);
}

void TextCheck::replaceWord(const QString& replacement)
{
    checked.replace(wordStart, wordLength, replacement);
    previousWord = replacement;
    previousEnd = wordStart + static_cast<int>(replacement.size());
}

TextCheck::Step TextCheck::ignore()
{
    return pass();
}

TextCheck::Step TextCheck::ignoreAll()
{
    if (waiting)
        ignoredEverywhere.insert(word());
    return pass();
}

TextCheck::Step TextCheck::add()
{
    if (waiting && dictionary)
        dictionary->add(word());
    return pass();
}

TextCheck::Step TextCheck::change(const QString& replacement)
{
    if (!waiting)
        return Step::Complete;
    replaceWord(replacement);
    return findFrom(previousEnd);
}

TextCheck::Step TextCheck::changeAll(const QString& replacement)
{
    if (waiting)
        changedEverywhere.insert(word(), replacement);
    return change(replacement);
}

TextCheck::Step TextCheck::repeatIgnore()
{
    return pass();
}

TextCheck::Step TextCheck::repeatDelete()
{
    if (!waiting)
        return Step::Complete;
    // In "the the cat" previousEnd is 3 and the word starts at 4; removing 3 up to 7 leaves "the
    // cat", and a third "the" would be found next.
    int start = wordStart;
    while (start > previousEnd && start > 0 && checked[start - 1].isSpace())
        --start;
    const int end = wordStart + wordLength;
    checked.remove(start, end - start);
    // The word before stays the word before.
    return findFrom(start);
}

} // namespace spelling
