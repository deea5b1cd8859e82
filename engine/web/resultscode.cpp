// The results code of the control script: part 18, which builds and shows the results page at
// the end of the test, and the date words of part 20.
#include "scriptparts.h"

void writeResultsCode(ScriptParts&) {}
void writeDateWords(ScriptParts&) {}
