#pragma once
// The page options window (TovPageOptions, form ovPageOptions): how many page thumbnails go
// across and down a printed sheet (thumbNailsPerPage, 1 to 20). Each choice is stored at once, in
// the settings store and in the main window's field; OK and Cancel only close it (1 and 2), so the
// printing can stop on Cancel.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TovPageOptions final : public QDialog {
    Q_OBJECT
public:
    static constexpr int choices = 20;

    // thumbNailsPerPage: the main window's field; it must outlive the window.
    TovPageOptions(QWidget* owner, int& thumbNailsPerPage);

    QLabel* ThumbNailsLabel;
    QComboBox* ThumbNails; // item n: n + 1 thumbnails
    QPushButton* poDlgCancel;
    QPushButton* poDlgOK;

    // Set once the first showing has chosen the field's item.
    bool initialised = false;

    // The first showing: the field's item chosen, then choices are listened to, so this
    // selection writes nothing.
    void Initialize();
    // Stores the chosen number as "thumbNailsPerPage" of the editor's key, and in the field even
    // when the key cannot be opened.
    void PrefChange();
    void FormActivate();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int& thumbNailsPerPage;
};
