#include "ttemplatedialog.h"

#include "clock.h"
#include "codepage.h"
#include "paths.h"
#include "programfolder.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Image { closedFolder = 0, openFolder = 1, page = 2 };
constexpr int mostTemplates = 51;
constexpr int mostFolders = 100;
constexpr const char* blankTemplate = "Blank Question";

QIcon treeIcon(const QWidget& widget, int image)
{
    switch (image) {
    case closedFolder: return widget.style()->standardIcon(QStyle::SP_DirClosedIcon);
    case openFolder: return widget.style()->standardIcon(QStyle::SP_DirOpenIcon);
    default: return widget.style()->standardIcon(QStyle::SP_FileIcon);
    }
}

// The page files of a folder, by name.
std::vector<std::string> templateFiles(const std::string& folder)
{
    std::vector<std::string> files;
    for (const std::string& file : paths::listFolder(folder, paths::Entries::Files))
        if (codepage::lowerCase(paths::extension(file)) == ".ovq")
            files.push_back(file);
    return files;
}

std::string textOf(const QTreeWidgetItem* item)
{
    return codepage::fromUtf8(item->text(0).toStdString());
}

} // namespace

TTemplateDialog::TTemplateDialog(QWidget* owner, Variant variant) : QDialog(owner), variant(variant)
{
    setObjectName(QStringLiteral("TemplateDialog"));
    setWindowTitle(QStringLiteral("Choose a template"));
    // Above the tool windows that stay on top (the set editor's find, spelling and small windows),
    // which it would otherwise open under while it keeps them from being moved or closed.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setMinimumSize(300, 300);
    setMaximumSize(600, 1000);
    FileTree = new QTreeWidget(this);
    FileTree->setObjectName(QStringLiteral("FileTree"));
    FileTree->setHeaderHidden(true);
    FileTree->setIndentation(20);
    FileTree->setRootIsDecorated(false);
    FileTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FileTree->setDragDropMode(QAbstractItemView::NoDragDrop);
    FileTree->setMouseTracking(true);
    TemplateCancel = new QPushButton(QStringLiteral("Cancel"), this);
    TemplateCancel->setObjectName(QStringLiteral("TemplateCancel"));
    TemplateOK = new QPushButton(QStringLiteral("OK"), this);
    TemplateOK->setObjectName(QStringLiteral("TemplateOK"));
    TemplateOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(TemplateCancel);
    buttons->addStretch();
    buttons->addWidget(TemplateOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FileTree);
    layout->addLayout(buttons);

    connect(TemplateCancel, &QPushButton::clicked, this, &TTemplateDialog::CancelBtnClick);
    connect(TemplateOK, &QPushButton::clicked, this, &TTemplateDialog::TemplateOKClick);
    if (variant == Variant::Editor)
        connect(FileTree, &QTreeWidget::itemDoubleClicked, this, [this] { chooseTemplate(true); });
    else
        FileTree->viewport()->installEventFilter(this);
    connect(FileTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { item->setIcon(0, treeIcon(*this, openFolder)); });
    connect(FileTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { item->setIcon(0, treeIcon(*this, closedFolder)); });
    positionTDialog();
}

void TTemplateDialog::positionTDialog()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    setGeometry((area.width() - 392) / 2, (area.height() - 384) / 2, 392, 384);
}

QTreeWidgetItem* TTemplateDialog::addEntry(QTreeWidgetItem* parent, const std::string& text, int image)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(FileTree);
    item->setText(0, QString::fromStdString(codepage::toUtf8(text)));
    item->setIcon(0, treeIcon(*this, image));
    return item;
}

std::string TTemplateDialog::nodeText(const std::string& fileName) const
{
    if (variant == Variant::Editor)
        return paths::changeExtension(fileName, "");
    return fileName.substr(0, fileName.find('.'));
}

