#pragma once
// What the tests of the simple set editor's tool windows share: the main window shown (its
// language read), sets of pages written in the documents folder and opened, a page shown on the
// panel, and the language texts the test gives.

#include "lightdeckfixture.h"
#include "setfiles.h"

#include "ovfile.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A page with a title and one choice beside its button, as the templates make it.
inline std::string choicePage(const std::string& title, const std::string& choice)
{
    return "<ovQuestion><qSettings><version>2</version><numSelections>1</numSelections></qSettings>"
           "<ovText><id>T0</id><textName>Title</textName><ovString>" + title + "</ovString></ovText>"
           "<ovText><id>T1</id><textName>Choice 1</textName><ovString>" + choice + "</ovString></ovText>"
           "<ovButton><id>B1</id><ButtonName>Button 1</ButtonName></ovButton></ovQuestion>";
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

    // Page q of the current set loaded and shown on the panel.
    void showPage(int q)
    {
        form->loadQuestion(q, false);
        form->showQuestion();
    }

};
