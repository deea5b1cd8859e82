#pragma once
// The registry keys and values of the exam program under HKEY_CURRENT_USER, and the single
// instance's names shared with other starts.

namespace examkeys {

inline constexpr const char* exam = "Software\\Orvandel\\Exam";
inline constexpr const char* recentFiles = "Software\\Orvandel\\Exam\\RecentFiles";
inline constexpr const char* examVersion = "Software\\Orvandel\\All\\Exam Version";

// The mutex of the running exam program and the message another start sends it.
inline constexpr const char* instanceLock = "ovExamv1Running";
inline constexpr const char* alreadyRunningMessage = "ovExamAlreadyRunning";

} // namespace examkeys
