#pragma once

#include <QColor>

// The colours of the archive page's grids: four sets of row backgrounds (normal,
// alternate, selected), the divider and the text colours. Plain values; the grids'
// painting reads them at every paint.
struct ArchiveGridColors {
    QColor ColorRowBack = QColor(0xFFFFFF);
    QColor ColorRowBackAlt = QColor(0xFFFBEC);
    QColor ColorCellDivider = QColor(0xC0C0C0);
    QColor ColorRowBackSel = QColor(0x0F7FFE);
    QColor ColorCellText = QColor(0x222222);
    QColor ColorCellTextSel = QColor(0xFFFFFF);
    QColor ColorRisBack = QColor(0xFEFEFE);
    QColor ColorRisBackAlt = QColor(0xEDEDED);
    QColor ColorRisBackSel = QColor(0xCCCCCC);
    QColor ColorSchedBack = QColor(0xEEEEEE);
    QColor ColorSchedBackAlt = QColor(0xDDDDDD);
    QColor ColorSchedBackSel = QColor(0x808080);
    QColor ColorTextPos = QColor(0x808080);
    QColor ColorTextPosSel = QColor(0x999999);
    QColor ColorRowBackExtSel = QColor(0x149AFE);
    QColor ColorRowBackExt = QColor(0xF9F9F9);
    QColor ColorRowBackExtAlt = QColor(0xFEEDEA);
};
