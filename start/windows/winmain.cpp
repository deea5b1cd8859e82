// start.exe: the start program on the Windows computers a CD is put into. AUTORUN.INF starts it
// with the exported document after it; it opens that document maximised, from its own folder,
// and ends with 0 whatever happened. Names go through as Windows holds them (UTF-16), so a
// document whose name lies outside the computer's code page opens too: the shared path logic
// works on them as UTF-8.
#include "startpath.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string utf8Of(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring wideOf(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), text.data(), size);
    return text;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    wchar_t own[MAX_PATH + 4] = {};
    const DWORD length = GetModuleFileNameW(nullptr, own, MAX_PATH + 1);
    // The limit counts characters as Windows does, before the path becomes UTF-8.
    const std::wstring limited(own, std::min<std::size_t>(length, startpath::pathLimit));
    const std::wstring folder = wideOf(startpath::stripToFolder(utf8Of(limited)));
    const std::wstring document = wideOf(startpath::commandLineTail(utf8Of(GetCommandLineW())));
    ShellExecuteW(nullptr, L"open", document.c_str(), nullptr, folder.c_str(), SW_SHOWMAXIMIZED);
    return 0;
}
