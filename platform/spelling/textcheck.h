#pragma once
// The check of one text, word by word, against a dictionary: each doubtful word (one the
// dictionary does not know, or the same word again right after itself) waits for the author's
// decision; the decision changes the text where it says so and moves on to the next doubtful
// word, or completes the text. What the author ignores or changes everywhere holds for the whole
// run (until startRun), over every text checked in it.
//
// The text is held as the context field shows it; positions count its characters.

#include <QSet>
#include <QString>
#include <QHash>

namespace spelling {

class SpellChecker;

class TextCheck {
public:
    // What follows a step: a word waits for a decision, or the text is done (the completion).
    enum class Step { Prompt, Complete };

    // The dictionary to check against; none checks nothing (every text completes at once).
    void setChecker(SpellChecker* checker) { dictionary = checker; }
    SpellChecker* checker() const { return dictionary; }

    // A new run: the words ignored and changed everywhere are forgotten.
    void startRun();
    // Starts the check of the text from its beginning.
    Step check(const QString& text);
    // True while a word waits for a decision.
    bool inProgress() const { return waiting; }
    // Ends the check where it stands; the text keeps its changes.
    void stop() { waiting = false; }

    const QString& text() const { return checked; }
    // The word waiting, where it stands, and whether it is a repetition of the word before it.
    QString word() const { return checked.mid(wordStart, wordLength); }
    int wordPosition() const { return wordStart; }
    bool repeated() const { return repetition; }

    // The decisions; each does nothing unless a word waits.
    Step ignore();
    // The word passes everywhere in this run.
    Step ignoreAll();
    // The word goes into the author's word list and passes from now on.
    Step add();
    // The word replaced by the replacement here (an empty replacement deletes it).
    Step change(const QString& replacement);
    // The same, and every later occurrence in this run replaced without asking.
    Step changeAll(const QString& replacement);
    // A repeated word stays.
    Step repeatIgnore();
    // A repeated word goes, with the blanks in front of it.
    Step repeatDelete();

private:
    // Looks for the next doubtful word from from; changes everywhere are made on the way.
    Step findFrom(int from);
    // The word that waits passes: the search goes on behind it.
    Step pass();
    // The waiting word's place taken by the replacement, which then counts as the word before.
    void replaceWord(const QString& replacement);
    // Whether the word at start follows the same word with nothing but blanks between.
    bool repeats(const QString& word, int start) const;

    SpellChecker* dictionary = nullptr;
    QString checked;
    int wordStart = 0;
    int wordLength = 0;
    bool repetition = false;
    bool waiting = false;
    // The last word passed, and where it ended (-1: none yet).
    QString previousWord;
    int previousEnd = -1;
    QSet<QString> ignoredEverywhere;
    QHash<QString, QString> changedEverywhere;
};

} // namespace spelling
