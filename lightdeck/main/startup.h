#pragma once
// The simple set editor's entry (WinMain): a single instance per user. A start while another
// one runs hands its command line ("openShellCall" or "printShellCall" and a set) to the running
// one and ends at once without a window; the first start runs the program.

int WinMain(int argc, char** argv);
