/*
 * Hands the configuration text and fixed maker values to the shared newListSettings.
 */
#include "newsetsettings.h"

#include "newlistsettings.h"

std::string newSetSettings(std::string_view configText)
{
    static constexpr newlistsettings::Maker simpleSets{"ld3", "2", "0", " "};
    return newlistsettings::newListSettings(configText, simpleSets, {});
}
