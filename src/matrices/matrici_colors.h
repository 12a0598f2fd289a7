/*
 * Default colours of the matrix page's grids as plain QColor fields: normal, alternate and
 * selected backgrounds for rows, Ris cells and Sched cells, plus cell text and position text, each
 * with a selected form, and the divider.
 */
#pragma once

#include <QColor>

// The colours of the matrix page's grids: plain values, read at every paint.
struct MatriciColors {
    QColor ColorRowBack = QColor(0xFFFFFF);
    QColor ColorRowBackAlt = QColor(0xFFFBEC);
    QColor ColorCellText = QColor(0x222222);
    QColor ColorCellTextSel = QColor(0xFFFFFF);
    QColor ColorRowBackSel = QColor(0x0F7FFE);
    QColor ColorCellDivider = QColor(0xC0C0C0);
    QColor ColorRisBack = QColor(0xFEFEFE);
    QColor ColorRisBackAlt = QColor(0xEDEDED);
    QColor ColorRisBackSel = QColor(0xAAAAAA);
    QColor ColorSchedBack = QColor(0xEEEEEE);
    QColor ColorSchedBackAlt = QColor(0xDDDDDD);
    QColor ColorSchedBackSel = QColor(0x808080);
    QColor ColorTextPos = QColor(0x808080);
    QColor ColorTextPosSel = QColor(0xFDC301);
};
