#include "defaultsettings.h"

#include "newlistsettings.h"

namespace defaultsettings {
namespace {

constexpr newlistsettings::Maker editorLists{"ed3", "1", "1", ""};

} // namespace

std::string newListSettings(std::string_view configurationText, const std::function<std::string(int)>& text)
{
    return newlistsettings::newListSettings(configurationText, editorLists, {text(295), text(296), text(297), text(298)});
}

} // namespace defaultsettings
