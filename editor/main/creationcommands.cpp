// The Create tool bar's buttons and the Create menu's items make their object on the active page
// window; the page turns to editing first when it shows another state.
#include "tmainform.h"

#include "tmdichild.h"

namespace {

struct CreationCommand {
    const char* button;
    const char* menuItem;
    void (TMDIChild::*create)();
};

const CreationCommand creationCommands[] = {
    {"TextAreaButton", "TextArea1", &TMDIChild::CreateNewTextArea},
    {"ShapeButton", "CreateShape1", &TMDIChild::CreateNewShape},
    {"PictureButton", "CreatePicture1", &TMDIChild::CreateNewPicture},
    {"VideoButton", "VideoCreate", &TMDIChild::CreateNewVideo},
    {"AnswerFieldButton", "Field1", &TMDIChild::CreateNewTextField},
    {"ButtonButton", "CreateButton1", &TMDIChild::CreateNewButton},
    {"DragButton", "DragCreate", &TMDIChild::CreateNewDrag},
    {"MenuButton", "MenuMI", &TMDIChild::CreateNewMenu},
    {"FeedbackButton", "Feedback1", &TMDIChild::CreateNewFeedback},
};

} // namespace

void TMainForm::connectCreationCommands()
{
    for (const CreationCommand& command : creationCommands) {
        const auto create = [this, made = command.create] {
            if (TMDIChild* page = pages ? pages->activePage() : nullptr)
                (page->*made)();
        };
        if (auto* button = resource.Create->findChild<QToolButton*>(QString::fromLatin1(command.button)))
            connect(button, &QToolButton::clicked, this, create);
        // Video and drag item are actions (their menu items carry them out); the others are items.
        if (auto* item = findChild<QAction*>(QString::fromLatin1(command.menuItem)))
            connect(item, &QAction::triggered, this, create);
    }
}
