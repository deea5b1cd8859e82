#pragma once
// The export choice window (TExportChoice, form ExportChoice): what the engine makes of the
// current test list, one radio button per output kind 0 to 6, and whether an expert review is
// wanted. The test list window shows it before it hands a job to the engine and shows each list's
// stored choice in it; a choice the author clicks is kept by the current list at once.

#include "exportchoicecalls.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QPushButton;
class QRadioButton;

class TExportChoice final : public QDialog, public ExportChoiceCalls {
    Q_OBJECT
public:
    // keepChoice: the current list (if any) keeps a clicked kind as its output choice.
    TExportChoice(QWidget* owner, std::function<void(int)> keepChoice);

    // The kinds' buttons, by kind number.
    QRadioButton* EcCreateBank;        // 0 question bank
    QRadioButton* EcCreateWebPages;    // 1 web test
    QRadioButton* EcCreateActivePages; // 2 web test with server scripts
    QRadioButton* EcCreateScorm;       // 3 SCORM package
    QRadioButton* EcCreateServer;      // 4 site files for a server
    QRadioButton* EcCreateCustom;      // 5 custom site files
    QRadioButton* EcCreateExeTest;     // 6 standalone test program
    QCheckBox* EcExpertReview;
    QPushButton* EcOK;
    QPushButton* EcCancel;

    // The chosen kind.
    std::int32_t choice = 0;

    // kind becomes the choice and its button is checked: 7 and above become 1 (a web test); a
    // negative kind, which no output has, and the kind of a disabled button become 0.
    int setExportChoice(int kind) override;
    int askExportChoice() override;
    int chosenKind() const override { return choice; }
    bool expertReviewWanted() const override;
    void centreExportChoice() override;

    // A click on a kind's button: that kind is chosen and the current list keeps it.
    void ChoiceChange(QRadioButton* sender);
    void FormActivate();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::array<QRadioButton*, 7> kindButtons() const;

    std::function<void(int)> keepChoice;
};
