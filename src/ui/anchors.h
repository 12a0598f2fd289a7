#pragma once

#include <QSize>
#include <Qt>

class QWidget;

// Anchors of a control: the edges of its parent to which it keeps its designed distance.
// Anchored left and right (or top and bottom) it stretches with the parent; anchored right
// (or bottom) only, it moves with that edge; otherwise it stays where it was placed.
namespace Anchors {

// The control must be placed at its designed geometry inside a parent of the designed size
// parentDesignSize; from then on every resize of the parent places it again (Qt delivers the
// resize of a hidden parent when it is shown).
void Set(QWidget* control, Qt::Edges edges, const QSize& parentDesignSize);

}  // namespace Anchors
