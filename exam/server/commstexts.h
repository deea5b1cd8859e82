/*
 * Gives names to language text numbers, so that callers need not write the bare number. The values
 * are keys into the language texts and not a free enumeration: changing one still compiles but
 * picks a different text.
 */
#pragma once
// The numbers of the exam program's language texts that the server client shows.

namespace commstexts {

inline constexpr int programCaption = 10;
inline constexpr int notIdentified = 108;
inline constexpr int notExamEnabled = 109;
inline constexpr int unreachable = 110;
inline constexpr int attemptsUsedUp = 111;
inline constexpr int connectCaption = 112;
inline constexpr int logOffCaption = 113;
inline constexpr int logOnRefused = 114;
inline constexpr int noBankFound = 116;
inline constexpr int notRecognized = 117;
inline constexpr int emptyReply = 118;
inline constexpr int unknownReply = 119;
// The numbers jump here from 119 to 162; their order follows the language texts, so a constant
// cannot be renumbered to close a gap.
inline constexpr int earlierResultsReceived = 162;
inline constexpr int notAnsweringInTest = 163;
inline constexpr int notAnswering = 164;
inline constexpr int resultsReceivedAfterAll = 165;
inline constexpr int receiving = 166;
inline constexpr int noAnswerInTime = 168;
inline constexpr int contactingServer = 169;
inline constexpr int logOnRefusedAgain = 170;
inline constexpr int loggedOffIdle = 171;
inline constexpr int cacheNotWritten = 181;
inline constexpr int resultsBeingSent = 182;
inline constexpr int resultsKeptHere = 183;
inline constexpr int replyTooLarge = 184;
inline constexpr int damagedTest = 185;
inline constexpr int unreadableReply = 186;
inline constexpr int unusableTestName = 187;
// 188 and 189 have no name here, which does not show that they are free for a new text.
inline constexpr int closedWithoutAnswer = 190;
inline constexpr int keepsRedirecting = 191;
inline constexpr int noUserNamed = 192;
inline constexpr int logOnAnsweredOtherwise = 193;
inline constexpr int replyCutShort = 194;
inline constexpr int replyStoppedComing = 195;

} // namespace commstexts
