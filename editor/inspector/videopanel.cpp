// The Video tab's panel.
#include "tinspector.h"

#include "panelfiller.h"
#include "tagtext.h"
#include "videotabsheet.h"

#include <QCheckBox>

void TInspector::showVideoSettings(const std::string& props)
{
    shown.shownVideoProps = props;
    const std::string& video = shown.shownVideoProps;
    const PanelFiller fill(*this, video);
    VideoTab->setEnabled(true);
    fill.control("videoFilePathAbsMin").setEnabled(true);
    fill.control("videoFilePathAbsAdd").setEnabled(true);

    for (const char* edit : {"VideoLeft", "VideoTop", "VideoWidth", "VideoHeight"})
        fill.storedText(edit);
    fill.fileLabel("VideoFileName", "videoFilePathAbs");

    // Starting by itself is a choice only for a video that shows its control bar: without one the
    // box is grey, and the next video that shows its bar makes it a choice again.
    const bool showsControls = getTag(video, "videoShowControls") == "1";
    auto* controls = controlAs<QCheckBox>("videoShowControls");
    auto* autoStart = controlAs<QCheckBox>("videoAutoStart");
    controls->setChecked(showsControls);
    autoStart->setEnabled(showsControls);
    if (!showsControls)
        autoStart->setCheckState(Qt::PartiallyChecked);
    else
        autoStart->setCheckState(getTag(video, "videoAutoStart") == "1" ? Qt::Checked : Qt::Unchecked);
    fill.checkByOne("VideoLockPosition");
}
