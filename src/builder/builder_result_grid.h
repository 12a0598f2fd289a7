#pragma once

#include <QColor>
#include <QList>
#include <QTableView>

#include <array>
#include <functional>

class ModelloSistema;

// What the result grid marks on the numbers of its rows, read from the builder page at
// every repaint: the twins while the twin condition is on, the numbers of each user group
// that is on (a bar in the group box's tick colour), and the fixed numbers that are on.
struct MarcheGriglia {
    bool bGemelli = false;
    std::array<bool, 3> bGrpNum{};
    std::array<QList<qint64>, 3> GrpNums;
    std::array<QColor, 3> ColorCheck;
    bool bUsaFissa1 = false;
    bool bUsaFissa2 = false;
    QString txtFissa1;
    QString txtFissa2;
};

// The builder's result grid grdSistema: the columns of the system shown, seventeen cells a
// row, painted by column group (position, numbers, statistics) in alternating colours, the
// selected row in its own; the marks on the numbers; a divider at the left of the numbers,
// the sum, the even count, the twins, the least gap and the ranges. The empty area below
// the last row keeps the colours and the dividers. Clicking a heading sorts nothing.
class GrigliaSistema : public QTableView {
    Q_OBJECT
public:
    explicit GrigliaSistema(QWidget* parent = nullptr);

    QColor ColorSchedBack{0xEE, 0xEE, 0xEE};
    QColor ColorSchedBackAlt{0xDD, 0xDD, 0xDD};
    QColor ColorSchedBackSel{0x80, 0x80, 0x80};
    QColor ColorRowBack{0xFF, 0xFF, 0xFF};
    QColor ColorRowBackAlt{0xFF, 0xFB, 0xEC};
    QColor ColorRowBackSel{0x0F, 0x7F, 0xFE};
    QColor ColorRisBack{0xFE, 0xFE, 0xFE};
    QColor ColorRisBackAlt{0xED, 0xED, 0xED};
    QColor ColorRisBackSel{0xCC, 0xCC, 0xCC};
    QColor ColorTextPos{0x80, 0x80, 0x80};
    QColor ColorTextPosSel{0xFD, 0xC3, 0x01};
    QColor ColorCellText{0x22, 0x22, 0x22};
    QColor ColorCellTextSel{0xFF, 0xFF, 0xFF};
    QColor ColorCellDivider{0xC0, 0xC0, 0xC0};

    ModelloSistema* Modello() const { return m_modello; }
    // Where the marks come from; none are drawn until it is set.
    void SetMarche(std::function<MarcheGriglia()> marche) { m_marche = std::move(marche); }

    // The width at which the grid shows "Col." and the five numbers whole, without scrolling
    // across, whatever system it shows: frame and vertical scroll bar included, "Col." as
    // wide as the last column of the integral system of the 55 numbers needs.
    int LarghezzaNumeri() const;

    // The selected row, -1 when none.
    int SelectedRow() const;
    // Paints a cell's background with its marks and divider; (0, 0) is the cell's top-left
    // corner. A row past the last one gets no marks.
    void DipingiSfondo(QPainter& g, const QSize& cella, int row, int column, const MarcheGriglia& marche) const;
    // The colour of a cell's text.
    QColor ColoreTesto(int row, int column) const;
    MarcheGriglia Marche() const { return m_marche ? m_marche() : MarcheGriglia(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The designed widths; "Col." wider when its longest number needs it.
    void applicaLarghezze();
    // The width of "Col." for a column number's text: as designed, or wider for a long number.
    int larghezzaCol(const QString& testo) const;

    ModelloSistema* m_modello;
    std::function<MarcheGriglia()> m_marche;
};
