// The Picture tab's panel.
#include "tinspector.h"

#include "codepage.h"
#include "panelfiller.h"
#include "picturetabsheet.h"
#include "tagtext.h"

#include <QComboBox>

namespace {

// Entry 0 stands for no style picture: a stored text is looked for among the pictures only, so a
// picture that bears entry 0's text is still found, and an unknown one shows entry 0.
void selectStylePicture(QComboBox& list, std::string_view stored)
{
    const QString name = codepage::toQString(stored);
    int entry = 0;
    for (int i = 1; i < list.count() && entry == 0; ++i)
        if (list.itemText(i) == name)
            entry = i;
    list.setCurrentIndex(list.count() > 0 ? entry : -1);
}

} // namespace

void TInspector::showPictureSettings(const std::string& props)
{
    shown.shownPictureProps = props;
    const std::string& picture = shown.shownPictureProps;
    const PanelFiller fill(*this, picture);
    PictureTab->setEnabled(true);
    for (const char* name : {"picFilePathAbsAdd", "picOverFilePathAbsAdd", "picDownFilePathAbsAdd", "picAudioAbsAdd",
                             "picFilePathAbsMin", "picOverFilePathAbsMin", "picDownFilePathAbsMin", "picAudioAbsMin"})
        fill.control(name).setEnabled(true);

    for (const char* edit : {"PictureLeft", "PictureTop", "PictureWidth", "PictureHeight"})
        fill.storedText(edit);
    showTagInEdit(picture, "PictureName", emptyValue);
    showTagInEdit(picture, "PictureLink", emptyValue);
    fill.checkByOne("PictureLinkNewWindow");
    fill.entry("PictureLayer", 5);

    fill.fileLabel("PictureFileName", "picFilePathAbs");
    fill.fileLabel("PictureDownFileName", "picDownFilePathAbs");
    fill.fileLabel("PictureOverFileName", "picOverFilePathAbs");
    fill.fileLabel("PictureSoundFile", "picAudioAbs");

    fill.entry("picPosition", 0);
    fill.checkByOne("PictureLockPosition");
    fill.listedEntry("picturebg", 0);
    fill.colour("picturebgColour", "picturebgColour", "clWhite");
    selectStylePicture(*controlAs<QComboBox>("PicStyle"), getTag(picture, "PicStyle"));
}
