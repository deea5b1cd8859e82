// The two files a list names besides its pages: the results logo and the user list. Each is
// stored twice, absolutely and relative to the list; a removed file is "0" in both tags.
#include "ttest.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "filedialogs.h"
#include "filetags.h"
#include "paths.h"
#include "picturefile.h"
#include "testlisthost.h"

#include <QLabel>
#include <QPixmap>

namespace {

constexpr QSize logoSize(180, 64);

} // namespace

std::string TTest::pickFile(DialogComponent& dialog, const std::string& folder)
{
    const std::vector<std::string> chosen = fileDialogs().openFiles({dialog, folder, ""}, false);
    if (chosen.empty() || !usablePath(chosen.front()))
        return {};
    return chosen.front();
}

void TTest::storeFilePair(ListSlot& slot, std::string_view absoluteTag, std::string_view relativeTag,
                          const std::string& path)
{
    storeSettings(slot, {{absoluteTag, path}, {relativeTag, relativePath(slot.listPath, path)}});
}

void TTest::showLogoPicture(const std::string& path)
{
    // A logo that cannot be loaded shows nothing, not the picture shown before.
    QImage picture;
    if (!path.empty())
        loadPictureFile(picture, path);
    if (picture.width() > logoSize.width() || picture.height() > logoSize.height())
        picture = picture.scaled(logoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    LogoFileDisplay->setPixmap(QPixmap::fromImage(picture));
}

void TTest::LogoFileAddCall()
{
    if (currentList < 0)
        return;
    // The inspector lends its picture dialog when the editor has one.
    DialogComponent* dialog = host->inspectorPictureDialog();
    const std::string path = pickFile(dialog ? *dialog : *OpenPDialog, host->lastPictureFolder());
    ListSlot* slot = editedList(false);
    if (path.empty() || !slot)
        return;
    host->setLastPictureFolder(paths::folderOf(path));
    storeFilePair(*slot, "LogoFileAbs", "LogoFileRel", path);
    LogoFile->setText(codepage::toQString(paths::fileName(path)));
    showLogoPicture(path);
    LogoFileDisplay->setVisible(true);
}

void TTest::LogoFileMinCall()
{
    if (ListSlot* slot = editedList(false)) {
        storeSettings(*slot, {{"LogoFileAbs", "0"}, {"LogoFileRel", "0"}});
        LogoFileDisplay->setVisible(false);
        LogoFile->clear();
    }
}

void TTest::usrLstFileAddClick()
{
    if (!editedList(true))
        return;
    const std::string path = pickFile(*OpenTextDialog, host->lastPageFolder());
    ListSlot* slot = editedList(true);
    if (path.empty() || !slot)
        return;
    host->setLastPageFolder(paths::folderOf(path));
    storeFilePair(*slot, "usrLstFileAbs", "usrLstFileRel", path);
    usrLstFile->setText(codepage::toQString(paths::fileName(path)));
}

void TTest::usrLstFileMinClick()
{
    if (ListSlot* slot = editedList(true)) {
        storeSettings(*slot, {{"usrLstFileAbs", "0"}, {"usrLstFileRel", "0"}});
        usrLstFile->clear();
    }
}
