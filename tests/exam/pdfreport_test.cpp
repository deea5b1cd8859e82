// The end of a test that asks for a PDF report, in the exam window: the candidate's choice in the
// save dialog (answered here through its hook) decides where the report goes, or that none is
// written.
#include "dialogcomponent.h"
#include "examfixture.h"
#include "filebytes.h"
#include "ovpdf.h"
#include "pdfreport.h"

#include <filesystem>

namespace {

class ResultsReport : public examtest::ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        registerBankType();
        form = start();
        TestSessionProbe::state(form->session).resultsLines = {"<line>Rivers of Europe</line><ovBold><size>12</size>", "<line>Score\t80%</line>"};
    }

    void TearDown() override
    {
        DialogComponent::setExecuteHook({});
        ExamFixture::TearDown();
    }

    // Answers the dialog with fileName, or with Cancel when it is empty.
    void answerDialog(const std::string& fileName)
    {
        DialogComponent::setExecuteHook([fileName](DialogComponent& dialog) {
            dialog.fileName = QString::fromStdString(fileName);
            return !fileName.empty();
        });
    }

    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(documents.path("")))
            names.push_back(entry.path().filename().string());
        return names;
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(ResultsReport, AnyNameGetsAPlainPdf)
{
    const std::string path = documents.path("report.ovr");
    answerDialog(path);
    offerResultsReport(*form);
    const std::optional<std::string> bytes = filebytes::read(path);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->starts_with("%PDF-1.4\r\n")) << "not wrapped in the results file's envelope";
    EXPECT_NE(bytes->find(ovPDF::HexTextOp("Rivers of Europe")), std::string::npos);
    EXPECT_TRUE(bytes->ends_with("%%EOF\r\n"));
    EXPECT_EQ(form->PDFDialog->defaultExt, "pdf");
    EXPECT_TRUE(modalMessages.empty());
}

TEST_F(ResultsReport, CancelWritesNothing)
{
    answerDialog("");
    offerResultsReport(*form);
    EXPECT_TRUE(folderEntries().empty());
    EXPECT_TRUE(modalMessages.empty());
}

TEST_F(ResultsReport, AFileThatCannotBeWrittenIsSaidAndLeavesNothing)
{
    const std::string blocked = documents.write("plain file", "not a folder");
    const std::string path = blocked + "/report.pdf";
    answerDialog(path);
    offerResultsReport(*form);
    ASSERT_EQ(modalMessages.size(), 1u);
    EXPECT_TRUE(modalMessages[0].starts_with(form->state.text(178))) << modalMessages[0];
    EXPECT_NE(modalMessages[0].find(path), std::string::npos) << modalMessages[0];
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"plain file"}) << "no report and no temporary file";
}

} // namespace
