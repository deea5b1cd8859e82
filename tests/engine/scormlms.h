#pragma once
// A learning management system around a SCORM package, as the browser tests run one: the
// standard SCORM 1.2 run-time scorm-again (its own checks on) on a page of ours that holds the
// package in its frame "sco" and records every call the package makes.

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>
#include <string>

namespace scormlms {

// The run-time's browser build, which scripts/install-deps.sh puts into the tools folder.
inline std::string runtimePath()
{
    const char* tools = std::getenv("ORVANDEL_TOOLS");
    return std::string(tools && *tools ? tools : "/opt/orvandel-tools") + "/scorm-again-3.4.3/dist/scorm12.js";
}

// The system's page (scorm12.js beside it), showing the package's start page (a path relative
// to the page) in the frame "sco". With a run-time, the page's object API passes every call to
// scorm-again and records it in `calls` with its result and the run-time's error code;
// `lastSet(element)` is the value last set (the run-time does not read back cmi.core.exit); `kept()`
// gives what the run-time keeps of the attempt (its cmi data as the run-time loads it, with the
// entry "resume" after a suspended exit), and `launch(data)` starts the package again on a fresh
// run-time loaded with such data, as a system does when the learner comes back.
inline std::string page(bool withRuntime, const std::string& studentName, const std::string& package)
{
    const std::string name = QJsonDocument(QJsonArray{QString::fromStdString(studentName)}).toJson(QJsonDocument::Compact).toStdString();
    std::string text = "<!DOCTYPE html><html><head><meta charset=\"utf-8\">";
    if (withRuntime)
        text += "<script src=\"scorm12.js\"></script><script>\n"
                "var calls = [], runtime = null;\n"
                "function lastSet(element) {\n"
                "  var set = calls.filter(function (c) { return c.call === 'LMSSetValue' && c.args[0] === element; });\n"
                "  return set.length ? set[set.length - 1].args[1] : '';\n"
                "}\n"
                "function kept() {\n"
                "  var core = runtime.cmi.core;\n"
                "  return { core: { entry: lastSet('cmi.core.exit') === 'suspend' ? 'resume' : '', lesson_location:\n"
                "    core.lesson_location, lesson_status: core.lesson_status }, suspend_data: runtime.cmi.suspend_data };\n"
                "}\n"
                "function launch(data) {\n"
                "  runtime = new Scorm12API({ autocommit: false, logLevel: 5 });\n"
                "  runtime.cmi.core.student_name = " + name + "[0];\n"
                "  runtime.cmi.core.student_id = 'S-17';\n"
                "  if (data)\n"
                "    runtime.loadFromJSON(data);\n"
                "  window.API = {};\n"
                "  ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',"
                " 'LMSGetErrorString', 'LMSGetDiagnostic'].forEach(function (call) {\n"
                "    window.API[call] = function () {\n"
                "      var args = Array.from(arguments), result = runtime[call].apply(runtime, args);\n"
                "      calls.push({ call: call, args: args, result: String(result), error: String(runtime.LMSGetLastError()) });\n"
                "      return result;\n"
                "    };\n"
                "  });\n"
                "  var frame = document.querySelector('iframe');\n"
                "  if (frame)\n"
                "    frame.src = '" + package + "';\n"
                "}\n"
                "launch(null);\n"
                "</script>";
    return text + "</head><body style=\"margin:0\"><iframe name=\"sco\" src=\"" + package + "\" "
                  "style=\"border:0;display:block;width:100vw;height:100vh\"></iframe></body></html>";
}

} // namespace scormlms
