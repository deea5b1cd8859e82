#include "placeholderpages.h"

#include "codepage.h"
#include "paths.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>

namespace {

const char* const filePathProperty = "filePath";

std::string filePathOf(const QMdiSubWindow* window)
{
    return window->widget()->property(filePathProperty).toString().toStdString();
}

} // namespace

PlaceholderPages::PlaceholderPages(QMdiArea* mdiArea, Host pageHost) : area(mdiArea), host(std::move(pageHost)) {}

void PlaceholderPages::openPageFile(const std::string& path, bool asTemplate)
{
    std::error_code ignored;
    // With the error code a failed check does not throw but counts as a missing file. Such a path
    // opens a window without a file, captioned "quiz" for quiz.ovq but "notes.txt" for notes.txt.
    if (!std::filesystem::is_regular_file(paths::nativePath(path), ignored)) {
        const std::string name = paths::fileName(path);
        const bool page = codepage::lowerCase(paths::extension(name)) == ".ovq";
        openWindow("", page ? name.substr(0, name.size() - 4) : name, false);
        return;
    }
    const QList<QMdiSubWindow*> open = area->subWindowList();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        const std::string shown = filePathOf(*it);
        // Windows without a file are passed over, so templates and missing files never match.
        if (!shown.empty() && paths::samePath(shown, path)) {
            area->setActiveSubWindow(*it);
            (*it)->showNormal();
            return;
        }
    }
    // A template is opened without asking about the other editor, since its window does not hold
    // the file.
    if (!asTemplate && host.openInOtherEditor(path)) {
        host.showMessage(host.text(514) + "\r\n" + path);
        return;
    }
    const std::string name = paths::fileName(path);
    openWindow(asTemplate ? "" : path, host.showFullPathNames() ? path : name.substr(0, name.size() - 4), !asTemplate);
}

void PlaceholderPages::openWindow(const std::string& path, const std::string& caption, bool hasFile)
{
    auto* page = new QWidget;
    // The counter never goes down, so names run MDIChild, MDIChild_1, MDIChild_2 and are not
    // reused after a close.
    page->setObjectName(made == 0 ? QStringLiteral("MDIChild") : QStringLiteral("MDIChild_%1").arg(made));
    ++made;
    page->setProperty(filePathProperty, QString::fromStdString(path));
    page->setWindowTitle(QString::fromStdString(codepage::toUtf8(caption.empty() ? host.text(7) : caption)));
    page->setMinimumSize(320, 220);
    QMdiSubWindow* window = area->addSubWindow(page);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (hasFile) {
        host.writeFileStatus("", path);
        // The handler copies the function and the path, so it does not reach into this object when
        // the page is destroyed.
        auto writeFileStatus = host.writeFileStatus;
        QObject::connect(page, &QObject::destroyed, area, [writeFileStatus, path] { writeFileStatus(path, ""); });
    }
    window->show();
}

int PlaceholderPages::count() const
{
    return static_cast<int>(area->subWindowList().size());
}

std::string PlaceholderPages::activePagePath() const
{
    const QMdiSubWindow* active = area->activeSubWindow();
    return active ? filePathOf(active) : std::string();
}

void PlaceholderPages::printAndCloseActivePage()
{
    // Closing also deletes the window, which reports its file as closed.
    if (QMdiSubWindow* active = area->activeSubWindow())
        active->close();
}

std::vector<std::string> PlaceholderPages::filesForReopening() const
{
    std::vector<std::string> files;
    // The order is that of activation, so the page used last comes last.
    const QList<QMdiSubWindow*> open = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (const QMdiSubWindow* window : open)
        if (const std::string path = filePathOf(window); !path.empty())
            files.push_back(path);
    return files;
}

std::vector<std::string> PlaceholderPages::filePaths() const
{
    std::vector<std::string> files;
    for (const QMdiSubWindow* window : area->subWindowList())
        if (std::string path = filePathOf(window); !path.empty())
            files.push_back(std::move(path));
    return files;
}

std::vector<QWidget*> PlaceholderPages::windows() const
{
    std::vector<QWidget*> result;
    for (QMdiSubWindow* window : area->subWindowList())
        result.push_back(window->widget());
    return result;
}
