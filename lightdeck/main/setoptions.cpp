// The option controls of the settings tab: check boxes and the slider list write the current
// set's settings, the number edits take only digits, and the master style is the suite's.
#include "tmainform.h"

#include "codepage.h"
#include "digitsonly.h"
#include "paths.h"
#include "picturefile.h"
#include "registrykeys.h"
#include "stylefolder.h"
#include "tagtext.h"
#include "teststyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include <utility>

namespace {

// The options a survey or an exam has no use for: both disable them.
constexpr const char* answerOptions[] = {"allowMarking", "allowCheating", "ShowAnswer", "showBackgroundCover",
                                         "ShowFeedback"};

} // namespace

void TMainForm::connectOptionControls()
{
    for (QCheckBox* box : optionBoxes)
        connect(box, &QCheckBox::clicked, this, [this, box] { CheckBoxChange(box); });
    connect(sliderStatus, &QComboBox::activated, this, [this] { sliderStatusChange(); });
    connect(MasterStyle, &QComboBox::activated, this, [this] { MasterStyleChange(); });
    for (QLineEdit* edit : {NumberOfQuestions, TimeLimitPerQ, TimeLimit})
        acceptDigitsOnly(*edit);
}

void TMainForm::CheckBoxChange(QCheckBox* box)
{
    const int slot = model.currentSet;
    if (slot < 0 || model.updatingControls || !box)
        return;
    model.setSettings[slot] = setTag(model.setSettings[slot], box->objectName().toStdString(), box->isChecked() ? "1" : "0");
    optionDependencies(box);
    ++model.setModified[slot];
}

void TMainForm::optionDependencies(const QCheckBox* sender)
{
    const int slot = model.currentSet;
    if (slot < 0)
        return;
    const bool updating = std::exchange(model.updatingControls, true);
    std::string& settings = model.setSettings[slot];
    // Ticks the box off and stores it so.
    const auto untick = [&settings](QCheckBox* box) {
        box->setChecked(false);
        settings = setTag(settings, box->objectName().toStdString(), "0");
    };
    QCheckBox* const cheating = optionBox("allowCheating");
    QCheckBox* const showAnswer = optionBox("ShowAnswer");
    QCheckBox* const survey = optionBox("isSurvey");
    QCheckBox* const exam = optionBox("isExam");

    // Cheating and showing the answer exclude each other.
    if (sender == cheating && cheating->isChecked())
        untick(showAnswer);
    else if (sender == showAnswer && showAnswer->isChecked())
        untick(cheating);

    if (survey->isChecked())
        untick(exam);
    for (const char* tag : answerOptions)
        optionBox(tag)->setEnabled(!survey->isChecked());
    exam->setEnabled(!survey->isChecked());

    if (exam->isChecked()) {
        untick(survey);
        survey->setEnabled(false);
        for (const char* tag : answerOptions)
            optionBox(tag)->setEnabled(false);
    } else {
        survey->setEnabled(true);
    }
    model.updatingControls = updating;
}

void TMainForm::sliderStatusChange()
{
    const int slot = model.currentSet;
    if (slot < 0 || model.updatingControls)
        return;
    model.setSettings[slot] = setTag(model.setSettings[slot], "sliderStatus", std::to_string(sliderStatus->currentIndex()));
    ++model.setModified[slot];
}

void TMainForm::MasterStyleChange()
{
    const std::string name = codepage::fromQString(MasterStyle->currentText());
    // The name becomes part of a path under the styles folder: only a plain name may.
    if (!isPlainName(name)) {
        StyleImage->hide();
        return;
    }
    model.masterStyleName = name;
    model.masterStyleText = teststyles::textOf(model.styleNames, model.styleTexts, name);
    if (model.registry.openKey(registrykeys::common, true)) {
        model.registry.writeString(masterstyle::valueName, name);
        model.registry.closeKey();
    }
    showStylePreview(name);
}

void TMainForm::showStylePreview(const std::string& name)
{
    QImage preview;
    bool shown = false;
    for (const char* extension : {"Preview.gif", "Preview.jpg"}) {
        const std::string path = model.stylesFolder + name + extension;
        if (paths::isExistingFile(path)) {
            shown = loadPictureFile(preview, path).status == PictureFileLoad::Status::Loaded;
            break;
        }
    }
    StyleImage->setPixmap(shown ? QPixmap::fromImage(preview) : QPixmap());
    StyleImage->setVisible(shown);
}
