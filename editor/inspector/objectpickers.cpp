// The pickers of the shape, button and video tabs: the pen width that decides whether a line
// style applies, the button's own pictures, and the video's control bar that decides whether it
// may start by itself.
#include "tinspector.h"

#include "codepage.h"
#include "modaldialogs.h"
#include "paths.h"
#include "tagtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace {

constexpr std::string_view selectPictures[] = {"s1", "s2", "s3"};
constexpr std::string_view trueFalsePictures[] = {"tf1", "tf2", "tf3", "tf4", "tf5", "tf6", "tf7"};

// The file name of a stored picture path; "0" (no picture) shows as nothing.
QString pictureLabel(std::string_view stored)
{
    return stored == "0" ? QString() : codepage::toQString(paths::fileName(stored));
}

} // namespace

void TInspector::ShapePenWidthChange()
{
    if (!hasPage())
        return;
    applyInspectorValue("ShapePenWidth", std::to_string(controlAs<QComboBox>("ShapePenWidth")->currentIndex()));
    showLineStyle();
}

void TInspector::ButtonCustomImagesClick()
{
    if (!buttonPictures)
        return;
    const bool trueFalse = controlAs<QComboBox>("buttonType")->currentIndex() == 1;
    buttonPictures->showPage(trueFalse ? "TrueFalse" : "Select");
    QDialog& form = buttonPictures->form();
    for (const std::string_view name : trueFalse ? std::span<const std::string_view>(trueFalsePictures)
                                                      : std::span<const std::string_view>(selectPictures))
        if (auto* label = form.findChild<QLabel*>(QLatin1String(name.data(), static_cast<qsizetype>(name.size()))))
            label->setText(pictureLabel(getTag(shown.shownButtonProps, name)));
    modalDialogs().showModal(form);
}

void TInspector::videoShowControlsMouseUp()
{
    auto* controls = controlAs<QCheckBox>("videoShowControls");
    if (!hasPage() || controls->checkState() == Qt::PartiallyChecked)
        return;
    const bool showsControls = controls->isChecked();
    applyInspectorValue("videoShowControls", showsControls ? "1" : "0");
    auto* autoStart = controlAs<QCheckBox>("videoAutoStart");
    autoStart->setEnabled(showsControls);
    if (showsControls)
        autoStart->setChecked(getTag(shown.shownVideoProps, "videoAutoStart") == "1");
    else
        autoStart->setCheckState(Qt::PartiallyChecked);
}
