#pragma once
// Hints by number, resolved when a hint appears (hintresolution.h). Hints appear after 2 seconds
// and stay for 12.

#include "hintresolution.h"

#include <QObject>

#include <functional>
#include <string>

class HintTexts : public QObject {
    Q_OBJECT
public:
    // sources gives what the hints draw on at the moment; the filter is installed on the
    // application.
    explicit HintTexts(std::function<HintSources()> sources, QObject* parent = nullptr);
    ~HintTexts() override;

    // The text shown for a control's hint H (resolveHint).
    QString resolveHint(const QString& hint) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<HintSources()> sources;
};
