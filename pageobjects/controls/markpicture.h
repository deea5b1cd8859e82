#pragma once
// The tick or cross a marked answer object shows beside itself: a copy of the page's picture, at
// the picture's own size, transparent where the picture is.

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

// Shows picture in mark (created on parent when missing) with its corner at topLeft, in front.
void showMarkPicture(QPointer<QLabel>& mark, QWidget* parent, const QPixmap& picture, QPoint topLeft);
