/*
 * Builds the frameless window that serves as splash screen and about box, and handles its clicks.
 * The constructor lays out two stacked pages, the splash with progress bar and labels and the
 * drawn credits, and sets one event filter on the clickable widgets. A mouse release there either
 * opens the maker's web address or moves on through the pages until the window closes. The config
 * function is called at construction and again at page clicks, so a changed setting takes effect
 * while the window exists. The about text and showCopyright write to the same label, and the later
 * one stays.
 */
#include "taboutbox.h"

#include "codepage.h"
#include "launcher.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>

namespace {

// Fills the bevel from inside: the bevel is 242 pixels wide, and the bar starts one pixel in from
// its left edge.
constexpr int barWidthLimit = 240;

QFrame* shape(QWidget* parent, const char* name, QRect place, QColor fill)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    // A plain child frame does not paint its palette's window colour by itself; without this the
    // fill would not show.
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, fill);
    frame->setPalette(palette);
    return frame;
}

QLabel* label(QWidget* parent, const char* name, QRect place)
{
    auto* text = new QLabel(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->setGeometry(place);
    text->setFont(QFont(QStringLiteral("Tahoma"), 8));
    text->setCursor(Qt::PointingHandCursor);
    return text;
}

// A click area over a page (the class library's transparent shape).
QWidget* cover(QWidget* parent, const char* name, QRect place)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(place);
    area->setCursor(Qt::PointingHandCursor);
    return area;
}

// The maker's mark: drawn, as the program carries no picture of its own for it.
QPixmap makerMark()
{
    QPixmap mark(66, 60);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRect(12, 8, 44, 44));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
    painter.drawText(QRect(12, 8, 44, 44), Qt::AlignCenter, QStringLiteral("O"));
    return mark;
}

QPixmap creditsPicture()
{
    QPixmap page(313, 393);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(QColor(0x1f, 0x4e, 0x8c));
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold));
    painter.drawText(QRect(0, 40, 313, 40), Qt::AlignCenter, QStringLiteral("Orvandel Suite"));
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    painter.drawText(QRect(20, 100, 273, 240), Qt::AlignHCenter | Qt::TextWordWrap,
                     QStringLiteral("Made by the Orvandel developers.\n\nBuilt with Qt, SQLite, libjpeg and zlib."));
    return page;
}

} // namespace

// Returns the first file, in listing order, that starts with the prefix and ends in ".jpg", or an
// empty string. The length test keeps prefix and extension from overlapping and the subtraction
// from wrapping. "Logo" accepts "Logo.jpg" and "Logo2.jpg" but not "Logo.JPG", as case counts.
QString TAboutBox::logoPicture(const std::string& prefix)
{
    const std::string folder = paths::join(platform::programFolder(), "Logos");
    for (const std::string& name : paths::listFolder(folder, paths::Entries::Files))
        if (name.size() >= prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0
            && name.compare(name.size() - 4, 4, ".jpg") == 0)
            return QString::fromStdString(paths::nativePath(paths::join(folder, name)).string());
    return {};
}

TAboutBox::TAboutBox(QWidget* owner, const QString& splashPicture, std::function<std::string()> config)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::Dialog), configText(std::move(config))
{
    setObjectName(QStringLiteral("AboutBox"));
    setFixedSize(332, 400);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, 332, 400);

    Page1 = new QWidget;
    Page1->setObjectName(QStringLiteral("Page1"));
    Splash = new QLabel(Page1);
    Splash->setObjectName(QStringLiteral("Splash"));
    Splash->setGeometry(12, 0, 300, 400);
    if (!splashPicture.isEmpty()) {
        const QPixmap loaded(splashPicture);
        Splash->setPixmap(loaded);
        // The label takes the picture's own size. A file that cannot be loaded gives a null
        // pixmap, and the label shrinks to nothing.
        Splash->resize(loaded.size());
    }
    BShape = shape(Page1, "BShape", QRect(0, 322, 332, 68), Qt::white);
    PBevel = shape(Page1, "PBevel", QRect(72, 327, 242, 20), Qt::white);
    PBevel->setFrameShape(QFrame::Box);
    Bar = shape(Page1, "Bar", QRect(73, 328, 0, 18), Qt::black);
    Reserve = label(Page1, "Reserve", QRect(0, 326, 66, 60));
    Reserve->setPixmap(makerMark());
    Version = label(Page1, "Version", QRect(75, 330, 230, 15));
    Version->setWordWrap(true);
    Copyright = label(Page1, "Copyright", QRect(75, 349, 246, 33));
    // Made last, so it lies above the splash and receives its clicks. It ends at y = 321, just
    // above the strip with the labels, which stay clickable.
    CoverShape1 = cover(Page1, "CoverShape1", QRect(0, 0, 329, 321));

    Page2 = new QWidget;
    Page2->setObjectName(QStringLiteral("Page2"));
    Credits = new QLabel(Page2);
    Credits->setObjectName(QStringLiteral("Credits"));
    Credits->setGeometry(12, 0, 313, 393);
    Credits->setPixmap(creditsPicture());
    CoverShape2 = cover(Page2, "CoverShape2", QRect(0, 0, 332, 400));

    PageControl1->addWidget(Page1);
    PageControl1->addWidget(Page2);
    PageControl1->setCurrentWidget(Page1);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QObject* clickable : {static_cast<QObject*>(PageControl1), static_cast<QObject*>(CoverShape1),
                               static_cast<QObject*>(CoverShape2), static_cast<QObject*>(Reserve),
                               static_cast<QObject*>(Version), static_cast<QObject*>(Copyright)})
        clickable->installEventFilter(this);

    if (const std::string about = getTag(configText(), "abouttext"); !about.empty())
        Copyright->setText(QString::fromStdString(codepage::toUtf8(about)));
}

// n is a width in pixels, not a percentage: 300 is cut to 240 and -5 to 0. repaint() draws at
// once, so the bar moves even while the caller keeps the event loop waiting.
void TAboutBox::setSplashProgress(int n)
{
    Bar->resize(std::clamp(n, 0, barWidthLimit), Bar->height());
    Bar->repaint();
}

void TAboutBox::showVersion(const std::string& description, const std::string& fileVersion)
{
    const std::size_t dot = fileVersion.rfind('.');
    Version->setText(codepage::toQString(description + " " + fileVersion.substr(0, dot)));
}

void TAboutBox::showCopyright(const std::string& legalText)
{
    std::string text = legalText;
    if (!makerWebAddress.empty())
        text += "\n" + std::string(makerWebAddress);
    Copyright->setText(codepage::toQString(text));
}

void TAboutBox::PageControl1MouseUp()
{
    // A missing tag counts as 1, so only an explicit 0 closes the window at the first click.
    if (getTagInt(configText(), "showaboutscreen", 1) == 0) {
        close();
        return;
    }
    if (PageControl1->currentIndex() < PageControl1->count() - 1) {
        PageControl1->setCurrentIndex(PageControl1->currentIndex() + 1);
        return;
    }
    // Back to the splash before closing, so the window starts there if it is shown again.
    PageControl1->setCurrentIndex(0);
    close();
}

void TAboutBox::OVLaunch()
{
    if (!makerWebAddress.empty())
        platform::launcher().openDocument(std::string(makerWebAddress));
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    if (watched == Reserve || watched == Version || watched == Copyright)
        OVLaunch();
    else
        PageControl1MouseUp();
    // Consumes the release. Otherwise one on a cover would pass up to PageControl1, which is
    // filtered too, and a single click would advance twice.
    return true;
}
