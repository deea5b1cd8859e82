/*
 * Turns a caller's list of preferences into a column of check boxes, and each click into a
 * registry write followed by a callback. A click hands its box to PrefChange, which finds the
 * preference by the box's object name. The last box, ListOpensWith, goes through OpenChange to
 * listopener instead, with the same registry object.
 */
#include "tovpref.h"

#include "listopener.h"
#include "toolwindowplace.h"

#include <QCheckBox>

#include <algorithm>

namespace {

constexpr int margin = 12, rowHeight = 24, boxWidth = 320, boxHeight = 20;

QCheckBox* makeBox(QWidget* form, const std::string& name, int row)
{
    auto* box = new QCheckBox(form);
    box->setObjectName(QString::fromStdString(name));
    box->setGeometry(margin, margin + row * rowHeight, boxWidth, boxHeight);
    return box;
}

} // namespace

TovPref::TovPref(QWidget* owner, std::string settingsKey, std::vector<Preference> boxes, Effect onChange)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      key(std::move(settingsKey)), preferences(std::move(boxes)), effect(std::move(onChange))
{
    setObjectName(QStringLiteral("ovPref"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    const int rows = static_cast<int>(preferences.size()) + 1;
    // The last row needs no gap below it. Three preferences make 4 rows: 24 + 4 * 24 - 4 = 116
    // high, with the last box ending at 104 and a margin of 12 under it.
    setFixedSize(2 * margin + boxWidth, 2 * margin + rows * rowHeight - (rowHeight - boxHeight));
    for (std::size_t i = 0; i < preferences.size(); ++i) {
        QCheckBox* made = makeBox(this, preferences[i].box, static_cast<int>(i));
        // The signal clicked comes from the user and not from setChecked, so the program can set
        // the boxes at start without a write or an effect.
        connect(made, &QCheckBox::clicked, this, [this, made] { PrefChange(made); });
    }
    ListOpensWith = makeBox(this, "ListOpensWith", rows - 1);
    positionPref();
    ListOpensWith->setChecked(listopener::opensWithLightdeck(registry));
    connect(ListOpensWith, &QCheckBox::clicked, this, [this] { OpenChange(); });
}

QCheckBox* TovPref::box(std::string_view name) const
{
    // The list is searched before the child widgets, so a check box that is not a preference, such
    // as ListOpensWith, is not returned.
    for (const Preference& preference : preferences)
        if (preference.box == name)
            return findChild<QCheckBox*>(QString::fromStdString(preference.box));
    return nullptr;
}

void TovPref::positionPref()
{
    setOwnPlace(*this, QPoint(180, 200));
}

void TovPref::PrefChange(QCheckBox* sender)
{
    const auto found = std::find_if(preferences.begin(), preferences.end(), [sender](const Preference& preference) {
        return sender && sender->objectName().toStdString() == preference.box;
    });
    // The order matters: a sender that matches no preference returns before any key is opened.
    if (found == preferences.end() || !registry.openKey(key, true))
        return;
    const bool checked = sender->isChecked();
    const bool stored = registry.writeInteger(found->value, checked ? 1 : 0);
    registry.closeKey();
    if (stored && effect)
        effect(found->box, checked);
}

void TovPref::OpenChange()
{
    listopener::OpenChange(registry, ListOpensWith->isChecked());
}
