// The inspector's lists: fonts, grid headings, animation actions, button styles, page sizes,
// style names and style pictures.
#include "tinspector.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "filebytes.h"
#include "folderlists.h"
#include "pagewindow.h"
#include "paths.h"
#include "programfolder.h"
#include "screensizes.h"
#include "stylefolder.h"
#include "stylelist.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QTableWidget>

namespace {

// Language texts of the animation actions, and of the entry that deletes a step.
constexpr int firstActionText = 520;
constexpr int lastActionText = 542;
constexpr int deleteStepText = 543;

QString text(int n)
{
    return codepage::toQString(languageText(n));
}

void setEntries(QComboBox& list, const QStringList& entries)
{
    list.clear();
    list.addItems(entries);
}

QStringList qtList(const std::vector<std::string>& names)
{
    QStringList list;
    for (const std::string& name : names)
        list.append(codepage::toQString(name));
    return list;
}

} // namespace

void TInspector::fillFontLists()
{
    const QStringList fonts = QFontDatabase::families();
    for (const char* name : {"FontName", "MenuFontName", "FieldFontName", "DragFontName"})
        controlAs<QComboBox>(name)->addItems(fonts);
}

void TInspector::fillInspectorLists()
{
    static constexpr std::tuple<const char*, int, int> headings[] = {
        {"DragTargetGrid", 40, 41}, {"MenuTargetGrid", 454, 41}, {"FieldTargetGrid", 466, 41}, {"FeedbackList", 42, 43}};
    for (const auto& [name, first, second] : headings) {
        auto* grid = controlAs<QTableWidget>(name);
        const QSignalBlocker quiet(grid);
        grid->setColumnWidth(0, 100);
        grid->setColumnWidth(1, 40);
        // The heading row takes no typing: nothing would take it in.
        for (const auto& [column, heading] : {std::pair{0, first}, {1, second}}) {
            auto* cell = new QTableWidgetItem(text(heading));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            grid->setItem(0, column, cell);
        }
    }
    auto* steps = controlAs<QTableWidget>("AnimGrid");
    for (const auto& [column, width] : {std::pair{0, 15}, {1, 85}, {2, 45}})
        steps->setColumnWidth(column, width);

    // Each action keeps its number (text 520 + n) as the entry's data, so that an empty text
    // moving the entries up changes no entry's action; the separator "-" carries none, and the
    // last entry (text 543) deletes the step.
    auto* actions = controlAs<QComboBox>("AnPopup");
    actions->clear();
    for (int n = firstActionText; n <= lastActionText; ++n)
        if (!languageText(n).empty())
            actions->addItem(text(n), n - firstActionText);
    actions->addItem(QStringLiteral("-"));
    actions->addItem(text(deleteStepText), -1);

    fillButtonStyles();
    readPageSizes();
    fillStyleLists();
}

void TInspector::fillButtonStyles()
{
    const std::string folder = paths::join(platform::programFolder(), "buttons");
    const std::vector<std::string> styles =
        folderlists::buttonStyleNames(paths::listFolder(folder, paths::Entries::Folders));
    setEntries(*controlAs<QComboBox>("ButtonStyle"), QStringList{text(471), text(44), text(45)} + qtList(styles));
}

void TInspector::readPageSizes()
{
    const std::string path = paths::join(platform::programFolder(), "Settings/ScreenSizes.txt");
    const std::optional<std::string> file = filebytes::read(path);
    if (!file)
        return;
    QStringList labels{text(44)};
    pageSizes[0] = {-1, -1};
    std::size_t k = 0;
    for (const screensizes::Size& size : screensizes::read(*file)) {
        pageSizes[++k] = {size.width, size.height};
        labels.append(codepage::toQString(size.label));
    }
    setEntries(*controlAs<QComboBox>("windowSize"), labels);
}

void TInspector::fillStyleLists()
{
    const std::vector<std::string> pageStyles =
        stylelist::entries(languageText(475), languageText(44), editorMainWindow().styleNames());
    setEntries(*controlAs<QComboBox>("QuestionStyle"), qtList(pageStyles));
    QStringList objectStyles = qtList(pageStyles);
    objectStyles[0] = text(471);
    for (const char* name : {"TextStyle", "FieldStyle", "DragStyle", "MenuStyle", "FBStyle", "SStyle"})
        setEntries(*controlAs<QComboBox>(name), objectStyles);
}

void TInspector::fillStylePictureList()
{
    EditorMainWindow& main = editorMainWindow();
    std::string style = main.masterStyleName();
    if (hasPage())
        style = pageWindow->pageStyle();
    if (style == "0")
        style = main.masterStyleName();
    const std::string stylesFolder = main.stylesFolder();
    const std::string folder = paths::join(stylesFolder, style);
    // No style ("1" or empty) and a name that would lead out of the Styles folder find no pictures.
    std::vector<std::string> pictures;
    const bool noStyle = style.empty() || style == "1";
    if (!noStyle && isPlainName(style) && liesInside(folder, stylesFolder)) {
        std::vector<std::string> names;
        for (const paths::FolderEntry& entry : paths::folderEntries(folder).value_or(std::vector<paths::FolderEntry>{}))
            names.push_back(entry.name);
        pictures = folderlists::stylePictureNames(names);
    }
    auto* list = controlAs<QComboBox>("PicStyle");
    setEntries(*list, QStringList{text(44)} + qtList(pictures));
    list->setMaxVisibleItems(list->count());
}
