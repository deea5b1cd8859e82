#pragma once
// The button image picker (TOKBottomDlg, "OKBottomDlg"): an answer button's own pictures, one row
// per state of the button on one of two pages ("Select" for buttons marked by being selected,
// "TrueFalse" for true/false buttons). Each row's label is named after the button property that
// stores the picture, and its select and clear buttons after the label with one more character,
// names the language files address, misspellings included. A pick or a clear goes at once to the
// active page window as a change of that property.

#include "inspectorcalls.h"

#include <QDialog>

class DialogComponent;
class QStackedWidget;

class TOKBottomDlg final : public QDialog, public ButtonPicturePicker {
    Q_OBJECT
public:
    // pictureDialog: the picture-open dialog the select buttons show (the inspector's).
    TOKBottomDlg(QWidget* owner, DialogComponent& pictureDialog);

    void showPage(const std::string& page) override;
    QDialog& form() override { return *this; }

    // Click handlers of every select and every clear button.
    void selectFile(QObject* sender);
    void clearImage(QObject* sender);

    QStackedWidget* ButtonPages;

private:
    // The property a select or clear button serves: its name less the last character.
    static std::string propertyOf(const QObject* sender);
    void showFileName(const std::string& property, const std::string& path);

    DialogComponent& pictureDialog;
};
