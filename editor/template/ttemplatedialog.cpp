#include "ttemplatedialog.h"

#include "codepage.h"
#include "paths.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Image { closedFolder = 0, openFolder = 1, page = 2 };
constexpr int mostTemplates = 51;
constexpr int mostFolders = 100;

QIcon treeIcon(const QWidget& widget, int image)
{
    switch (image) {
    case closedFolder: return widget.style()->standardIcon(QStyle::SP_DirClosedIcon);
    case openFolder: return widget.style()->standardIcon(QStyle::SP_DirOpenIcon);
    default: return widget.style()->standardIcon(QStyle::SP_FileIcon);
    }
}

// The page files of a folder, by their names without extension.
std::vector<std::string> templateNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& file : paths::listFolder(folder, paths::Entries::Files))
        if (codepage::lowerCase(paths::extension(file)) == ".ovq")
            names.push_back(paths::changeExtension(file, ""));
    return names;
}

std::string textOf(const QTreeWidgetItem* item)
{
    return codepage::fromUtf8(item->text(0).toStdString());
}

} // namespace

TTemplateDialog::TTemplateDialog(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TemplateDialog"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
    connect(FileTree, &QTreeWidget::itemDoubleClicked, this, [this] { chooseTemplate(true); });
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

void TTemplateDialog::loadTemplates(const std::string& programFolder, const std::string& blankPage)
{
    if (treeLoaded)
        return;
    treeLoaded = true;
    const std::string folder = paths::join(programFolder, "Templates");
    addEntry(nullptr, blankPage, page);
    int added = 0;
    for (const std::string& name : templateNames(folder)) {
        if (added == mostTemplates)
            break;
        if (name == "Blank Question")
            continue;
        addEntry(nullptr, name, page);
        ++added;
    }
    int folders = 0;
    for (const std::string& sub : paths::listFolder(folder, paths::Entries::Folders)) {
        if (folders == mostFolders)
            break;
        if (sub.size() <= 2)
            continue;
        ++folders;
        QTreeWidgetItem* entry = addEntry(nullptr, sub, closedFolder);
        int children = 0;
        for (const std::string& name : templateNames(paths::join(folder, sub))) {
            if (children == mostTemplates)
                break;
            if (name == blankPage)
                continue;
            addEntry(entry, name, page);
            ++children;
        }
        if (expandedFolders.find("<e>" + sub + "</e>") != std::string::npos)
            entry->setExpanded(true);
    }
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
    templateChoice = cancelled;
    done(1);
}

// Closed by the window system rather than a button: a cancel, not the previous choice again.
void TTemplateDialog::reject()
{
    CancelBtnClick();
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
