// The rules editor of the Fb state: the page's feedback rules as rows on TextPanel.
#include "tmdichild.h"

void TMDIChild::buildRulesEditor() {}
