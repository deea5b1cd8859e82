#pragma once
// What the tests of the simple set editor's tool windows share: the main window shown (its
// language read), sets of pages written in the documents folder and opened, a page shown on the
// panel, and the language texts the test gives.

#include "lightdeckfixture.h"
#include "setfiles.h"

#include "ovfile.h"
#include "pagememo.h"

#include <QApplication>
#include <QScrollArea>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A page with a title and a choice beside each of its buttons, as the templates make it.
inline std::string choicesPage(const std::string& title, const std::vector<std::string>& choices)
{
    std::string texts = "<ovText><id>T0</id><textName>Title</textName><ovString>" + title + "</ovString></ovText>";
    std::string buttons;
    for (std::size_t i = 1; i <= choices.size(); ++i) {
        const std::string n = std::to_string(i);
        texts += "<ovText><id>T" + n + "</id><textName>Choice " + n + "</textName><ovString>" + choices[i - 1] +
                 "</ovString></ovText>";
        buttons += "<ovButton><id>B" + n + "</id><ButtonName>Button " + n + "</ButtonName></ovButton>";
    }
    return "<ovQuestion><qSettings><version>2</version><numSelections>1</numSelections></qSettings>" + texts + buttons +
           "</ovQuestion>";
}

inline std::string choicePage(const std::string& title, const std::string& choice)
{
    return choicesPage(title, {choice});
}

class LightdeckToolWindows : public LightdeckWindowFixture {
protected:
    // The main window made and shown; then the texts replace the language's.
    void startWith(std::initializer_list<std::pair<int, const char*>> texts)
    {
        form = makeMainForm();
        form->show();
        for (const auto& [n, text] : texts)
            form->model.messageText[n] = text;
    }

    // A set named name in a folder of that name with pages of these file texts (p0.ovq, ...),
    // opened in the next slot.
    void openSet(const std::string& name, const std::vector<std::string>& pages)
    {
        std::filesystem::create_directories(inDocuments(name));
        std::string refs;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            ASSERT_TRUE(saveOvFile(pages[i], page(name, static_cast<int>(i))));
            refs += "<ovQuestionRef>" +
                    setfiles::reference(page(name, static_cast<int>(i)), "p" + std::to_string(i) + ".ovq") +
                    "</ovQuestionRef>";
        }
        const std::string path = inDocuments(name + "/" + name + ".ovl");
        setfiles::writeSet(path, "<version>2</version><TestName>" + name + "</TestName><questionFiles>" + refs +
                                     "</questionFiles>");
        form->openList(path);
    }

    std::string page(const std::string& set, int i) const { return inDocuments(set + "/p" + std::to_string(i) + ".ovq"); }

    // A page of a title and choices too many for the panel's height, the last one holding word:
    // the panel shows it only when scrolled down.
    static std::string tallPage(const std::string& word)
    {
        return choicesPage("the cat", {"cat", "cat", "cat", "cat", "cat", "the " + word + " sat"});
    }

    // The main window made too low for the panel to show every memo of a tall page.
    void makePanelLow()
    {
        form->resize(form->width(), 420);
        QApplication::processEvents();
    }

    // Whether the selected lines of the memo lie in the part of the page panel in sight.
    bool selectionInSight(const PageMemo& memo) const
    {
        const QWidget& inSight = *form->TextPanel->viewport();
        return QRect(inSight.mapToGlobal(QPoint(0, 0)), inSight.size()).contains(memo.selectedLinesOnScreen());
    }

    // Page q of the current set loaded and shown on the panel.
    void showPage(int q)
    {
        form->loadQuestion(q, false);
        form->showQuestion();
    }

};
