#pragma once
// The version 4 package shows its progress as every package writer does.

#include "packageprogress.h"

using Version4Progress = PackageProgress;
