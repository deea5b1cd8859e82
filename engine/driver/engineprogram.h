#pragma once
// The engine's entry (WinMain): builds the main form with the drivers of this build, shows it
// (its first showing runs the queued jobs) and ends when the run is over.

#include "jobdriver.h"

int WinMain(int argc, char** argv, JobDrivers drivers);

// The drivers of the engine as released.
JobDrivers standardDrivers();
