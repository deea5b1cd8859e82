#pragma once
// How the tree shows a node whose label holds a folder (a set that shares its name with another
// open set carries its folder after the name: "Birds  (/home/ann/Year 7/Birds)") where the tree is
// too narrow for the label: what tells two such sets apart is the end of their folders, so the
// folder is cut at its start ("Birds  (…ar 7/Birds)") and the rest of the label kept whole.

#include "tdatreeview.h"

#include <QStyledItemDelegate>

class SetLabelDelegate final : public QStyledItemDelegate {
public:
    // The node's data under this role is the folder its label holds.
    static constexpr int folderRole = TDATreeView::ownerRole;

    using QStyledItemDelegate::QStyledItemDelegate;

    // The text drawn for the node at index in the place option gives it.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    // The label in width pixels of metrics: whole where it fits, else with the folder it holds cut
    // at its start as far as it must be, else cut at its end as any label is.
    static QString fitted(const QString& label, const QString& folder, const QFontMetrics& metrics, int width);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
