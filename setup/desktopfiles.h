#pragma once
// The files the desktop learns the suite's documents from: one shared-mime-info package for the
// four document types, and a .desktop file per program that opens them (open, and print as an
// action), running the program as its file type's commands do.

#include <string>
#include <string_view>
#include <vector>

namespace desktopfiles {

struct Program {
    const char* file;                  // the program's file name ("OVE")
    const char* name;                  // the name the desktop shows
    std::vector<const char*> mimeTypes; // the documents it opens
};

// The document programs: the editor, the exam program and the simple set editor.
const std::vector<Program>& programs();

// The shared-mime-info package ("orvandel-types.xml").
std::string mimePackage();

// The .desktop file of program, standing in programFolder.
std::string desktopEntry(const Program& program, std::string_view programFolder);

} // namespace desktopfiles
