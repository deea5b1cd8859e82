#pragma once
// The model's tests of pages: sets of page files in folders of their own in the test's
// documents folder, opened into a model of the test's own.

#include "lightdeckfolders.h"
#include "setfiles.h"

#include "mainformmodel.h"
#include "ovfile.h"

#include <filesystem>
#include <string>
#include <vector>

class LightdeckPageSets : public LightdeckFolders {
protected:
    // The model was made before the test's settings store was chosen: it opens that one now.
    void SetUp() override
    {
        LightdeckFolders::SetUp();
        model.registry = platform::Registry();
    }

    std::string inDocuments(const std::string& name) const { return documents.path().toStdString() + "/" + name; }

    // A set in slot of pages with these file texts, named p0.ovq, p1.ovq, ... in a folder of its
    // own (an empty text leaves its page missing); the set becomes current.
    void openSet(int slot, const std::string& folder, const std::vector<std::string>& pages)
    {
        std::filesystem::create_directories(inDocuments(folder));
        testlistfile::List list;
        list.settingsText = "<version>2</version>";
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string path = pagePath(folder, static_cast<int>(i));
            if (!pages[i].empty()) {
                ASSERT_TRUE(saveOvFile(pages[i], path));
            }
            list.references.push_back(setfiles::reference(path, "p" + std::to_string(i) + ".ovq"));
        }
        model.takeSet(slot, inDocuments(folder + "/set.ovl"), std::move(list));
    }

    std::string pagePath(const std::string& folder, int i) const
    {
        return inDocuments(folder + "/p" + std::to_string(i) + ".ovq");
    }

    MainFormModel model;
};
