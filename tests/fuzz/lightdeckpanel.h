#pragma once
// The simple set editor's page editors on a scroll area of their own, made once per fuzzing run
// with the settings store of a scratch folder (never the user's) and no file dialog ever shown.

#include "dialogcomponent.h"
#include "fuzzapplication.h"
#include "mainformmodel.h"
#include "pageeditors.h"

#include <QScrollArea>

#include <cstdlib>
#include <string>

namespace fuzzing {

struct LightdeckPanel {
    MainFormModel model;
    QScrollArea area;
    DialogComponent pictures{DialogComponent::Kind::Open, QStringLiteral("OpenPDialog"), nullptr};
    PageEditors* editors = nullptr;
};

// A new panel; the caller keeps it for the whole run.
inline LightdeckPanel* makeLightdeckPanel()
{
    startApplication();
    setenv("ORVANDEL_CONFIG_DIR", freshFolder("config").c_str(), 1);
    DialogComponent::setExecuteHook([](DialogComponent&) { return false; });
    auto* made = new LightdeckPanel;
    made->area.setWidget(new QWidget);
    made->editors = new PageEditors(made->model, made->area, made->pictures, [](const std::string&) {});
    return made;
}

} // namespace fuzzing
