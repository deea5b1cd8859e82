/*
 * Sends modal forms to an installed replacement, or else to the form's own exec.
 */
#include "modaldialogs.h"

#include <QDialog>

namespace {

class ExecModalDialogs final : public ModalDialogs {
public:
    int showModal(QDialog& form) override { return form.exec(); }
};

ExecModalDialogs execDialogs;
ModalDialogs* installed = nullptr;

} // namespace

ModalDialogs& modalDialogs()
{
    return installed ? *installed : execDialogs;
}

void setModalDialogs(ModalDialogs* replacement)
{
    // Not owned here; null brings exec back.
    installed = replacement;
}
