#pragma once
// The inspector's panels on the offscreen platform: what each control shows, as one text, for a
// table of property texts, and hostile property texts fed to a show operation.

#include "colourlist.h"
#include "colourtext.h"
#include "inspectorwindowfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <span>
#include <string>

using Show = void (TInspector::*)(const std::string&);

// A property text shown before the one under test, and what one control then shows.
struct Row {
    const char* why;
    const char* before;
    const char* props;
    const char* control;
    const char* shows;
};

// The page settings, then an object's property text, and the sub-styles its list then offers.
struct SubStyleCase {
    const char* why;
    std::string page;
    std::string props;
    QStringList names;
    int selected;
};

// The 50 sizes of a full size file: 640 x 434 first, 800 x 554, 1024 x 722, then 46 wide ones and
// 1900 x 1000 last.
inline std::string fullSizeFile()
{
    std::string sizes = "640\t434\tsmall\n800\t554\tmedium\n1024\t722\tlarge\n";
    for (int i = 0; i < 46; ++i)
        sizes += std::to_string(1100 + i) + "\t700\twide " + std::to_string(i) + "\n";
    return sizes + "1900\t1000\tlast\n";
}

class InspectorPanelsTest : public InspectorWindowTest {
protected:
    void SetUp() override
    {
        InspectorWindowTest::SetUp();
        mainWindow.names = {"Blue", "Comic"};
        useSizeFile(fullSizeFile());
    }

    // Reads the lists again from a program folder whose size file holds sizes.
    void useSizeFile(const std::string& sizes)
    {
        writeFile(program.path().toStdString() + "/Settings/ScreenSizes.txt", sizes);
        platform::setProgramFolder(program.path().toStdString());
        window->fillInspectorLists();
    }

    // What the control shows, as one text: a list its entry ("#2", "#-1" for none), a colour list
    // its colour text, a box or button "down" or "up" (a box in its third state "grey"), an edit,
    // memo or label its text; " (off)" follows for a control disabled on its tab.
    std::string shown(const char* name) const
    {
        QWidget* control = window->control(name);
        if (!control)
            return std::string("no control ") + name;
        std::string state;
        if (auto* colours = qobject_cast<ColourList*>(control))
            state = colourText(colours->colour());
        else if (auto* list = qobject_cast<QComboBox*>(control))
            state = "#" + std::to_string(list->currentIndex());
        else if (auto* box = qobject_cast<QCheckBox*>(control); box && box->checkState() == Qt::PartiallyChecked)
            state = "grey";
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            state = button->isChecked() ? "down" : "up";
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            state = edit->text().toStdString();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
            state = memo->toPlainText().toStdString();
        else if (auto* label = qobject_cast<QLabel*>(control))
            state = label->text().toStdString();
        if (!control->isEnabledTo(sheetOf(control)))
            state += " (off)";
        return state;
    }

    QWidget* sheetOf(QWidget* control) const
    {
        QWidget* sheet = control;
        while (sheet->parentWidget() && window->Pages->indexOf(sheet) < 0)
            sheet = sheet->parentWidget();
        return sheet;
    }

    void expectRows(Show show, std::span<const Row> rows)
    {
        for (const Row& row : rows) {
            (window.get()->*show)(row.before);
            (window.get()->*show)(row.props);
            EXPECT_EQ(shown(row.control), row.shows) << row.why << ": " << row.props;
        }
    }

    // For each case, the page settings and then the object shown: the sub-style list's entries,
    // its selected entry, and a drop-down of as many lines as entries.
    void expectSubStyles(Show show, const char* listName, std::span<const SubStyleCase> cases)
    {
        const auto* list = window->controlAs<QComboBox>(listName);
        for (const SubStyleCase& c : cases) {
            window->showPageSettings(c.page);
            (window.get()->*show)(c.props);
            EXPECT_EQ(entries(listName), c.names) << c.why;
            EXPECT_EQ(list->currentIndex(), c.selected) << c.why;
            EXPECT_EQ(list->maxVisibleItems(), std::max(1, static_cast<int>(c.names.size()))) << c.why;
        }
    }

    // Cuts the text at every few bytes and swaps every value for a hostile one: a panel must
    // show defaults and leave every list at an entry it has (or none), never read past a value
    // or overflow.
    void feedHostileTexts(Show show, const std::string& props)
    {
        static constexpr const char* hostile[] = {"",  "-1", "2147483647", "-2147483648", "99999999999",
                                                  "x", "<",  "</",         "1e3",         " 1"};
        const auto listsInRange = [this](const char* why) {
            for (QComboBox* list : window->findChildren<QComboBox*>())
                EXPECT_TRUE(list->currentIndex() >= -1 && list->currentIndex() < list->count())
                    << why << " " << list->objectName().toStdString();
        };
        for (std::size_t length = 0; length <= props.size(); length += 3)
            (window.get()->*show)(props.substr(0, length));
        listsInRange("truncated");
        for (std::size_t open = props.find('<'); open != std::string::npos; open = props.find('<', open + 1)) {
            const std::size_t valueStart = props.find('>', open) + 1;
            const std::size_t valueEnd = props.find('<', valueStart);
            if (props[open + 1] == '/' || valueEnd == std::string::npos)
                continue;
            for (const char* value : hostile)
                (window.get()->*show)(props.substr(0, valueStart) + value + props.substr(valueEnd));
        }
        listsInRange("mutated");
    }

    QTemporaryDir program;
};
