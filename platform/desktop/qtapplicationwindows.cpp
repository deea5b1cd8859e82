#include "qtdesktop.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace platform {
namespace {

class QtApplicationWindows final : public ApplicationWindows {
public:
    void beep() override { QApplication::beep(); }

    void minimise() override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || window->isMinimized())
                continue;
            // Tool windows cannot be minimised on their own; they wait hidden.
            if (window->windowType() == Qt::Tool) {
                hiddenTools.emplace_back(window);
                window->hide();
            } else {
                minimised.emplace_back(window);
                window->setWindowState(window->windowState() | Qt::WindowMinimized);
            }
        }
    }

    void restore() override
    {
        for (const QPointer<QWidget>& window : minimised)
            if (window)
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        for (const QPointer<QWidget>& window : hiddenTools)
            if (window)
                window->show();
        minimised.clear();
        hiddenTools.clear();
    }

private:
    std::vector<QPointer<QWidget>> minimised, hiddenTools;
};

} // namespace

std::unique_ptr<ApplicationWindows> qtApplicationWindows()
{
    return std::make_unique<QtApplicationWindows>();
}

} // namespace platform
