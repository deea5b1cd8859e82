// The main window's construction as far as it reads files and settings.
#include "mainformmodel.h"

#include "newsetsettings.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "registrykeys.h"
#include "suiteprograms.h"
#include "teststyles.h"

// The order matters: the keys are ensured before the registry is read, the configuration is loaded
// before the new set's settings are taken from it, and the styles and master style name are known
// before the text is looked up.
void MainFormModel::loadDefaults()
{
    registrykeys::ensureKeys(registry, {{registrykeys::suite, "Orvandel Suite"},
                                        {registrykeys::common, "Orvandel Common Settings"},
                                        {suiteprograms::lightdeck.key, "Orvandel Lightdeck"}});

    const std::string programFolder = platform::programFolder();
    configText = ovOpen(paths::join(programFolder, "Settings/Config.ovc"));
    messageText[newSetSettingsSlot] = newSetSettings(configText);
    currentSet = -1;
    currentQuestion = -1;

    stylesFolder = paths::withTrailingSeparator(paths::join(programFolder, "Styles"));
    teststyles::Listing styles = teststyles::list(stylesFolder);
    styleNames = std::move(styles.names);
    styleTexts = std::move(styles.texts);

    // If the key does not open, masterStyleName keeps the default given in the class, and closeKey
    // is called only after a successful open.
    if (registry.openKey(registrykeys::common, true)) {
        masterStyleName = masterstyle::readName(registry);
        registry.closeKey();
    }
    pagePasswords = pagepasswords::Remembered::read(registry);
    // Looks the name up in the lists filled above.
    masterStyleText = teststyles::textOf(styleNames, styleTexts, masterStyleName);
}
