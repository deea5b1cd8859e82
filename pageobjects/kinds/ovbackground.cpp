/*
 * Loads the page's background picture from the file named in the object's properties and paints it
 * tiled behind the page. BuildControls drops the old pixmap, reads the position and loads the
 * file; PaintBackground then works from that pixmap and position. An inspector edit changes the
 * properties first and rebuilds afterwards, so the rebuild reads the new values.
 */
#include "ovbackground.h"

#include "backgroundlayout.h"
#include "editormainwindow.h"
#include "filetags.h"
#include "inspector.h"
#include "objectfiles.h"
#include "pagedocument.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "picturefile.h"
#include "tagtext.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr const char* absoluteTag = "bgFilePathAbs";
constexpr const char* relativeTag = "bgFilePathRel";

// Undo captions (language texts).
constexpr int backgroundPictureCaption = 80;
constexpr int positionCaption = 82;

} // namespace

const ObjectKind ovBackground::kind = {
    "ovBackground", "", "Background undefined", "", "", 0, nullptr, nullptr, "", "", 0, "",
    {"", "", "", ""}, 0, 0, false,
};

std::string ovBackground::defaultProps()
{
    return defaultBackground();
}

ovBackground::ovBackground(DocumentObject& model, QWidget* parent)
    : ovObject(kind, model)
{
    attachTo(parent);
}

void ovBackground::BuildControls(bool shown)
{
    mode = shown ? 1 : 0;
    DestroyControls();
    PageWindow& owner = ownerPage();
    // Done before the file is looked for, so the inspector shows the settings even when no picture
    // is found.
    inspector().showPageSettings(owner.pageSettingsText() + props);
    position = getTagInt(props, "bgPosition", 0);
    // A path of "0" stands for no picture, so no file is searched for.
    if (shown && getTag(props, absoluteTag) != "0") {
        const std::string file = objectfiles::findBackgroundPicture(props, owner.pageFilePath(), editorMainWindow().stylesFolder());
        if (file.empty())
            return;
        QImage image;
        loadPictureFile(image, file);
        pictureControl = std::make_unique<QPixmap>(QPixmap::fromImage(image));
        // The size is the picture's from the start, not from the first paint on: a page just
        // opened or made has nothing to save, whenever it is first painted.
        storePictureSize();
    }
    if (QWidget* area = owner.pageArea())
        area->update();
}

void ovBackground::BuildControls(int state, int, QWidget*, const std::string&)
{
    BuildControls(state != pagestate::textList);
}

void ovBackground::DestroyControls()
{
    pictureControl.reset();
}

void ovBackground::PaintBackground(QPainter& canvas, const QSize& area)
{
    // There is no pixmap when the background is hidden, has no picture or its file was not found.
    if (!pictureControl)
        return;
    storePictureSize();
    const int width = pictureControl->width();
    const int height = pictureControl->height();
    const background::Layout layout = background::layoutOf(position, width, height, area.width(), area.height());
    if (layout.columns < 1)
        return;
    // The rectangle covers whole tiles: 3 columns and 2 rows of a 100 by 50 picture make it 300 by
    // 100.
    canvas.drawTiledPixmap(QRect(layout.left, layout.top, layout.columns * width, layout.rows * height), *pictureControl);
}

void ovBackground::storePictureSize()
{
    for (const auto& [tag, value] : {std::pair{"bgWidth", pictureControl->width()}, std::pair{"bgHeight", pictureControl->height()}}) {
        // Each tag is written only when its value differs, so repeated paints leave props
        // untouched. The size goes straight into props, not through SetProperty.
        if (getTag(props, tag) != std::to_string(value))
            props = setTag(props, tag, std::to_string(value));
    }
}

void ovBackground::ApplyInspectorEdit(const std::string& tag, const std::string& value)
{
    // A tag that is absent or empty is ignored, so an edit can change a setting but not add one.
    if (getTag(props, tag).empty())
        return;
    SetProperty(tag, value);
    PageWindow& owner = ownerPage();
    owner.setPageStyle("1", "");
    owner.setPageSetting("QuestionStyle", "1");
    // Keeps the relative path in step with the new absolute one. It has to be set before the
    // rebuild below, which looks for the file using props.
    if (tag == absoluteTag)
        props = setTag(props, relativeTag, relativePath(owner.pageFilePath(), value));
    inspector().showPageSettings(owner.pageSettingsText() + props);
    BuildControls(mode != pagestate::textList);
}

std::string ovBackground::undoCaption(const std::string& tag) const
{
    if (tag == absoluteTag)
        return languageText(backgroundPictureCaption);
    if (tag == "bgPosition")
        return languageText(positionCaption);
    return ovObject::undoCaption(tag);
}
