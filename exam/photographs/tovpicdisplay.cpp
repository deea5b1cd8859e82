/*
 * Shows photographs from two folders one below the other in a scrolling window. ShowPhotos clears
 * the labels of the last call, collects the file names of both folders and gives each picture a
 * label in content, keeping the pointers in photoImages for the next clearing. It only fills the
 * window; showOverMainForm puts it on screen.
 */
#include "tovpicdisplay.h"

#include "codepage.h"
#include "paths.h"
#include "picturefile.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <vector>

namespace {

// The names of folder's "*.jpg" files (any case), in name order, added to names while their
// count is below 99; a folder always gives its first name.
void collectPhotographs(const std::string& folder, std::vector<std::string>& names)
{
    constexpr std::size_t scanLimit = 99;
    for (const std::string& name : paths::listFolder(folder, paths::Entries::Files)) {
        if (codepage::lowerCase(paths::extension(name)) != ".jpg")
            continue;
        names.push_back(paths::join(folder, name));
        // Tested after adding: when the first folder has given 99 names, the second still adds one
        // and stops at 100.
        if (names.size() >= scanLimit)
            return;
    }
}

} // namespace

TovPicDisplay::TovPicDisplay(QWidget* mainForm)
    : QDialog(mainForm, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("ovPicDisplay"));
    setWindowTitle(QStringLiteral("Photographs"));
    setFixedSize(340, 290);
    ScrollBoxG = new QScrollArea(this);
    ScrollBoxG->setObjectName(QStringLiteral("ScrollBoxG"));
    ScrollBoxG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxG->setBackgroundRole(QPalette::Base);
    content = new QWidget;
    content->setBackgroundRole(QPalette::Base);
    ScrollBoxG->setWidget(content);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ScrollBoxG);
}

void TovPicDisplay::freeImages()
{
    for (QLabel*& image : photoImages) {
        delete image;
        // Reset, so that a slot the next call does not fill is not deleted twice.
        image = nullptr;
    }
}

bool TovPicDisplay::ShowPhotos(const std::string& first, const std::string& second)
{
    freeImages();
    std::vector<std::string> names;
    collectPhotographs(first, names);
    collectPhotographs(second, names);
    int top = 0;
    int width = 0;
    QSize firstPicture;
    for (std::size_t i = 0; i < names.size() && i < photoLimit; ++i) {
        QImage picture;
        loadPictureFile(picture, names[i]);
        auto* image = new QLabel(content);
        // A picture left null has size 0 x 0: its label takes a slot but no height.
        image->setGeometry(0, top, picture.width(), picture.height());
        if (!picture.isNull()) {
            image->setPixmap(QPixmap::fromImage(picture));
            if (firstPicture.isEmpty())
                firstPicture = picture.size();
        }
        // A child added to a parent already on screen stays hidden until shown.
        image->show();
        photoImages[i] = image;
        top += picture.height();
        width = std::max(width, picture.width());
    }
    // The scroll area does not size content itself; without this, pictures beyond its old size
    // could not be scrolled to.
    content->resize(width, top);
    // Sized after the first picture shown; one that did not load would leave a sliver.
    if (!firstPicture.isEmpty())
        setFixedSize(firstPicture.width() + 20, firstPicture.height() + 50);
    // True as soon as names were found, even when no picture loaded.
    return !names.empty();
}

void TovPicDisplay::showOverMainForm()
{
    // Without a parent the window is shown wherever it would appear by default.
    if (const QWidget* mainForm = parentWidget())
        move(mainForm->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}
