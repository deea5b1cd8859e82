// Steps the sets call that belong to parts of the program still to come: each does the least
// that is right until its part lands.
#include "tmainform.h"

void TMainForm::optionDependencies() {}
