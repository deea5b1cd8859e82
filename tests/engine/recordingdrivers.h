#pragma once
// Drivers for tests: each notes that it ran (its name, its argument, the run's kind and the job
// value) and goes on with the run, unless the job value holds "cancel", as a cancelled save
// dialog would.

#include "jobdriver.h"

#include <functional>
#include <string>

JobDrivers recordingDrivers(std::function<void(const std::string&)> note);
