#pragma once
// The order in which the window manager stacks a program's windows. A program that raises several
// of its windows, or keeps them above others, goes through them from the bottom up, so that they
// keep the order the user left them in: one raised in a fixed order would come over another that
// lay above it, over the controls the places of the two kept clear.

#include <vector>

class QWidget;

// The windows from the bottom of the stacking order to the top; those the window manager does not
// list (off X11, or not managed yet) come last, in the order given.
std::vector<QWidget*> inStackingOrder(const std::vector<QWidget*>& windows);
