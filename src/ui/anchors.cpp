/*
 * Keeps a control at its designed distance from chosen edges of its parent. Set creates a keeper
 * that is a QObject child of the control, so it is deleted with it. The keeper records the
 * designed geometry and the right and bottom margins, filters the parent's events, and recomputes
 * the control's geometry on each resize of the parent.
 */
#include "ui/anchors.h"

#include <QEvent>
#include <QWidget>

namespace {

class AnchorKeeper final : public QObject {
public:
    AnchorKeeper(QWidget* control, Qt::Edges edges, const QSize& parentDesignSize)
        : QObject(control),
          m_control(control),
          m_edges(edges),
          m_design(control->geometry()),
          m_rightMargin(parentDesignSize.width() - m_design.x() - m_design.width()),
          m_bottomMargin(parentDesignSize.height() - m_design.y() - m_design.height())
    {
        control->parentWidget()->installEventFilter(this);
        // Placing once at creation covers a parent that was already resized before the anchor was
        // set.
        place(control->parentWidget()->size());
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == m_control->parentWidget())
            place(m_control->parentWidget()->size());
        // Returning false lets the resize go on to the parent as usual.
        return false;
    }

private:
    void place(const QSize& parent)
    {
        int x = m_design.x();
        int width = m_design.width();
        if (m_edges.testFlag(Qt::RightEdge)) {
            if (m_edges.testFlag(Qt::LeftEdge))
                width = parent.width() - x - m_rightMargin;
            else
                x = parent.width() - m_rightMargin - width;
        }
        int y = m_design.y();
        int height = m_design.height();
        if (m_edges.testFlag(Qt::BottomEdge)) {
            if (m_edges.testFlag(Qt::TopEdge))
                height = parent.height() - y - m_bottomMargin;
            else
                y = parent.height() - m_bottomMargin - height;
        }
        // qMax stops a stretched control from getting a negative size when the parent shrinks
        // below its offset plus margin.
        m_control->setGeometry(x, y, qMax(0, width), qMax(0, height));
    }

    QWidget* m_control;
    Qt::Edges m_edges;
    QRect m_design;
    int m_rightMargin;
    int m_bottomMargin;
};

}  // namespace

namespace Anchors {

void Set(QWidget* control, Qt::Edges edges, const QSize& parentDesignSize)
{
    new AnchorKeeper(control, edges, parentDesignSize);
}

}  // namespace Anchors
