#pragma once
// Hints by number: a control whose hint is a number from 0 to 389 shows that hint text of the
// language when its hint appears; a hint beginning with "auto" shows without those letters;
// any other hint shows as it is. Hints appear after 2 seconds and stay for 12.

#include <QObject>

#include <functional>
#include <string>

class HintTexts : public QObject {
    Q_OBJECT
public:
    // hintText gives hint text n (8-bit); the filter is installed on the application.
    explicit HintTexts(std::function<std::string(int)> hintText, QObject* parent = nullptr);
    ~HintTexts() override;

    // The text shown for a control's hint H (resolveHint).
    QString resolveHint(const QString& hint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<std::string(int)> hintText;
};
