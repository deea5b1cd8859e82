#pragma once
// The names by which the editor and the simple set editor find each other: each program's key
// under HKEY_CURRENT_USER (its hand-over queue "shellfile" and open-file list "filestatus" live
// there), the lock its running instance holds, and the message another start sends it.

namespace suiteprograms {

struct Program {
    const char* key;
    const char* instanceLock;
    const char* handOverMessage;
    const char* name; // in the messages of a second start
};

inline constexpr Program editor{"Software\\Orvandel\\Editor", "ovEditorv1Running", "ovEditorAlreadyRunning", "editor"};
inline constexpr Program lightdeck{"Software\\Orvandel\\Lightdeck", "ovLightdeckv1Running", "ovLDAlreadyRunning",
                                   "simple set editor"};

} // namespace suiteprograms
