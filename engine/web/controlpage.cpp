#include "controlpage.h"

#include "controlbar.h"
#include "emptyvalue.h"
#include "ovexport.h"
#include "pageelements.h"
#include "tagtext.h"
#include "textoperations.h"
#include "webescape.h"

namespace {

// The free part of the bar between the left and the right group of elements.
struct BarEdges {
    int left;  // the next free position at the left
    int right; // the right end of the free part
};

// The font of the timer display and the unfinished-questions menu, from the test style's menu
// settings; the last declaration (the background) is left open for the caller to end. A style
// without menu colours gives black on white, never black on black.
std::string menuFontStyle(std::string_view style)
{
    const std::string css = "font-size: " + std::to_string(getTagInt(style, "MenuFontSize", 10)) + "pt; "
        + "font-family: " + fontFamilyCss(getTag(style, "MenuFontName")) + "; "
        + "color: " + ovExport::htmlColour(getTag(style, "MenuFontColour"), "clBlack") + "; "
        + fontStyleCss(getTagInt(style, "MenuFontStyle", 0));
    return css + "background-color: " + ovExport::htmlColour(getTag(style, "MenuBackColour"), "clWhite");
}

std::string menuDiv(int left, const std::string& height)
{
    return "\t<div style=\"position: absolute; top: 2px; left: " + std::to_string(left) + "px; width: "
        + std::to_string(menuWidth) + "px; height: " + height + "px; z-index: 2;\">\r\n";
}

std::string timerDisplay(int left, const std::string& height, const std::string& font)
{
    return menuDiv(left, height) + "\t\t<table style=\"border: 0px; padding: 0px;\"><tr><td id=\"ovCountDown\" width=\""
        + std::to_string(menuWidth) + "\" height=\"" + height + "\" style=\"" + font
        + "; text-align: center; vertical-align: middle;\">\r\n\t</td></tr></table>\r\n</div>\r\n";
}

std::string unfinishedMenu(int left, const std::string& height, const std::string& font)
{
    return menuDiv(left, height) + "\t\t<select id=\"unfinished\" size=\"1\" style=\"width: "
        + std::to_string(menuWidth) + "px; height: " + height + "px; " + font
        + "; \" onChange=\"var p = parseInt(this.options[this.selectedIndex].value); if (isNaN(p)) "
          "this.selectedIndex = 0; else qMove(p - 1);\">\r\n\t</select>\r\n</div>\r\n";
}

std::string sliderThumb(int left, int width, const std::string& height, bool draggable)
{
    const std::string w = std::to_string(width);
    return "<div id=\"Sliderdiv\" style=\"position: absolute; top: 2px; left: " + std::to_string(left) + "px; width: " + w
        + "px; height: " + height + "px; z-index: 4; visibility: visible;\">" + std::string(eol)
        + "<img src=\"buttons/slider.gif\" "
        + (draggable ? "onmousedown=\"document.onmousemove=sliderMMove; document.onmouseup=sliderfinish; return false;\" "
                     : "")
        + "width=\"" + w + "\" height=\"" + height + "\" border=\"0\" >" + std::string(eol) + "</div>" + std::string(eol);
}

std::string slideLine(BarEdges& edges, const std::string& height, bool active)
{
    --edges.left;
    ++edges.right;
    const std::string w = std::to_string(edges.right - edges.left);
    return "<div style=\"position: absolute; top: 2px; left: " + std::to_string(edges.left) + "px; width: " + w
        + "px; height: " + height + "px; z-index: 1; visibility: visible;\">" + std::string(eol)
        + "<img src=\"buttons/slideline.gif\" width=\"" + w + "\" height=\"" + height + "\" "
        + (active ? "onmousedown=\"cny39a();\"" : "") + " border=\"0\" >" + std::string(eol) + "</div>" + std::string(eol);
}

// A button of the bar; its down action runs when it is pressed, its up action when released.
struct BarButton {
    const char* name;
    int width;
    const char* downAction;
    const char* upAction;
    bool simpleEvents;
    bool withFourthImage;
};

class BarWriter {
public:
    BarWriter(std::string& output, int pageWidth, int barHeight)
        : output(output), edges{2, pageWidth - 2}, barHeight(barHeight), height(std::to_string(barHeight))
    {
    }

    void leftButton(const BarButton& button)
    {
        write(button, edges.left);
        edges.left += button.width + 1;
    }
    void rightButton(const BarButton& button) { write(button, takeRight(button.width)); }
    // The left end of a right-side element of that width, taken off the free part.
    int takeRight(int width)
    {
        edges.right -= width;
        const int left = edges.right;
        --edges.right;
        return left;
    }

