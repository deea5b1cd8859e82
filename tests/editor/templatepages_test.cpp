// A template File New opens is brought to the present format where it lies, and keeps its own
// content whatever style the author has.
#include "editorfixture.h"

#include "editorpagefile.h"
#include "filebytes.h"
#include "ovfile.h"
#include "ovshape.h"
#include "questionpage.h"
#include "registry.h"
#include "suitekeys.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QMdiSubWindow>

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace {

class TemplatePages : public EditorFixture {
protected:
    // A new page from the template, as File New opens the template it chose.
    static TMDIChild& newPageFrom(TMainForm& form, const std::string& file)
    {
        const int before = form.pageWindows().count();
        form.openPageFile(file, true);
        EXPECT_EQ(form.pageWindows().count(), before + 1) << file;
        return *form.pageWindows().activePage();
    }

    static void close(TMDIChild& page) { page.parentWidget()->close(); }
};

// Authors without a master style and with each of the program's styles open the same templates
// through File New. Each template then holds its own content in the present format, the same for
// every author, without an author's look or this machine's paths; a template of an older format is
// brought to the present one, unless it is read-only. Before, the template was written again as
// the author's page: the first author's style (its colours, its band picture, its button
// pictures) went into every later author's new pages.
TEST_F(TemplatePages, ATemplateOpenedByAuthorsOfEveryStyleKeepsItsOwnContent)
{
    // Settings whose file pairs have empty relative halves, which the present format fills in.
    const std::string older = questionpage::pageText(
        questionpage::newPageSettings,
        questionpage::element("ovShape", ovShape::defaultProps() + "<id>S00000000001</id><ShapeName>Frame</ShapeName>"));
    const std::string olderFile = programPath("Templates/Older.ovq"), lockedFile = programPath("Templates/Locked.ovq");
    for (const std::string& file : {olderFile, lockedFile})
        ASSERT_TRUE(saveOvFile(older, file));
    const std::optional<std::string> lockedBytes = filebytes::read(lockedFile);
    ASSERT_EQ(::chmod(lockedFile.c_str(), 0444), 0);
    const auto noDigest = [](std::string_view) { return std::string(); };
    ASSERT_NE(editorpagefile::inPresentFormat(older, olderFile, noDigest), older) << "an older format";

    // A template with answer buttons, whose pictures the styles have.
    const std::vector<std::string> files = {programPath("Templates/Questions/True or false.ovq"), olderFile, lockedFile};
    std::map<std::string, std::string> present;
    for (const std::string& file : files)
        present[file] = editorpagefile::inPresentFormat(ovOpen(file), file, noDigest).value();
    for (const char* style : {"", "Clear", "Comic"}) {
        SCOPED_TRACE(std::string("master style ") + style);
        platform::Registry registry;
        ASSERT_TRUE(registry.openKey(suitekeys::common, true));
        registry.writeString("MasterStyleName", style);
        TMainForm form;
        form.show();
        for (const std::string& file : files)
            close(newPageFrom(form, file));
        for (const std::string& file : files) {
            if (file == lockedFile)
                continue;
            const std::string text = ovOpen(file);
            EXPECT_EQ(text, present[file]) << file;
            for (const std::string& trace : {programPath(""), std::string("Styles/"), std::string("comicband")})
                EXPECT_EQ(text.find(trace), std::string::npos) << file << " holds " << trace;
        }
    }
    EXPECT_EQ(filebytes::read(lockedFile), lockedBytes) << "a read-only template";
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
}

// The build writes every template as the editor saves it, so File New from each leaves the
// Templates folder byte for byte as it was, even where the program folder can be written. Before,
// the first File New from each template wrote it again (its version element dropped, its elements
// in another order): the build wrote an older format.
TEST_F(TemplatePages, FileNewFromEveryShippedTemplateWritesNoTemplate)
{
    std::map<std::string, std::string> shipped;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(programPath("Templates")))
        if (entry.path().extension() == ".ovq")
            shipped[entry.path().string()] = filebytes::read(entry.path().string()).value_or("");
    ASSERT_GE(shipped.size(), 5u);
    TMainForm form;
    form.show();
    for (const auto& [file, bytes] : shipped)
        close(newPageFrom(form, file));
    for (const auto& [file, bytes] : shipped)
        EXPECT_EQ(filebytes::read(file), bytes) << file;
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front();
}

} // namespace
