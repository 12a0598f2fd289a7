#pragma once

#include <QColor>
#include <QWidget>
#include <vector>

class QLabel;
class PrizeBox;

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

    // The label set (0..12) and the eight prize amounts.
    QLabel* lbl(int index) const { return m_labels.at(static_cast<size_t>(index)); }
    const std::vector<QLabel*>& Amounts() const { return m_amounts; }
    // The title box and the table box.
    QWidget* rctMontepremi() const;
    QWidget* rctVicite() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* addLabel(const QString& text, const QRect& design, Qt::Edges anchors, int size, bool bold,
                     Qt::Alignment align);
    std::vector<QLabel*> allLabels() const;
    void fitTable();

    QColor mColorBack = QColor(0xFFFBEC);
    QColor mColorBorder = QColor(0x0F7FFE);
    qint64 mBorderWith = 1;
    QColor mColorText = QColor(0x0D6FDF);
    QColor m_background;

    PrizeBox* m_rctMontepremi = nullptr;
    PrizeBox* m_rctVicite = nullptr;
    std::vector<QLabel*> m_labels;
    std::vector<QLabel*> m_amounts;
    // The table's labels as designed, so that a panel shorter than designed can draw its
    // rows closer and smaller.
    struct TableRow {
        QLabel* label;
        int top;
        int height;
        int size;
    };
    std::vector<TableRow> m_tableRows;
};
