// Runs of an author's moves on the real page window (editsequence.h), named ones and ones drawn
// from seeds. After each move the page reads modified exactly when a save would write what the last
// save did not, a close asks exactly then, and every change is a step that undo takes back whole.
#include "editsequence.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using pageedits::Move;
using Kind = pageedits::MoveKind;

void expectEveryMoveHolds(const std::string& name, const std::vector<Move>& moves, bool saveAtClose)
{
    QTemporaryDir folder;
    pageedits::EditSequence sequence(folder.path().toStdString());
    for (const std::string& failure : sequence.run(moves, saveAtClose))
        ADD_FAILURE() << name << ": " << failure;
}

// The first row lost its typing: the save took the text typed in place into a step, and the
// typing after it went into that same step. The page read as saved, the close asked nothing, and
// the typing was gone; the text before the save was overwritten too, so one undo went back past
// it. The other rows are the roads beside it: without the save in between, with an undo after it,
// the answers typed into a list, a press on the page that ends the edit.
TEST(EditSequences, TypingAfterASaveIsKept)
{
    struct Row {
        const char* name;
        std::vector<Move> moves;
        bool saveAtClose;
    };
    const Row rows[] = {
        {"typed, saved, typed again, closed with Yes", {{Kind::typeInPlace, 0}, {Kind::save}, {Kind::typeInPlace, 0}}, true},
        {"typed, saved, typed again, closed with No", {{Kind::typeInPlace, 0}, {Kind::save}, {Kind::typeInPlace, 0}}, false},
        {"typed and closed", {{Kind::typeInPlace, 0}}, true},
        {"typed, saved, typed, the edit ended, undone twice",
         {{Kind::typeInPlace, 0}, {Kind::save}, {Kind::typeInPlace, 0}, {Kind::pressPage}, {Kind::undo}, {Kind::undo}},
         false},
        {"typed, saved, close cancelled, undone",
         {{Kind::typeInPlace, 1}, {Kind::save}, {Kind::typeInPlace, 1}, {Kind::closeCancelled}, {Kind::undo}}, true},
        {"answers typed, saved, typed again",
         {{Kind::typeAnswer, 0}, {Kind::save}, {Kind::typeAnswer, 0}, {Kind::typeAnswer, 1}, {Kind::typeAnswer, 2}}, true},
        {"moved and moved back",
         {{Kind::arrowKey, 1}, {Kind::arrowKey, 0}, {Kind::mouseDrag, 1}, {Kind::mouseDrag, 0}}, false},
        {"grouped, saved, ungrouped", {{Kind::group, 2}, {Kind::save}, {Kind::ungroup, 2}}, true},
    };
    for (const Row& row : rows)
        expectEveryMoveHolds(row.name, row.moves, row.saveAtClose);
}

// Runs of 32 moves of every kind from fixed seeds (the page window's fuzz target draws more); a
// failure names the moves up to it, which make a row above.
TEST(EditSequences, SeededRunsOfEveryKindOfMove)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        std::string bytes(32, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random() & 0xff);
        expectEveryMoveHolds("seed " + std::to_string(seed), pageedits::movesOf(bytes), seed % 2 == 0);
    }
}

} // namespace
