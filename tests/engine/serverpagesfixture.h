#pragma once
// What the tests of a web test with server scripts share: its export with blocks of the test's
// choosing, its output files, and php-cli to check what the pages hold.

#include "testpagesfixture.h"

#include "toolrun.h"

#include <filesystem>
#include <string>
#include <vector>

namespace serverpagestest {

// Runs php-cli on the arguments; its exit code and output.
inline ToolRun php(const QStringList& arguments)
{
    return runTool("php", QStringList{"-n", "-d", "error_reporting=-1", "-d", "display_errors=1"} + arguments);
}

// Whether PHP's password_verify takes password for hash.
inline bool phpVerifies(const std::string& password, const std::string& hash)
{
    return php({"-r", "exit(password_verify($argv[1], $argv[2]) ? 0 : 1);", "--", QString::fromStdString(password),
                QString::fromStdString(hash)})
               .exitCode
        == 0;
}

class ServerPagesFixture : public testpagestest::TestPagesFixture {
protected:
    // A web test with server scripts at folder()/Quiz.htm with the settings, whose blocks named in
    // substitutes (a tag text of blocks) take the template's place.
    void exportServerTest(const std::string& settings, const std::string& substitutes = "",
                          const std::string& title = "Rivers &amp; lakes")
    {
        EXPECT_EQ(exportPages("<CreateChoice>2</CreateChoice>" + settings + "<ovSubstitutes>" + substitutes
                                  + "</ovSubstitutes>",
                              "<windowSize>1</windowSize>", ovExport::webTest, "", title),
                  std::vector<std::string>{});
    }

    std::string out(const std::string& name) const { return exporter.resourceFolder + "/" + name; }
    bool exists(const std::string& name) const { return std::filesystem::exists(out(name)); }
    std::string userListName() const { return exporter.randomUserlistName + ".ovt.php"; }
    std::string groupFileName() const { return exporter.randomUserlistName + ".gpw.php"; }

    // Every file of the output: the calling and admin pages and the resources folder's.
    std::vector<std::string> outputFiles() const
    {
        std::vector<std::string> files{startPage, folder() + "QuizAdmin.htm"};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(exporter.resourceFolder))
            if (entry.is_regular_file())
                files.push_back(entry.path().string());
        return files;
    }
};

} // namespace serverpagestest