    std::string& output;
    BarEdges edges;
    const int barHeight;
    const std::string height;

private:
    void write(const BarButton& button, int left)
    {
        rolloverButton(output, button.name, std::to_string(left), std::to_string(button.width), button.simpleEvents,
                       button.upAction, button.downAction, button.withFourthImage, eol, barHeight);
    }
};

} // namespace

std::string controlBarMarkup(const ExportRun& run, const ControlBar& bar)
{
    const std::string_view jobText = run.job.jobText;
    const auto on = [jobText](std::string_view name, int fallback) { return getTagInt(jobText, name, fallback) != 0; };
    const auto isOne = [jobText](std::string_view name) { return getTagInt(jobText, name, 0) == 1; };
    const ControlImageWidths& w = bar.widths;
    const std::string font = menuFontStyle(run.exporter.testStyleText);

    std::string output;
    BarWriter writer(output, run.exporter.pageWidth, run.exporter.controlBarHeight);
    if (on("helpButton", 1))
        writer.leftButton({"help", w.help,
                           " window.open('buttons/Help.htm', 'help', "
                           "'width=500,height=340,menubar=no,scrollbars=no,status=no,resizable=no');",
                           "", false, false});
    if (on("subTbutton", 0))
        writer.leftButton({"subtitle", w.subtitle,
                           "if (subStatus == 'hidden') subStatus = 'visible'; else subStatus = 'hidden'; subSwitch();", "",
                           true, false});
    if (on("backButton", 1))
        writer.leftButton({"back", w.back, "qMove(questionPos - 1);", "", false, false});
    if (on("finishButton", 1))
        writer.rightButton({"finish", w.finish, "cnz6ka();", "", false, true});
    if (on("timerDisplay", 0))
        output += timerDisplay(writer.takeRight(menuWidth), writer.height, font);
    if (on("resetSButton", 0))
        writer.rightButton({"reset", w.reset, "cn5f73();", "", false, true});
    if (!run.isSurvey() && getTagInt(jobText, "isExam", 0) == 0) {
        if (isOne("allowMarking"))
            writer.rightButton({"mark", w.mark, "cn92h();", "", false, true});
        if (isOne("allowCheating"))
            writer.rightButton({"cheat", w.cheat, "cnk26();", "ovra();", false, true});
        else if (isOne("ShowAnswer"))
            writer.rightButton({"showanswer", w.showAnswer, "cnk26();", "ovra();", false, true});
    }
    if (on("unfinishedMenu", 0))
        output += unfinishedMenu(writer.takeRight(menuWidth), writer.height, font);
    if (getTagInt(jobText, "forwardButton", 1) == 1)
        writer.rightButton({"forward", w.forward, "qMove(questionPos + 1);", "", false, false});
    const int sliderStatus = getTagInt(jobText, "sliderStatus", 3);
    if (sliderStatus >= 2)
        output += sliderThumb(writer.edges.left, w.slider, writer.height, sliderStatus >= 3);
    if (sliderStatus >= 1)
        output += slideLine(writer.edges, writer.height, sliderStatus >= 3);
    return output;
}

std::string controlPage(const ExportRun& run, const ControlScript& script, std::string_view testName)
{
    const ovExport& exporter = run.exporter;
    std::string page = "<html>" + std::string(eol) + "<head>" + std::string(eol)
        + "<meta http-equiv=\"content-type\" content=\"text/html;charset=" + exporter.htmlCharset + "\">";
    if (run.job.templates)
        page += run.job.templates->generatorTag();
    page += "<!-- " + exporter.versionTexts.legalCopyright + " -->" + std::string(eol);
    page += "<script type=\"text/javascript\">" + std::string(eol) + "document.oncontextmenu=new Function(\"return false\");"
        + std::string(eol);
    page += script.script;
    page += "</script>" + std::string(eol) + "</head>" + std::string(eol);
    page += "<body marginwidth=\"0\" marginheight=\"0\" topmargin=\"0\" leftmargin=\"0\" bgcolor=\"#"
        + ovExport::htmlColour(getTag(run.job.jobText, "ControlColour"), "clWhite") + "\" onload=\"startContent();\">"
        + std::string(eol);
    page += "<form name=\"CommsObject\" method=\"post\"> <input name=\"ufile\" type=\"hidden\" value=\"\"> <input "
            "name=\"useranswers\" type=\"hidden\" value=\"\"> <input name=\"userdetails\" type=\"hidden\" value=\"\"> "
            "<input name=\"udetailssummary\" type=\"hidden\" value=\"\"> <input name=\"uanswersummary\" type=\"hidden\" "
            "value=\"\"> <input name=\"tname\" type=\"hidden\" value=\""
        + webescape::htmlAttribute(testName) + "\"> </form>" + std::string(eol);
    page += controlBarMarkup(run, script.bar);
    page += "</body>" + std::string(eol) + "</html>";
    return replaceAll(page, emptyValue, "");
}
