/*
 * Finds the exam program through the registered open command or else in the program folder. The
 * registry overload only fetches the command and hands it on.
 */
#include "examprogram.h"

#include "filetypes.h"
#include "paths.h"

namespace filetypes {

ExamProgram findExamProgram(const std::optional<std::string>& openCommand, std::string_view programFolder)
{
    ExamProgram exam;
    exam.path = openCommand.value_or("");
    if (exam.path.size() > 3) {
        // With the leading quote gone, the next one ends the path: "/p/OVX" "%1" gives /p/OVX.
        if (exam.path.front() == '"')
            exam.path.erase(0, 1);
        const auto quote = exam.path.find('"');
        exam.path = quote == std::string::npos ? std::string() : exam.path.substr(0, quote);
        exam.registered = true;
    }
    if (!paths::isExistingFile(exam.path)) {
        exam.path = paths::join(programFolder, bank.program);
        // registered was set before the file was known to exist, so the fallback has to reset it.
        exam.registered = false;
        if (!paths::isExistingFile(exam.path))
            exam.path.clear();
    }
    return exam;
}

ExamProgram findExamProgram(platform::Registry& registry, std::string_view programFolder)
{
    return findExamProgram(readClassesDefault(registry, openCommandKey(bank)), programFolder);
}

} // namespace filetypes
