#pragma once
// The bar of a strip that the program made: its progress bar control, as the tests read it.

#include "tabextprogressbar.h"
#include "tovtransmit.h"

inline TABExtProgressBar& barOf(const TovTransmit& strip)
{
    return *qobject_cast<TABExtProgressBar*>(strip.ovBar);
}
