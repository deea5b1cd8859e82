// The editor of an answer button: a radio group of its marking choice, the marks written back
// when another choice is clicked.
#include "pageeditors.h"

#include "choicemarks.h"
#include "codepage.h"
#include "mainformmodel.h"
#include "pagescan.h"
#include "pagetexts.h"
#include "shownastyped.h"
#include "tagtext.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>
#include <vector>

namespace {

// The choices of a select button, or of a true-or-false statement, in two columns filled one after
// the other as the class library's radio groups fill them.
QButtonGroup* addChoices(QGroupBox& group, const std::vector<QString>& choices)
{
    // The layout belongs to group, and the button group below does too, so that buttonMarkingClick
    // can find it among group's children and both go when group is deleted.
    auto* layout = new QGridLayout(&group);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->setHorizontalSpacing(4);
    auto* buttons = new QButtonGroup(&group);
    // Rounded up, so that the first column takes the odd choice: three choices give 2 per column,
    // with 0 and 1 in the first and 2 at the top of the second; two choices give 1 per column and
    // stand side by side.
    const int perColumn = (static_cast<int>(choices.size()) + 1) / 2;
    for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
        auto* choice = new QRadioButton(choices[static_cast<std::size_t>(i)], &group);
        // The id is the choice's index in the list, the same number that shownChoice gives and
        // marksOf takes.
        buttons->addButton(choice, i);
        layout->addWidget(choice, i % perColumn, i / perColumn);
    }
    return buttons;
}

} // namespace

std::vector<QString> PageEditors::buttonChoices(bool selectButton) const
{
    // The order fixes the choice numbers: a select button has 0 right and 1 wrong, a statement 0
    // true, 1 no answer and 2 false. Reordering the texts would store other marks than the author
    // clicked.
    const std::vector<int> texts = selectButton ? std::vector<int>{pagetexts::rightAnswer, pagetexts::wrongAnswer}
                                                : std::vector<int>{pagetexts::trueAnswer, pagetexts::noAnswer,
                                                                   pagetexts::falseAnswer};
    std::vector<QString> choices;
    for (const int n : texts)
        choices.push_back(codepage::toQString(languageText(n)));
    return choices;
}

// Builds both kinds of group on the panel without showing them and takes the wider size hint; each
// one is gone at the end of its pass.
int PageEditors::buttonEditorWidth() const
{
    int width = 0;
    for (const bool selectButton : {true, false}) {
        QGroupBox group(&surface());
        addChoices(group, buttonChoices(selectButton));
        width = std::max(width, group.sizeHint().width());
    }
    return width;
}

bool PageEditors::addButtonEditor(int top, const std::string& name, int height, int width, int left)
{
    return addNamedEditor("ovButton", "ButtonName", name, [&](const std::string& content) {
        auto* group = new QGroupBox(&surface());
        group->setObjectName(codepage::toQString(getTag(content, "id")));
        group->setTitle(shownAsTyped(pagescan::captionOf(getTagView(content, "ButtonName"))));
        QButtonGroup* buttons = addChoices(*group, buttonChoices(choicemarks::isSelectButton(content)));
        // A choice number without a button leaves the whole group unchecked.
        if (QAbstractButton* shown = buttons->button(choicemarks::shownChoice(content)))
            shown->setChecked(true);
        group->setEnabled(!model.pageReadOnly);
        placeControl(*group, left, top, width, height, left < 100 ? 2 : 1);
        // Attached once the shown choice is set: showing the marks is no edit.
        connect(buttons, &QButtonGroup::idToggled, this, [this, group](int, bool checked) {
            if (checked)
                buttonMarkingClick(group);
        });
    });
}

void PageEditors::buttonMarkingClick(QObject* sender)
{
    auto* group = qobject_cast<QGroupBox*>(sender);
    const QButtonGroup* buttons = group ? group->findChild<QButtonGroup*>() : nullptr;
    if (!buttons)
        return;
    const int choice = buttons->checkedId();
    model.changePageObject("ovButton", codepage::fromQString(group->objectName()),
                           [choice](std::string_view content) { return choicemarks::marksOf(content, choice); });
}
