#pragma once
// The editor's entry (WinMain): a single instance per user. A start while another editor runs
// hands its command line ("openShellCall" or "printShellCall" and a file) to the running one
// and ends at once; the first start runs the editor.

int WinMain(int argc, char** argv);
