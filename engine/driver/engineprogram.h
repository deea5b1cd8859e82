#pragma once
// The engine's entry (WinMain): builds the main form with the drivers of this build, runs the
// queued jobs from the event loop without showing the form, and ends when the run is over.

#include "jobdriver.h"

int WinMain(int argc, char** argv, JobDrivers drivers);

// The drivers of the engine as released.
JobDrivers standardDrivers();
