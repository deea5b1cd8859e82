// The master style: the test style that pages asking for the default style take.
#include "tmainform.h"

#include "suitekeys.h"
#include "tmdichild.h"

void TMainForm::selectMasterStyle(const std::string& name)
{
    styles.masterName = name;
    styles.masterText.clear();
    for (std::size_t i = 0; i < styles.names.size() && !styles.names[i].empty(); ++i) {
        if (styles.names[i] == name) {
            styles.masterText = i < styles.texts.size() ? styles.texts[i] : std::string();
            break;
        }
    }
    // A style without text cannot be the master style.
    if (styles.masterText.empty())
        styles.masterName.clear();
    for (TMDIChild* page : openPageWindows())
        page->fillTestStylesMenu();
    // Without the key the choice holds for this run only.
    if (registry.openKey(suitekeys::common, true)) {
        registry.writeString("MasterStyleName", styles.masterName);
        registry.closeKey();
    }
}
