// This program's open-file list and the editor's, which keep the two from editing one file at
// the same time.
#include "mainformmodel.h"

#include "openfiles.h"
#include "suiteprograms.h"

void MainFormModel::setFileStatus(std::string_view find, std::string_view replace)
{
    fileStatus.change(find, replace);
    openfiles::publish(registry, suiteprograms::lightdeck.key, fileStatus.text());
}

bool MainFormModel::isFreeOfEditor(std::string_view path)
{
    return !openfiles::listedByOther(registry, suiteprograms::editor.instanceLock, suiteprograms::editor.key, path);
}
