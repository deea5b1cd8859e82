#pragma once
// What the tests of the simple set editor's window share: the folders of LightdeckFolders, every
// message of the message dialog answered and recorded, modal forms and file dialogs answered by
// the test, an end of the program only noted, and the main window made as the program makes it,
// for a user who has started the program before (the checks of a first start are done).

#include "lightdeckfolders.h"

#include "applicationend.h"
#include "dialogcomponent.h"
#include "lightdeckforms.h"
#include "modaldialogs.h"
#include "registry.h"
#include "tmainform.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QDialog>
#include <QLabel>
#include <QTextEdit>

#include <functional>
#include <memory>

class LightdeckFixture : public LightdeckFolders, private ModalDialogs {
protected:
    void SetUp() override
    {
        LightdeckFolders::SetUp();
        applicationend::reset();
        markFirstStartDone();
        TovDlg::setModalHook([this](TovDlg& dialog) {
            messages.push_back((dialog.memo() ? dialog.memo()->toPlainText() : dialog.ovMessage->text()).toStdString());
            TzColorBtn* button = answer == TovDlg::mrNo ? dialog.DlgNo : answer == TovDlg::mrCancel ? dialog.DlgCancel : nullptr;
            if (!button)
                button = dialog.DlgOK->isVisible() ? dialog.DlgOK : dialog.DlgYes;
            dialog.ModalCall(button);
        });
        setModalDialogs(this);
        DialogComponent::setExecuteHook([this](DialogComponent& dialog) {
            dialog.fileName = QString::fromStdString(chosenFile);
            return !chosenFile.empty();
        });
    }

    void TearDown() override
    {
        DialogComponent::setExecuteHook({});
        setModalDialogs(nullptr);
        TovDlg::setModalHook({});
        applicationend::reset();
        LightdeckFolders::TearDown();
    }

    // The checks of a first start (the welcome page and example set, the file type's question)
    // count as done.
    static void markFirstStartDone()
    {
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey("Software\\Orvandel\\Lightdeck", true));
        registry.writeValues({{"firstLaunch", 0}, {"registryWarningNeeded", 0}});
        registry.closeKey();
    }

    // The main window and the forms after it, as the program's entry makes them; not yet shown.
    static std::unique_ptr<TMainForm> makeMainForm()
    {
        auto form = std::make_unique<TMainForm>();
        createForms(*form);
        return form;
    }

    // makeMainForm, then shown: the start of the run.
    static std::unique_ptr<TMainForm> startMainForm()
    {
        std::unique_ptr<TMainForm> form = makeMainForm();
        form->show();
        return form;
    }

    // The paths of the open sets, slot by slot.
    std::string inDocuments(const std::string& name) const { return documents.path().toStdString() + "/" + name; }

    static std::vector<std::string> openSets(const TMainForm& form)
    {
        std::vector<std::string> paths;
        for (int slot = 0; form.model.holdsSet(slot); ++slot)
            paths.push_back(form.model.setPaths[slot]);
        return paths;
    }

    // Messages: their texts, and the button that answers them (OK or Yes unless No or Cancel).
    std::vector<std::string> messages;
    int answer = TovDlg::mrYes;
    // A modal form is shown without waiting and handed to this; it returns the form's result.
    std::function<void(QDialog&)> answerModal = [](QDialog& form) { form.reject(); };
    // The file every file dialog chooses ("" cancels).
    std::string chosenFile;

private:
    int showModal(QDialog& form) override
    {
        form.show();
        answerModal(form);
        return form.result();
    }
};

// A fixture whose main window lives through the whole test; it goes before the folders do.
class LightdeckWindowFixture : public LightdeckFixture {
protected:
    void TearDown() override
    {
        form.reset();
        LightdeckFixture::TearDown();
    }

    std::unique_ptr<TMainForm> form;
};
