// The help page that fits what the author works on in the page window.
#include "tmdichild.h"

#include <string_view>

namespace {

std::string_view topicOf(KindIndex kind)
{
    switch (kind) {
    case KindIndex::field: return "ovLinkFields.html";
    case KindIndex::menu: return "ovLinkMenus.html";
    case KindIndex::text: return "ovLinkTextAreas.html";
    case KindIndex::button: return "ovLinkButtons.html";
    case KindIndex::picture: return "ovLinkPictures.html";
    case KindIndex::shape: return "ovLinkShapes.html";
    case KindIndex::video: return "ovLinkVideos.html";
    case KindIndex::drag: return "ovLinkDrags.html";
    case KindIndex::feedback: return "ovLinkFeedbacks.html";
    }
    // Each kind of the enum has returned above; this serves a value outside it.
    return "ovLinks.html";
}

} // namespace

// The current object decides as soon as it is met, provided it is selected. Until then each
// selected object overwrites the topic, so without a selected current object the last one in
// helpTopicOrder decides. With nothing selected the general page remains.
std::string TMDIChild::helpTopicForSelection()
{
    std::string_view topic = "ovLinks.html";
    for (KindIndex kind : helpTopicOrder) {
        for (const auto& object : table(kind)) {
            if (!object || !object->selected)
                continue;
            if (object.get() == pageSelection.currentObject())
                return std::string(topicOf(kind));
            topic = topicOf(kind);
        }
    }
    return std::string(topic);
}
