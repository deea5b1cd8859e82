#pragma once
// The keys of the editor's small choice windows, seen before any of their controls: Enter closes
// with OK (1), "C" or "c" with Cancel (2).

class QDialog;

namespace okcancelkeys {

// Watches the keys of dialog and of every control it holds now.
void install(QDialog& dialog);

} // namespace okcancelkeys
