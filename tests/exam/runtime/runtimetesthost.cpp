/*
 * Plays the exam window for tests: it builds the runtime objects from a page's text, drives them
 * and records what they ask of the window. buildPage cuts the text into blocks, makes objects of
 * them and has buildLayers create the controls of the page itself; those of a feedback box come
 * later through showFeedbackContent. Marking and saving work on the same objects together with
 * currentPageText, so both have to happen before clearPage destroys the objects. The lists of
 * links, messages and problems outlive a page, as clearPage leaves them alone.
 */
#include "runtimetesthost.h"

#include "answerobject.h"
#include "codepage.h"
#include "dragmarking.h"
#include "pagefeedback.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tzcolorbtn.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include <type_traits>
#include <variant>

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
    // pageText is a copy because cutNextTag takes the found block out of it, which is also what
    // brings the loop to its end.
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
    // Dialogs would wait for a user. The hook notes the shown text, from the memo if it is visible
    // and else from the label, and answers with OK so that the caller goes on.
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
    // The hook holds this, so it may not outlive the host.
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
    for (std::string& block : blocksOf(pageText, "ovButton")) {
        // A button whose buttonMarkIfSelected is missing or empty is left out; the tag is read
        // before the block is moved away.
        if (!getTag(block, "buttonMarkIfSelected").empty())
            buttons.push_back(runtime::ovButton::LoadFromProps(*this, this, std::move(block)));
    }
    for (std::string& block : blocksOf(pageText, "ovText"))
        texts.push_back(runtime::ovText::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovVideo"))
        videos.push_back(runtime::ovVideo::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovFeedback"))
        feedbackBoxes.push_back(runtime::ovFeedback::LoadFromProps(*this, this, std::move(block)));
    // buildLayers goes through the lists filled above, so it has to follow them. Menus, fields and
    // drag items are not in its layers and are made afterwards.
    buildLayers("0", this);
    for (std::string& block : blocksOf(pageText, "ovMenu"))
        menus.push_back(runtime::ovMenu::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovField"))
        fields.push_back(runtime::ovField::LoadFromProps(*this, this, std::move(block)));
    for (std::string& block : blocksOf(pageText, "ovDrag")) {
        dragItems.push_back(runtime::ovDrag::LoadFromProps(*this, this, std::move(block)));
        dragItems.back()->CreateControls();
    }
    update();
}

void RuntimeTestHost::buildLayers(const std::string& feedbackName, QWidget* parent)
{
    // Qt puts a later sibling above an earlier one, so counting down from 9 leaves layer 0 on top,
    // and within a layer texts come above buttons, shapes and pictures.
    for (int layer = 9; layer >= 0; --layer) {
        for (auto& picture : pictures)
            picture->BuildControls(layer, feedbackName, parent);
        for (auto& shape : shapes)
            shape->BuildControls(layer, feedbackName, parent);
        // Buttons belong to the page itself. Without this test, opening a feedback box would ask
        // for their controls a second time.
        if (feedbackName == "0") {
            for (auto& button : buttons)
                button->CreateControls(layer);
        }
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
    // The five kinds listed are cut out and appended again as their objects save them, so they end
    // up behind the rest of the page, grouped by kind. Blocks of other kinds, such as ovPicture,
    // stay as they were.
    std::string saved = currentPageText;
    for (const char* kind : {"ovText", "ovButton", "ovMenu", "ovField", "ovDrag"})
        saved = withoutBlocks(saved, kind);
    for (const auto& text : texts)
        saved += text->SaveToText();
    for (const auto& button : buttons)
        saved += button->SaveToText();
    for (const auto& menu : menus)
        saved += menu->SaveToText();
    for (const auto& field : fields)
        saved += field->SaveToText();
    for (const auto& item : dragItems)
        saved += item->SaveToText();
    return saved;
}

namespace {

// The host's answer objects in the exam window's order of marking.
class HostAnswers : public pagefeedback::PageAnswers {
public:
    explicit HostAnswers(const RuntimeTestHost& host)
    {
        // The order of these loops gives the index by which an answer is asked for. The pointers
        // are borrowed, so the page must not be cleared while this object is in use.
        for (const auto& field : host.fields)
            answers.emplace_back(field.get());
        for (const auto& menu : host.menus)
            answers.emplace_back(menu.get());
        for (const auto& item : host.dragItems)
            answers.emplace_back(item.get());
        for (const auto& button : host.buttons)
            answers.emplace_back(button.get());
    }

    std::size_t answerCount() const override { return answers.size(); }
    bool isSelectButton(std::size_t answer) const override
    {
        auto* const* button = std::get_if<runtime::ovButton*>(&answers[answer]);
        return button && !(*button)->isTrueFalse();
    }
    void markAnswer(std::size_t answer, std::int32_t& total, std::int32_t& maximum, std::int32_t& minimum,
                    std::string& records, marking::SelectionPair& selection) override
    {
        std::visit(
            [&](auto* object) {
                // Has to be decided at compile time: the selection is an argument for buttons
                // alone, and a plain if would have to compile both calls for every kind.
                if constexpr (std::is_same_v<decltype(object), runtime::ovButton*>)
                    object->MarkAnswer(total, maximum, minimum, records, selection);
                else
                    object->MarkAnswer(total, maximum, minimum, records);
            },
            answers[answer]);
    }

private:
    std::vector<std::variant<runtime::ovField*, runtime::ovMenu*, runtime::ovDrag*, runtime::ovButton*>> answers;
};

} // namespace

marking::PageMarks RuntimeTestHost::markPage()
{
    HostAnswers answers(*this);
    return pagefeedback::markPage(answers, currentPageText);
}

QImage RuntimeTestHost::paintedPage()
{
    // The layouts the controls asked for (scroll bars shown as needed) happen first.
    QCoreApplication::sendPostedEvents();
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // DrawChildren without DrawWindowBackground keeps the white fill wherever neither paintEvent
    // nor a control paints.
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

void RuntimeTestHost::clearPage()
{
    // A video shown in a feedback box goes before the box's panel.
    videos.clear();
    for (auto& item : dragItems)
        item->DestroyControls();
    for (auto& field : fields)
        field->DestroyControls();
    for (auto& menu : menus)
        menu->DestroyControls();
    for (auto& button : buttons)
        button->DestroyControls();
    for (auto& text : texts)
        text->DestroyControls();
    for (auto& shape : shapes)
        shape->DestroyControls();
    if (background)
        background->DestroyControls();
    dragItems.clear();
    fields.clear();
    menus.clear();
    buttons.clear();
    texts.clear();
    shapes.clear();
    pictures.clear();
    feedbackBoxes.clear();
    background.reset();
    // Both orders hold plain pointers to objects just deleted, so a selection on the next page
    // could meet them if they stayed.
    buttonOrder.clear();
    dragOrder.clear();
}

bool RuntimeTestHost::hasCountDown() const
{
    return countDownShown || findChild<QWidget*>("ovCountDown");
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
    // Backslashes are removed, not turned into slashes: \tile.gif in folder /media/ gives
    // /media/tile.gif. Nothing is put between the two parts, so mediaFolder has to end in a slash.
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
    // Buttons are absent below because buildLayers makes none for a box. The objects stay in their
    // lists, so the same content can be built again.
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
    // choose returns the object pushed out by the limit, or null if there is none; its answer is
    // reset so that it no longer counts as chosen.
    if (runtime::AnswerObject* fallsOut = buttonOrder.choose(&button, numSelections()))
        fallsOut->ResetAnswer();
}

void RuntimeTestHost::forgetButtonSelection(runtime::AnswerObject& button)
{
    buttonOrder.forget(&button);
}

void RuntimeTestHost::registerDragSelection(runtime::AnswerObject& item)
{
    // Drag items have an order of their own, so a page with both kinds applies numSelections to
    // each kind separately.
    if (runtime::AnswerObject* fallsOut = dragOrder.choose(&item, numSelections()))
        fallsOut->ResetAnswer();
}

void RuntimeTestHost::forgetDragSelection(runtime::AnswerObject& item)
{
    dragOrder.forget(&item);
}

bool RuntimeTestHost::dragIntersectsOther(const runtime::AnswerObject& item, int x1, int y1, int x2, int y2)
{
    // The corners may come in either order: 50, 40 and 10, 20 give the box 10, 20, 50, 40.
    const marking::Box area{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    for (const auto& other : dragItems) {
        const QRect bounds = other->bounds();
        if (static_cast<const runtime::AnswerObject*>(other.get()) == &item || bounds.isNull())
            continue;
        // x + width is one more than QRect's right(): 30, not 29, for x 10 and width 20.
        if (marking::boxesOverlap(area, {bounds.x(), bounds.y(), bounds.x() + bounds.width(), bounds.y() + bounds.height()}))
            return true;
    }
    return false;
}

void RuntimeTestHost::notePageProblem(int n)
{
    pageProblems.push_back(n);
    // Message 85 supplies the tag's name and message n its value. The change is made in
    // currentPageText, so savePage and markPage work with it.
    currentPageText = setTag(currentPageText, languageTexts.messageText(85), languageTexts.messageText(n));
}
