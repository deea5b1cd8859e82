#pragma once
// The fixture of the answer field's tests: the shape fixture's mouse helpers, with fields made
// on the test page, typed into in the preview and marked by the page.

#include "shapetest.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>

class FieldTest : public ShapeTest {
protected:
    // A field loaded from a property text (at least 40 characters) and built on the page.
    ovField* loadField(const std::string& text)
    {
        ovField* field = host->CreateField(text);
        host->refreshPageView();
        return field;
    }

    // A field of the edit type with its accepted answers, its name and its two other marks.
    ovField* fieldWith(int editType, const std::string& answers, const std::string& name = "Capital",
                       const std::string& incorrect = "0", const std::string& notAnswered = "0")
    {
        return loadField("<FieldLeft>20</FieldLeft><FieldTop>40</FieldTop><FieldWidth>140</FieldWidth>"
                         "<FieldHeight>25</FieldHeight><FieldEditType>" + std::to_string(editType) +
                         "</FieldEditType><FieldName>" + name + "</FieldName><FieldMarkIfIncorrect>" + incorrect +
                         "</FieldMarkIfIncorrect><FieldMarkIfNotSelected>" + notAnswered +
                         "</FieldMarkIfNotSelected><fAnswers>" + answers + "</fAnswers><FieldStyle>1</FieldStyle>");
    }

    // The text of the field's preview box.
    static std::string boxText(const ovField* field)
    {
        if (field->answerEdit())
            return field->answerEdit()->text().toStdString();
        if (field->answerMemo())
            return field->answerMemo()->toPlainText().toStdString();
        return "<no box>";
    }

    // Types text into the field's preview box as a candidate would.
    static void type(const ovField* field, const QString& text)
    {
        QWidget* box = field->answerEdit() ? static_cast<QWidget*>(field->answerEdit()) : field->answerMemo();
        box->setFocus();
        QTest::keyClicks(box, text);
    }
};
