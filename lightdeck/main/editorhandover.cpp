// The page being edited handed to the editor: queued as a request the editor takes, let go here
// so that the editor may open it, and the editor woken or started.
#include "tmainform.h"

#include "handovertexts.h"
#include "instancelock.h"
#include "launcher.h"
#include "messagebroadcast.h"
#include "pageeditors.h"
#include "paths.h"
#include "shellrequests.h"
#include "suiteprograms.h"
#include "tagescape.h"
#include "tdatreeview.h"
#include "textoperations.h"

#include <QStackedWidget>

void TMainForm::OpenQuestionInEditor()
{
    if (model.currentSet < 0 || model.currentQuestion < 0)
        return;
    if (model.editorPath.empty()) {
        showMessage(messageText(handovertexts::editorNotFound));
        return;
    }
    saveQuestion();
    const std::string page = model.pageFile;
    if (!paths::isExistingFile(page))
        return;
    // A tag in the path would change the structure of the editor's queue.
    if (holdsTagMarker(page)) {
        showMessage(messageText(handovertexts::pathHoldsTagMarker) + crLf + page);
        return;
    }
    // A queue that cannot be written still wakes or starts the editor, as the queue may hold
    // earlier requests.
    shellrequests::queueRequest(model.registry, suiteprograms::editor.key, {shellrequests::openCall, page});
    TestPages->setCurrentWidget(QuestionDisplayTab);
    leavePage();
    // A press on the tree would load the page again; the next change of the selection gives the
    // presses back.
    TestTree->OnMouseDown = {};
    if (platform::instanceRunning(suiteprograms::editor.instanceLock))
        platform::broadcastMessage(suiteprograms::editor.handOverMessage);
    else
        platform::launcher().startProgram(model.editorPath, {}, "");
}
