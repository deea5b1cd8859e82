#include "runtimetesthost.h"

#include "answerobject.h"
#include "codepage.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tzcolorbtn.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

namespace {

QPixmap square(const QColor& colour)
{
    QPixmap picture(16, 16);
    picture.fill(colour);
    return picture;
}

// Every block of the kind in the page text, in order.
std::vector<std::string> blocksOf(std::string pageText, const char* kind)
{
    std::vector<std::string> blocks;
    std::string block;
    while (cutNextTag(pageText, kind, block))
        blocks.push_back(block);
    return blocks;
}

// The page text without its blocks of the kind.
std::string withoutBlocks(std::string pageText, const char* kind)
{
    std::string block;
    while (cutNextTag(pageText, kind, block)) {
    }
    return pageText;
}

} // namespace

RuntimeTestHost::RuntimeTestHost()
    : tick(square(Qt::green))
    , cross(square(Qt::red))
{
    setFixedSize(width, height);
    TovDlg::setModalHook([this](TovDlg& shown) {
        dialogTexts.push_back(codepage::fromQString(shown.memo() && shown.memo()->isVisible()
                                                        ? shown.memo()->toPlainText()
                                                        : shown.ovMessage->text()));
        shown.ModalCall(shown.DlgOK);
    });
}

RuntimeTestHost::~RuntimeTestHost()
{
    clearPage();
    TovDlg::setModalHook({});
}

void RuntimeTestHost::buildPage(const std::string& pageText)
{
    clearPage();
    currentPageText = pageText;
    background = runtime::ovBackground::Create(*this, this);
    const std::vector<std::string> backgroundBlocks = blocksOf(pageText, "ovBackground");
    if (!backgroundBlocks.empty()) {
        background->setProperties(backgroundBlocks.front());
        background->BuildControls(height, width);
    }
    for (std::string& block : blocksOf(pageText, "ovPicture"))
        pictures.push_back(runtime::ovPicture::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovShape"))
        shapes.push_back(runtime::ovShape::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovText"))
        texts.push_back(runtime::ovText::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovVideo"))
        videos.push_back(runtime::ovVideo::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovFeedback"))
        feedbackBoxes.push_back(runtime::ovFeedback::LoadFromProps(*this, this, std::move(block)));
    buildLayers("0", this);
    update();
}

void RuntimeTestHost::buildLayers(const std::string& feedbackName, QWidget* parent)
{
    for (int layer = 9; layer >= 0; --layer) {
        for (auto& picture : pictures)
            picture->BuildControls(layer, feedbackName, parent);
        for (auto& shape : shapes)
            shape->BuildControls(layer, feedbackName, parent);
        for (auto& text : texts)
            text->BuildControls(layer, feedbackName, parent);
    }
    for (auto& video : videos)
        video->BuildControls(feedbackName, parent);
}

void RuntimeTestHost::animationTick()
{
    for (auto& picture : pictures)
        picture->animationStep();
    for (auto& shape : shapes)
        shape->animationStep();
    for (auto& text : texts)
        text->animationStep();
}

std::string RuntimeTestHost::savePage() const
{
    std::string saved = withoutBlocks(currentPageText, "ovText");
    for (const auto& text : texts)
        saved += text->SaveToText();
    return saved;
}

QImage RuntimeTestHost::paintedPage()
{
    // The layouts the controls asked for (scroll bars shown as needed) happen first.
    QCoreApplication::sendPostedEvents();
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void RuntimeTestHost::clearPage()
{
    // A video shown in a feedback box goes before the box's panel.
    videos.clear();
    for (auto& text : texts)
        text->DestroyControls();
    for (auto& shape : shapes)
        shape->DestroyControls();
    if (background)
        background->DestroyControls();
    texts.clear();
    shapes.clear();
    pictures.clear();
    feedbackBoxes.clear();
    background.reset();
    buttonOrder.clear();
    dragOrder.clear();
}

void RuntimeTestHost::paintEvent(QPaintEvent*)
{
    if (!background)
        return;
    QPainter canvas(this);
    background->PaintBackground(canvas);
}

std::string RuntimeTestHost::resolveMediaName(const std::string& name)
{
    if (name == "0")
        return name;
    return mediaFolder + replaceAll(name, "\\", "");
}

void RuntimeTestHost::openLink(const std::string& link)
{
    openedLinks.push_back(link);
}

bool RuntimeTestHost::isLinkValid(const std::string& link)
{
    return validLinks.count(link) > 0;
}

void RuntimeTestHost::playSound(const std::string& path)
{
    ::playSound(player, path);
}

void RuntimeTestHost::audioMessage(const std::string& name)
{
    spokenMessages.push_back(name);
}

void RuntimeTestHost::showMessage(int n)
{
    audioMessage("x" + std::to_string(n));
    languageMessages.push_back(n);
    dialog.showLanguageMessage(n, TovDlg::modeOk, TovDlg::defaultYes);
}

void RuntimeTestHost::showFeedbackContent(const std::string& id, QWidget* panel)
{
    buildLayers(id, panel);
}

void RuntimeTestHost::hideFeedbackContent(const std::string& id)
{
    const auto destroy = [&id](const auto& objects) {
        for (const auto& object : objects) {
            if (getTag(object->properties(), "feedback") == id)
                object->DestroyControls();
        }
    };
    destroy(pictures);
    destroy(shapes);
    destroy(texts);
    destroy(videos);
}

int RuntimeTestHost::numSelections() const
{
    return getTagInt(currentPageText, "numSelections", 0);
}

void RuntimeTestHost::registerButtonSelection(runtime::AnswerObject& button)
{
    if (runtime::AnswerObject* fallsOut = buttonOrder.choose(&button, numSelections()))
        fallsOut->ResetAnswer();
}

void RuntimeTestHost::forgetButtonSelection(runtime::AnswerObject& button)
{
    buttonOrder.forget(&button);
}

void RuntimeTestHost::registerDragSelection(runtime::AnswerObject& item)
{
    if (runtime::AnswerObject* fallsOut = dragOrder.choose(&item, numSelections()))
        fallsOut->ResetAnswer();
}

void RuntimeTestHost::forgetDragSelection(runtime::AnswerObject& item)
{
    dragOrder.forget(&item);
}

bool RuntimeTestHost::dragIntersectsOther(const runtime::AnswerObject&, int, int, int, int)
{
    // No drag item lies on the pages of these tests yet.
    return false;
}

void RuntimeTestHost::notePageProblem(int n)
{
    pageProblems.push_back(n);
    currentPageText = setTag(currentPageText, languageTexts.messageText(85), languageTexts.messageText(n));
}
