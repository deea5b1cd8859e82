#pragma once
// The export definition the programs ship with ("Settings/Export_table.ovc"): what the page's
// XML export leaves out, replaces and renames, so that a page becomes a plain question document.

#include "exportdefinition.h"

exportdefinition::Definition shippedExportDefinition();
