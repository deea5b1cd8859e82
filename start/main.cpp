// start: the start program of a CD or folder the engine made. It opens the document named on its
// command line with the user's program for it, from the start program's own folder (so a
// relative name is found beside it), and ends. Its own path is taken whole, however deep the
// folder (Windows' limit of 260 characters is start.exe's alone). The name goes on as the
// command line gave it, whatever script its characters are in. It shows nothing and always ends
// with 0: a document that cannot be opened is the opener's to report.
#include "launcher.h"
#include "startpath.h"

#include <QCoreApplication>

#include <filesystem>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::error_code unknown;
    const std::string own = std::filesystem::read_symlink("/proc/self/exe", unknown).string();
    const std::string folder = startpath::stripToFolder(own);
    const std::string document = startpath::documentOf(argc, argv);
    if (document.empty())
        return 0;
    if (::chdir(folder.c_str()) != 0)
        return 0;
    platform::openNativeDocument(document);
    return 0;
}
