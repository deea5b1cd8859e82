#include "toolwindows.h"

#include "ovtext.h"
#include "pagekinds.h"
#include "tagtext.h"
#include "tmainform.h"
#include "tmdichild.h"
#include "tsimple.h"

namespace {

constexpr char emptyName[] = "-empty45646-";

// The pasteboard on the editor's main window: the carried text is the main window's, the named
// texts are those of its active page.
class EditorPasteboard final : public PasteboardHost {
public:
    explicit EditorPasteboard(TMainForm& mainForm) : form(mainForm) {}

    void setPendingText(const std::string& text) override { form.setPasteboardText(text); }
    std::string pendingText() const override { return form.pasteboardText(); }

    std::optional<std::vector<std::string>> namedTexts() override
    {
        TMDIChild* page = form.pageWindows().activePage();
        if (!page)
            return std::nullopt;
        std::vector<std::string> names;
        for (const DocumentObject& object : page->document().objects)
            if (isOfKind(object, KindIndex::text) && object.history.exists)
                if (std::string name = getTag(object.props, "textName"); name != emptyName)
                    names.push_back(std::move(name));
        return names;
    }

    void replaceNamedTexts(const std::string& name, const std::string& text) override
    {
        TMDIChild* page = form.pageWindows().activePage();
        if (!page)
            return;
        // Each text's change is a step of its own: every object learns the step the last one made.
        for (const auto& object : page->table(KindIndex::text))
            if (auto* ofKind = dynamic_cast<ovText*>(object.get()); ofKind && getTag(ofKind->props, "textName") == name) {
                page->page().broadcastHistoryNumber();
                ofKind->takeCopiedText(text);
            }
        page->page().broadcastHistoryNumber();
    }

    std::string messageText(int n) const override { return form.messageText(n); }

private:
    TMainForm& form;
};

} // namespace

TSimple* installPasteboardWindow(TMainForm& mainForm)
{
    auto* window = new TSimple(&mainForm, std::make_unique<EditorPasteboard>(mainForm));
    mainForm.forms.Simple = window;
    return window;
}
