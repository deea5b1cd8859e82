// The script form of a page, which a test opened from disk loads in place of the page: node runs
// it as a browser would, and the text that reaches ovPageArrived must be the page's text in the
// code page it was written in, whatever characters it holds.
#include "codepage.h"
#include "filebytes.h"
#include "pagescript.h"
#include "toolrun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FormCase {
    const char* name;
    int codePage;
    std::string html;
};

// Quotes, backslashes and line ends would end or bend the literal; "</script>" would end a
// script element; bytes beyond ASCII mean different characters in each code page.
const FormCase formCases[] = {
    {"markup and script", 1252, "<html>\r<body onLoad=\"parent.control.ovstart();\">it's a \\ test\r\n</script></body>"},
    {"Western European", 1252, "caf\xe9 \x80 \x93quoted\x94"},
    {"Cyrillic", 1251, "\xc6\xe8\xe7\xed\xfc \xb8"},
    {"Greek", 1253, "\xc1\xe8\xdc\xed\xe1"},
    {"Japanese", 932, "\x93\xfa\x96\x7b\x8c\xea"},
    {"control characters", 1252, std::string("tab\there\x01", 10)},
};

class PageScriptForm : public testing::TestWithParam<FormCase> {
protected:
    void TearDown() override { codepage::setCurrent(1252); }
};

TEST_P(PageScriptForm, RunsToThePagesOwnTextInPlainAscii)
{
    const FormCase& row = GetParam();
    codepage::setCurrent(row.codePage);
    const std::string script = pagescript::form("q0.htm", row.html);
    EXPECT_TRUE(std::all_of(script.begin(), script.end(), [](char c) { return c > 0 && c < 0x7f; })) << script;

    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/q0.htm.js";
    ASSERT_TRUE(filebytes::write(file, script).ok);
    const ToolRun run = runTool("node", {"-e", "globalThis.ovPageArrived = (name, html) => process.stdout.write(name + '|' + html);"
                                               "require(process.argv[1]);",
                                         QString::fromStdString(file)});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "q0.htm|" + codepage::toUtf8(row.html)) << script;
}

INSTANTIATE_TEST_SUITE_P(Pages, PageScriptForm, testing::ValuesIn(formCases),
                         [](const testing::TestParamInfo<FormCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
