#pragma once
// The runtime drop-down answer menu: a list from which the candidate picks one item, which cannot
// be typed into. It lists the items of mItems whose text is not empty once cleaned, so a list
// position stands for the slot shown there; userAnswer keeps the list position (-1 for none) and
// every reader maps it to its slot. Its rules of marking are the shared marking library's.

#include "answerobject.h"
#include "menumarking.h"
#include "ovobject.h"

#include <QComboBox>
#include <QLabel>

#include <memory>

namespace runtime {

class ovMenu : public ovObject, public AnswerObject {
public:
    // The list is built at once on parent.
    static std::unique_ptr<ovMenu> LoadFromProps(RuntimeWindow& window, QWidget* parent, std::string props);
    ~ovMenu() override;

    // A new list, enabled while the test runs and disabled after it, with the stored choice.
    void CreateControls();
    // Frees the list and the tick or cross.
    void DestroyControls() override;
    // The candidate chose an item: the tick or cross goes.
    void MenuChange();

    // userAnswer = the list position chosen (-1 for none), when there is a list.
    std::string SaveToText() override;
    // Adds the menu's record to the page sums and the record text (unless it is not marked) and
    // shows the tick or cross beside a chosen item. Nothing without a list.
    void MarkAnswer(std::int32_t& totalSum, std::int32_t& maxSum, std::int32_t& minSum, std::string& record);
    void ShowBestAnswer() override;
    void RestoreAnswer() override;
    void TakeShownAnswer() override { showingBest = false; }
    // No choice and no tick; userAnswer stays until the next save.
    void ResetAnswer() override;
    // The stored choice (userAnswer 0 or more), as the page last saved it.
    bool holdsAnswer() const override;

    QComboBox* list() const { return list_; }
    QLabel* markPicture() const { return tickImage; }

private:
    ovMenu(RuntimeWindow& window, QWidget* parent, std::string props);

    // The candidate's choice: the list's, or the one kept while the best answer is shown.
    int chosenPosition() const;

    const marking::AnswerSlots items;
    const std::vector<marking::MenuEntry> entries;
    QPointer<QComboBox> list_;
    QPointer<QLabel> tickImage;
    // The position chosen before the best answer was shown, put back by RestoreAnswer.
    int savedIndex = -1;
    bool showingBest = false;
};

} // namespace runtime
