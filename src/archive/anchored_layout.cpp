/*
 * Moves and stretches controls as their host resizes, one axis at a time. The change in host size
 * is added to a control's length when both edges of the axis are anchored, and to its start when
 * only the far edge is; otherwise it is ignored. Add records a control and sets its designed
 * geometry. Apply recomputes every recorded control from the design host size given at
 * construction.
 */
#include "archive/anchored_layout.h"

#include <QWidget>

namespace {

// One axis: the control's start and length for a host grown by `delta`.
std::pair<int, int> AnchoredSpan(int start, int length, bool nearEdge, bool farEdge, int delta)
{
    if (nearEdge && farEdge)
        return {start, qMax(length + delta, 0)};
    if (farEdge)
        return {start + delta, length};
    return {start, length};
}

}  // namespace

QRect AnchoredRect(const QRect& design, int anchors, const QSize& designHost, const QSize& host)
{
    const auto [x, width] = AnchoredSpan(design.x(), design.width(), anchors & AnchorLeft, anchors & AnchorRight,
                                         host.width() - designHost.width());
    const auto [y, height] = AnchoredSpan(design.y(), design.height(), anchors & AnchorTop, anchors & AnchorBottom,
                                          host.height() - designHost.height());
    return QRect(x, y, width, height);
}

void AnchoredLayout::Add(QWidget* control, const QRect& design, int anchors)
{
    m_items.push_back({control, design, anchors});
    control->setGeometry(design);
}

void AnchoredLayout::Apply(const QSize& host) const
{
    for (const Item& item : m_items)
        item.control->setGeometry(AnchoredRect(item.design, item.anchors, m_designHost, host));
}
