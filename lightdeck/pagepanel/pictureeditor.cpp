// The editor of a picture: its preview at the right, its name and file path at the left, and a
// button that chooses another file for it. A picture whose file is missing says so in its
// preview and shows the path it names; one without a file yet says that none is chosen. A file picked from a web browser's cache is copied
// beside the page first, as the editor's inspector copies it.
#include "pageeditors.h"

#include "browsercache.h"
#include "codepage.h"
#include "dialogcomponent.h"
#include "filetags.h"
#include "mainformmodel.h"
#include "pagescan.h"
#include "pagetexts.h"
#include "paths.h"
#include "picturefile.h"
#include "shownastyped.h"
#include "tagtext.h"
#include "textoperations.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int chooseButtonWidth = 120;
constexpr int chooseButtonHeight = 24;

// Only a path ending exactly in ".gif" is shown with its transparent colour; the other pictures
// are drawn on the panel's colour.
QPixmap previewOf(const QImage& picture, const std::string& path, const QColor& background)
{
    if (path.ends_with(".gif"))
        return QPixmap::fromImage(picture);
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(background);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    painter.end();
    return QPixmap::fromImage(opaque);
}

// The path the picture's tags name, as stored: the absolute one, else the relative one; "" for
// a picture without a file ("0" is the absolute path of none).
std::string storedPicturePath(const std::string& content)
{
    const std::string absolute = getTag(content, "picFilePathAbs");
    if (!absolute.empty() && absolute != "0")
        return absolute;
    return std::string(trimText(getTag(content, "picFilePathRel")));
}

} // namespace

bool PageEditors::addPictureEditor(int top, int left, int height, int width)
{
    const std::string setFolder = model.pageSet >= 0 ? paths::folderOf(model.setPaths[model.pageSet]) : std::string();
    const pagescan::Scan scan = pagescan::takeElement(
        model.pageText, "ovPicture", [](std::string_view content) { return pagescan::isUnshown(content); },
        [&](std::string& content) {
            const std::string id = getTag(content, "id");
            if (control(id))
                return false;
            const std::string path = resolveFileTags(content, setFolder, "picFilePathRel", "picFilePathAbs");

            auto* preview = new QLabel(&surface());
            preview->setObjectName(QStringLiteral("image") + codepage::toQString(id));
            preview->setAlignment(Qt::AlignCenter);
            preview->setWordWrap(true);
            placeControl(*preview, width - pictureWidth, top, pictureWidth, height, 1);
            // A file that is gone shows where it was looked for, and says that it is missing.
            const std::string shownPath = path.empty() ? storedPicturePath(content) : path;
            if (!path.empty())
                showPicture(id, path);
            else
                showNoPicture(*preview, languageText(shownPath.empty() ? pagetexts::noPictureYet : pagetexts::pictureMissing));

            const QLabel* name = addLabel(getTag(content, "PictureName"), left + 2, top, width - 220, 0);
            const int labelHeight = name->height();

            auto* choose = new QPushButton(codepage::toQString(languageText(pagetexts::choosePicture)), &surface());
            choose->setObjectName(codepage::toQString(id));
            placeControl(*choose, width - 340, top + height - 20, chooseButtonWidth, chooseButtonHeight, 1);
            if (model.pageReadOnly)
                choose->setEnabled(false);
            else
                connect(choose, &QPushButton::clicked, this, [this, choose] { choosePicture(choose); });

            auto* pathLabel = new QLabel(&surface());
            pathLabel->setObjectName(QStringLiteral("path") + codepage::toQString(id));
            pathLabel->setTextFormat(Qt::PlainText);
            pathLabel->setWordWrap(true);
            pathLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            pathLabel->setText(shownAsTyped(shownPath));
            placeControl(*pathLabel, left + 2, top + labelHeight + 2, width - 220, height - (labelHeight + 28), 2);

            content = pagescan::markedShown(content);
            return true;
        });
    return scan == pagescan::Scan::Taken;
}

void PageEditors::showPicture(const std::string& id, const std::string& path)
{
    auto* preview = surface().findChild<QLabel*>(QStringLiteral("image") + codepage::toQString(id));
    QImage picture;
    if (!preview || loadPictureFile(picture, path).status != PictureFileLoad::Status::Loaded)
        return;
    preview->setFrameShape(QFrame::NoFrame);
    // As large as the preview's box lets it, in the picture's own proportions.
    preview->setPixmap(previewOf(picture, path, surface().palette().color(QPalette::Window))
                           .scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PageEditors::showNoPicture(QLabel& preview, const std::string& text)
{
    preview.setFrameShape(QFrame::Box);
    preview.setTextFormat(Qt::PlainText);
    preview.setText(codepage::toQString(text));
}

void PageEditors::choosePicture(QObject* sender)
{
    auto* choose = qobject_cast<QPushButton*>(sender);
    if (!choose || !model.pageChanges())
        return;
    pictureDialog.initialDir = codepage::toQString(model.lastPictureFolder);
    if (!pictureDialog.execute(choose->window()))
        return;
    const std::string chosen = codepage::fromQString(pictureDialog.fileName);
    model.lastPictureFolder = paths::folderOf(chosen);
    const std::optional<std::string> path = pictureToUse(chosen);
    if (!path)
        return;
    const std::string id = codepage::fromQString(choose->objectName());
    const std::string setPath = model.setPaths[model.pageSet];
    model.changePageObject("ovPicture", id,
                           {{"picFilePathAbs", *path}, {"picFilePathRel", relativePath(setPath, *path)}});
    showPicture(id, *path);
    if (auto* pathLabel = surface().findChild<QLabel*>(QStringLiteral("path") + choose->objectName()))
        pathLabel->setText(shownAsTyped(*path));
}

std::optional<std::string> PageEditors::pictureToUse(const std::string& chosen)
{
    if (!browsercache::isCachedFile(chosen))
        return chosen;
    const std::optional<std::string> copy =
        browsercache::copyBeside(chosen, paths::withTrailingSeparator(paths::folderOf(model.pageFile)));
    if (!copy) {
        showMessage(languageText(pagetexts::pictureNotCopied) + "\r\n\r\n" + chosen);
        return std::nullopt;
    }
    showMessage(languageText(pagetexts::pictureCopied) + "\r\n\r\n" + *copy);
    return copy;
}
