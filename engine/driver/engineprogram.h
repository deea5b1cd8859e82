#pragma once
// The engine's entry (WinMain): builds the main form with the drivers of this build, runs the
// queued jobs from the event loop without showing the form, and ends when the run is over.

#include "jobdriver.h"
#include "jobend.h"

// Ends with 0 however the jobs ended: the author at the screen has seen every message.
int WinMain(int argc, char** argv, JobDrivers drivers);

// The same run for nobody at the screen: how its jobs ended (the gravest end; failed when the
// engine itself failed).
JobEnd runQueuedJobs(int argc, char** argv, JobDrivers drivers);

// The drivers of the engine as released.
JobDrivers standardDrivers();
