#include "placedoutput.h"

#include "copiedoutputquestion.h"

outputfolder::Result PlacedOutput::makeReady(const std::function<outputfolder::Result()>& make)
{
    const outputfolder::Result ready = make();
    if (ready.ok || !ready.heldCopy || staging)
        return ready;
    staging = std::make_unique<StagedOutput>(ready.folder);
    if (!staging->ready())
        return {false, ready.folder, staging->error()};
    return make();
}

bool PlacedOutput::putInPlace(TMainForm& engine)
{
    if (!staging)
        return true;
    const outputfolder::Result placed = staging->finish(copiedoutputquestion::asker(engine));
    staging.reset();
    if (!placed.ok)
        copiedoutputquestion::showNotPlaced(engine, placed);
    return placed.ok;
}
