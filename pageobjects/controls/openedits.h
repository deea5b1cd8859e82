#pragma once
// The edits an author leaves open in a window: a grid cell whose editor is still open, a text box
// typed into and not yet left. Whatever reads, saves or ends a page takes them in first, as leaving
// them would, so no road finds the page without them.

class QWidget;

namespace openedits {

// Below root: each open cell editor's text goes into its cell and the editor closes; then the text
// box holding root's focus, when typed into since its text was last set, is left (its leaving
// handlers take the text) and, while it has the keyboard, entered again.
void takeIn(QWidget& root);

} // namespace openedits