void TTemplateDialog::addTemplates(QTreeWidgetItem* parent, const std::string& folder, const std::string& skipped)
{
    int added = 0;
    for (const std::string& file : templateFiles(folder)) {
        if (added == mostTemplates)
            break;
        const std::string name = nodeText(file);
        if (!skipped.empty() && name == skipped)
            continue;
        addEntry(parent, name, page);
        ++added;
    }
}

void TTemplateDialog::addFolders(const std::string& folder, const std::string& skippedInFolders)
{
    int folders = 0;
    for (const std::string& sub : paths::listFolder(folder, paths::Entries::Folders)) {
        if (folders == mostFolders)
            break;
        if (sub.size() <= 2)
            continue;
        ++folders;
        QTreeWidgetItem* entry = addEntry(nullptr, sub, closedFolder);
        addTemplates(entry, paths::join(folder, sub), skippedInFolders);
        if (expandedFolders.find("<e>" + sub + "</e>") != std::string::npos)
            entry->setExpanded(true);
    }
}

void TTemplateDialog::loadTemplates(const std::string& programFolder, const std::string& blankPage)
{
    if (treeLoaded)
        return;
    treeLoaded = true;
    const std::string folder = paths::join(programFolder, "Templates");
    addEntry(nullptr, blankPage, page);
    addTemplates(nullptr, folder, blankTemplate);
    addFolders(folder, blankPage);
}

void TTemplateDialog::fillTemplateTree()
{
    if (treeLoaded)
        return;
    treeLoaded = true;
    templatesFolder = platform::programFolder() + "TemplatesSimple/";
    addTemplates(nullptr, templatesFolder, blankTemplate);
    // Sub-folders are not filtered: their templates have no name this program could compare with.
    addFolders(templatesFolder, "");
}

std::string TTemplateDialog::expandedFolderList() const
{
    std::string list;
    for (int i = 0; i < FileTree->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = FileTree->topLevelItem(i); item->isExpanded())
            list += "<e>" + textOf(item) + "</e>";
    return list;
}

void TTemplateDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FileTree->setFocus();
}

void TTemplateDialog::CancelBtnClick()
{
    if (variant == Variant::Lightdeck) {
        done(QDialog::Rejected);
        return;
    }
    templateChoice = cancelled;
    done(1);
}

// Closed by the window system rather than a button: a cancel, not the previous choice again.
void TTemplateDialog::reject()
{
    CancelBtnClick();
}

void TTemplateDialog::TemplateOKClick()
{
    if (variant == Variant::Lightdeck)
        acceptTemplate(false);
    else
        chooseTemplate(false);
}

void TTemplateDialog::chooseTemplate(bool doubleClick)
{
    QTreeWidgetItem* entry = FileTree->currentItem();
    if (!entry)
        return;
    if (entry->childCount() > 0) {
        if (!doubleClick)
            entry->setExpanded(true);
        return;
    }
    templateChoice = entry->parent() ? textOf(entry->parent()) + "\\" + textOf(entry) : textOf(entry);
    done(1);
}

void TTemplateDialog::acceptTemplate(bool fromMouse)
{
    QTreeWidgetItem* entry = FileTree->currentItem();
    if (!entry)
        return;
    if (entry->childCount() > 0) {
        if (!fromMouse)
            entry->setExpanded(true);
        return;
    }
    const std::string folder = entry->parent() ? textOf(entry->parent()) + "/" : std::string();
    chosenTemplate = templatesFolder + folder + textOf(entry) + ".ovq";
    done(QDialog::Accepted);
}

void TTemplateDialog::FileTreeMouseDown(QTreeWidgetItem* pressed)
{
    if (pressed)
        FileTree->setCurrentItem(pressed);
    if (presses.press(platform::clock().elapsedMs()))
        acceptTemplate(true);
}

// The tree's presses, before the tree handles them, so that the entry pressed is the one taken
// even when the press is the second of a double click (which Qt reports as a double click, not as
// a press).
bool TTemplateDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == FileTree->viewport() && press) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            FileTreeMouseDown(FileTree->itemAt(mouse->position().toPoint()));
    }
    return QDialog::eventFilter(watched, event);
}
