// A page as the exam program shows it: the input is the page text. Its background, shapes and
// texts are built layer by layer on a plain window, animated, painted and saved, then freed; the
// window answers every request of the objects with the least it can, and every medium a page
// names is one small picture, so no name reaches the file system.
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "ovbackground.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "ovshape.h"
#include "ovtext.h"
#include "picture.h"
#include "runtimewindow.h"
#include "tagtext.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The number of animation steps each shape and text is put through before the page is painted.
constexpr int animationTicks = 20;

// A 16 by 16 picture in the scratch folder, written once.
const std::string& tilePicture()
{
    // The static is set on the first call only; later calls, in this input and the next ones,
    // return the same path without writing again.
    static const std::string file = [] {
        // Four bytes a pixel, so the buffer must hold 16 * 16 * 4 = 1024 bytes to match the stated
        // size.
        picture::Image tile{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 200)};
        return fuzzing::scratchFile("tile.gif", picture::encodeGif(tile).bytes);
    }();
    return file;
}

// The objects receive this window twice: as the RuntimeWindow that answers their requests and as
// the QWidget passed with it. The background must be set before the window is painted, since
// paintEvent uses it unchecked.
class FuzzWindow : public QWidget, public runtime::RuntimeWindow {
public:
    FuzzWindow()
    {
        setFixedSize(800, 600);
        // A QPixmap made from a size alone has undefined pixels until it is filled.
        tick.fill(Qt::green);
    }

    std::string resolveMediaName(const std::string&) override { return tilePicture(); }
    void openLink(const std::string&) override {}
    bool isLinkValid(const std::string&) override { return false; }
    void playSound(const std::string&) override {}
    void audioMessage(const std::string&) override {}
    void showMessage(int) override {}
    void showFeedbackContent(const std::string&, QWidget*) override {}
    void hideFeedbackContent(const std::string&) override {}
    void registerButtonSelection(runtime::AnswerObject&) override {}
    void forgetButtonSelection(runtime::AnswerObject&) override {}
    void registerDragSelection(runtime::AnswerObject&) override {}
    void forgetDragSelection(runtime::AnswerObject&) override {}
    bool dragIntersectsOther(const runtime::AnswerObject&, int, int, int, int) override { return false; }
    RunPhase phase() const override { return RunPhase::test; }
    bool autoPlay() const override { return true; }
    bool subtitles() const override { return true; }
    int languageCharset() const override { return 1; }
    std::string languageText(int) const override { return {}; }
    void notePageProblem(int) override {}
    void requestStartTest() override {}
    const QPixmap& tickPicture() const override { return tick; }
    // The tick stands in for the cross: a reference to a living pixmap is all that is returned.
    const QPixmap& crossPicture() const override { return tick; }
    bool hasCountDown() const override { return false; }

    std::unique_ptr<runtime::ovBackground> background;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter canvas(this);
        background->PaintBackground(canvas);
    }

private:
    QPixmap tick{16, 16};
};

// The page is taken by value because cutting uses up the copy, one block a turn, until none of the
// kind is left. The caller's text stays whole for the next kind.
template <typename Kind>
std::vector<std::unique_ptr<Kind>> objectsOf(std::string page, const char* kindTag, FuzzWindow& window)
{
    std::vector<std::unique_ptr<Kind>> objects;
    std::string block;
    while (cutNextTag(page, kindTag, block))
        objects.push_back(Kind::LoadFromProps(window, &window, block));
    return objects;
}

// Saves each object while its controls still exist. The saved text is dropped: the call only has
// to end without a fault.
template <class Kind>
void saveAndDestroy(std::vector<std::unique_ptr<Kind>>& objects)
{
    for (auto& object : objects) {
        object->SaveToText();
        object->DestroyControls();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Qt needs its application object before any widget or pixmap exists, and FuzzWindow is one
    // and holds the other.
    fuzzing::startApplication();
    fuzzing::Input input(data, size);
    const std::string page(input.rest());
    // Declared before the object lists, so it is destroyed after them and outlives the objects
    // that were given a reference to it.
    FuzzWindow window;
    window.background = runtime::ovBackground::Create(window, &window);
    std::string backgroundBlock;
    // Only the first background block is applied, cut from a copy so that the page stays whole.
    // Without one, the background stays as created and still paints.
    std::string rest = page;
    if (cutNextTag(rest, "ovBackground", backgroundBlock)) {
        window.background->setProperties(backgroundBlock);
        // Height comes first, then width: 600, 800.
        window.background->BuildControls(window.height(), window.width());
    }
    auto shapes = objectsOf<runtime::ovShape>(page, "ovShape", window);
    auto texts = objectsOf<runtime::ovText>(page, "ovText", window);
    // Every object is called once for each layer from 9 down to 0, shapes before texts within a
    // layer; the loop itself does not look at an object's layer.
    for (int layer = 9; layer >= 0; --layer) {
        for (auto& shape : shapes)
            shape->BuildControls(layer, "0", &window);
        for (auto& text : texts)
            text->BuildControls(layer, "0", &window);
    }
    // The steps are called directly rather than by a timer, so a run does not depend on the clock.
    // Fields, menus and drag items do not exist yet and get none.
    for (int tick = 0; tick < animationTicks; ++tick) {
        for (auto& shape : shapes)
            shape->animationStep();
        for (auto& text : texts)
            text->animationStep();
    }
    // The answer kinds build their controls as they are made.
    auto fields = objectsOf<runtime::ovField>(page, "ovField", window);
    auto menus = objectsOf<runtime::ovMenu>(page, "ovMenu", window);
    auto dragItems = objectsOf<runtime::ovDrag>(page, "ovDrag", window);
    for (auto& item : dragItems)
        item->CreateControls();
    // No event loop runs here, so events queued while building are delivered now, before painting.
    QCoreApplication::sendPostedEvents();
    QImage painted(window.size(), QImage::Format_RGB32);
    // Renders without showing the window. DrawChildren alone leaves out Qt's own window
    // background; paintEvent draws the page's instead.
    window.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    // Taken down in the reverse order of making: drag items, menus, fields, texts, shapes, then
    // the background.
    saveAndDestroy(dragItems);
    saveAndDestroy(menus);
    saveAndDestroy(fields);
    for (auto& text : texts) {
        text->SaveToText();
        text->DestroyControls();
    }
    for (auto& shape : shapes)
        shape->DestroyControls();
    window.background->DestroyControls();
    return 0;
}
