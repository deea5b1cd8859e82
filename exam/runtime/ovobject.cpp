#include "ovobject.h"

#include "animationsteps.h"
#include "mediasignature.h"
#include "paths.h"
#include "pixels.h"
#include "runtimewindow.h"
#include "tagtext.h"

namespace runtime {
namespace {

constexpr std::int32_t defaultLayer = 6;
constexpr int lockedAnswerMessage = 83;

} // namespace

ovObject::ovObject(RuntimeWindow& window, QWidget* parent, const char* kindTag, std::string props)
    : window(window)
    , parent(parent)
    , props(std::move(props))
    , kindTag(kindTag)
{
}

ovObject::~ovObject() = default;

std::string ovObject::SaveToText()
{
    return "<" + std::string(kindTag) + ">" + props + "</" + kindTag + ">\r\n";
}

void ovObject::animationStep()
{
    playback.playTick(props, *this);
}

void ovObject::SetContentPosition(bool, std::int32_t, std::int32_t, bool) {}

void ovObject::GetContentPosition(std::int32_t&, std::int32_t&) {}

bool ovObject::hiddenUntilAnimated() const
{
    return getTag(animation::stepText(props, 0), "act") == "20";
}

std::int32_t ovObject::pixelTag(const char* tag, std::int32_t fallback) const
{
    return pixels::clamped(getTagInt(props, tag, fallback));
}

std::string ovObject::playableSound(const char* tag) const
{
    const std::string path = window.resolveMediaName(getTag(props, tag));
    if (path == "0" || !paths::isExistingFile(path) || !checkMediaSignature(path))
        return "0";
    return path;
}

bool ovObject::answersLocked() const
{
    return window.phase() > RunPhase::exam;
}

void ovObject::refuseLockedAnswer()
{
    window.showMessage(lockedAnswerMessage);
}

LayeredObject::LayeredObject(RuntimeWindow& window, QWidget* parent, const char* kindTag, const char* layerTag,
                             std::string props)
    : ovObject(window, parent, kindTag, std::move(props))
    , layer(getTagInt(this->props, layerTag, defaultLayer))
{
}

void LayeredObject::BuildControls(int buildLayer, const std::string& feedbackName, QWidget* newParent)
{
    if (getTag(props, "feedback") != feedbackName)
        return;
    parent = newParent;
    CreateControls(buildLayer);
}

bool LayeredObject::buildsOn(int buildLayer) const
{
    return buildLayer < 0 || buildLayer == layer;
}

} // namespace runtime
