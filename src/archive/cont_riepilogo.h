#pragma once

#include "archive/anchored_layout.h"

#include <QColor>
#include <QWidget>
#include <vector>

class QLabel;

// The prize-table panel: a title box "Montepremi Quintaroll" and a box with the fixed
// prizes for 2 to 5 hits, of the five numbers and of the extra numbers. Its host
// recolours it through the four properties.
class contRiepilogo : public QWidget {
    Q_OBJECT
public:
    explicit contRiepilogo(QWidget* parent = nullptr);

    QColor ColorBack() const { return mColorBack; }
    void SetColorBack(const QColor& color);
    QColor ColorBorder() const { return mColorBorder; }
    void SetColorBorder(const QColor& color);
    qint64 BorderWith() const { return mBorderWith; }
    void SetBorderWith(qint64 width);
    QColor ColorText() const { return mColorText; }
    void SetColorText(const QColor& color);

    // The label set (0..12) and the prize amounts, for the host and for tests.
    QLabel* lbl(int index) const { return m_labels.at(static_cast<size_t>(index)); }
    const std::vector<QLabel*>& Amounts() const { return m_amounts; }
    QRect rctMontepremi() const;
    QRect rctVicite() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* addLabel(const QString& text, const QRect& design, int anchors, int size, bool bold, Qt::Alignment align);
    void paintBox(QPainter& g, const QRect& box) const;
    std::vector<QLabel*> allLabels() const;

    QColor mColorBack = QColor(0xFFFBEC);
    QColor mColorBorder = QColor(0x0F7FFE);
    qint64 mBorderWith = 1;
    QColor mColorText = QColor(0x0D6FDF);

    // What the two boxes show; designed white with black edges of width 1.
    QColor m_boxFill = QColor(0xFFFFFF);
    QColor m_boxBorder = QColor(0, 0, 0);
    int m_boxBorderWidth = 1;
    QColor m_background;

    AnchoredLayout m_layout;
    std::vector<QLabel*> m_labels;
    std::vector<QLabel*> m_amounts;
};
