#pragma once
// How a page finishes by itself (its tag qFinish, read from the page text) and the page's
// count-down display, which the page change arms and the window's timers serve.

namespace pagefinish {

inline constexpr int never = -2;            // the default: the page waits for the candidate
inline constexpr int afterQuestionSound = -1;
inline constexpr int afterVideo = 0;        // the first video of the page to end
// Above 0: that many seconds after the page was shown.

// How often the page timer looks at the sound or the videos, in ms.
inline constexpr int watchInterval = 500;

// The page's count-down display: the first field of this name.
inline constexpr const char* countDownName = "ovCountDown";

} // namespace pagefinish
