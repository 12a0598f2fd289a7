#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Edges of its host whose distance a control keeps when the host is resized.
enum Anchor {
    AnchorLeft = 1,
    AnchorTop = 2,
    AnchorRight = 4,
    AnchorBottom = 8,
};

// Where a control designed at `design` in a host of `designHost` stands in a host of
// `host`: anchored to both edges of an axis it stretches, to the far edge only it moves.
QRect AnchoredRect(const QRect& design, int anchors, const QSize& designHost, const QSize& host);

// Places controls by their designed rectangles and anchors whenever the host resizes.
class AnchoredLayout {
public:
    explicit AnchoredLayout(QSize designHost) : m_designHost(designHost) {}

    void Add(QWidget* control, const QRect& design, int anchors);
    void Apply(const QSize& host) const;
    QSize DesignHost() const { return m_designHost; }

private:
    struct Item {
        QWidget* control;
        QRect design;
        int anchors;
    };
    QSize m_designHost;
    std::vector<Item> m_items;
};
