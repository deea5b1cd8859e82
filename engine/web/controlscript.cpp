#include "controlscript.h"

#include "controldeclarations.h"
#include "identifierreplacement.h"
#include "ovexport.h"
#include "scriptparts.h"
#include "scriptvalues.h"

ControlScript writeControlScript(ExportRun& run)
{
    const ControlBar bar =
        controlBarOf(measureControlImages(run.exporter), run.job.jobText, run.exporter.pageWidth, run.isSurvey());
    if (run.job.stepProgress)
        run.job.stepProgress();
    ScriptValues values;
    std::string script = controlDeclarations(run, bar, values);
    ScriptParts parts{run, values};
    fillScriptParts(parts, bar);
    script += partsInRandomOrder(parts.parts);
    return {values.putBack(replaceIdentifiers(std::move(script))), bar};
}
