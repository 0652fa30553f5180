#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of that frame size goes for a stored position: unchanged when any part of it lies
// on a screen, else whole on the primary screen (the first rectangle).
QPoint reachablePosition(const QPoint& stored, const QSize& frame, const QList<QRect>& screens);
