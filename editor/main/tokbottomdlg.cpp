#include "tokbottomdlg.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "filedialogs.h"
#include "pagewindow.h"
#include "paths.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>

#include <span>

namespace {

constexpr QSize pickerClientSize(332, 184);
constexpr int pickerRowHeight = 25;

struct PictureRow {
    const char* caption;     // the state's caption label
    const char* text;        // its English text until a language gives another
    const char* property;    // the label that shows the file name
    const char* selectName;
    const char* clearName;
};

constexpr PictureRow trueFalseRows[] = {
    {"tfNormalLabel", "Normal", "tf1", "tf1s", "tf1c"},
    {"tfTrueHLabel", "True highlighted", "tf2", "tf2s", "tf2c"},
    {"tfFalseHLabel", "False highlighted", "tf3", "tf3s", "tf3c"},
    {"tfTrueSLabel", "True selected", "tf4", "tf4s", "tf4c"},
    {"tfFalesSLabel", "False selected", "tf5", "tf5s", "tf5c"},
    {"tfTrueFalseHLabel", "True-false highlighted", "tf6", "tf6s", "tf6c"},
    {"tfFalseTrueHLabel", "False-true highlighted", "tf7", "tf7s", "tf7c"},
};
constexpr PictureRow selectRows[] = {
    {"sNornalLabel", "Normal", "s1", "s1a", "s1c"},
    {"sHighlightLabel", "Highlighted", "s2", "s2a", "s2c"},
    {"sSelectedLabel", "Selected", "s3", "s3a", "s3c"},
};

QToolButton* smallButton(QWidget* page, const char* name, const char* text, QRect place)
{
    auto* button = new QToolButton(page);
    button->setObjectName(QLatin1String(name));
    button->setText(QLatin1String(text));
    button->setAutoRaise(true);
    button->setGeometry(place);
    QFont font = button->font();
    font.setPixelSize(9);
    button->setFont(font);
    return button;
}

} // namespace

TOKBottomDlg::TOKBottomDlg(QWidget* owner, DialogComponent& pictureDialog)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), pictureDialog(pictureDialog)
{
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(QStringLiteral("Button pictures"));
    setFixedSize(pickerClientSize);
    ButtonPages = new QStackedWidget(this);
    ButtonPages->setObjectName(QStringLiteral("ButtonPages"));
    ButtonPages->setGeometry(QRect(QPoint(0, 0), pickerClientSize));

    const std::pair<const char*, std::span<const PictureRow>> pages[] = {{"TrueFalse", trueFalseRows},
                                                                          {"Select", selectRows}};
    for (const auto& [pageName, rows] : pages) {
        auto* page = new QWidget(ButtonPages);
        page->setObjectName(QLatin1String(pageName));
        ButtonPages->addWidget(page);
        int top = 4;
        for (const PictureRow& row : rows) {
            auto* caption = new QLabel(QLatin1String(row.text), page);
            caption->setObjectName(QLatin1String(row.caption));
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            caption->setGeometry(4, top, 142, 22);
            auto* panel = new QFrame(page);
            panel->setFrameShape(QFrame::StyledPanel);
            panel->setFrameShadow(QFrame::Sunken);
            panel->setGeometry(152, top, 150, 22);
            auto* fileName = new QLabel(panel);
            fileName->setObjectName(QLatin1String(row.property));
            fileName->setGeometry(4, 2, 142, 18);
            auto* select = smallButton(page, row.selectName, "...", QRect(306, top, 22, 11));
            auto* clear = smallButton(page, row.clearName, "x", QRect(306, top + 11, 22, 11));
            connect(select, &QToolButton::clicked, this, [this, select] { selectFile(select); });
            connect(clear, &QToolButton::clicked, this, [this, clear] { clearImage(clear); });
            top += pickerRowHeight;
        }
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TOKBottomDlg::showPage(const std::string& page)
{
    if (auto* shown = ButtonPages->findChild<QWidget*>(QString::fromStdString(page)))
        ButtonPages->setCurrentWidget(shown);
}

std::string TOKBottomDlg::propertyOf(const QObject* sender)
{
    const std::string name = sender->objectName().toStdString();
    return name.empty() ? name : name.substr(0, name.size() - 1);
}

void TOKBottomDlg::showFileName(const std::string& property, const std::string& path)
{
    if (auto* label = findChild<QLabel*>(QString::fromStdString(property)))
        label->setText(codepage::toQString(paths::fileName(path)));
}

void TOKBottomDlg::selectFile(QObject* sender)
{
    EditorMainWindow& main = editorMainWindow();
    std::string folder = main.lastPictureFolder();
    const std::optional<std::string> chosen = openOneFile(pictureDialog, folder);
    if (!chosen)
        return;
    main.setLastPictureFolder(folder);
    const std::string property = propertyOf(sender);
    if (PageWindow* page = main.activePageWindow())
        page->changeSetting(property, *chosen);
    showFileName(property, *chosen);
}

void TOKBottomDlg::clearImage(QObject* sender)
{
    const std::string property = propertyOf(sender);
    if (PageWindow* page = editorMainWindow().activePageWindow())
        page->changeSetting(property, "0");
    showFileName(property, "");
}
