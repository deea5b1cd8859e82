#pragma once
// The Objects menu: every object of the page by kind and name, so that the author can pick one
// that is hidden, covered or too small to click. Each entry keeps its object's kind and slot, so
// two objects named alike are each reached by their own entry; a picked object is selected alone
// and flashed (a feedback box shown too), and nothing happens when it is gone.

class TMDIChild;

namespace objectsmenu {

// The page window's Objects menu refilled, as it opens, in the editing state.
void fill(TMDIChild& page);

} // namespace objectsmenu
