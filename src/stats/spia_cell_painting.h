#pragma once

#include "stats/pronostico_cell_painting.h"

// The spy window's draw list: the date and time columns and the five numbers. While the
// sympathetic grid shows the five rows of the selected draw and `simpaticiCaricati`
// holds, the row above the selection (the draw that followed it) has each of its numbers
// that is among those sympathetic numbers outlined once.
class SpiaEstrazioniPainting : public ArchiveCellPainter {
public:
    SpiaEstrazioniPainting(const PronosticoGridColors& colors, const ArchiveGrid& grid, const ArchiveGrid& simpatici,
                           const bool& simpaticiCaricati)
        : m_colors(colors), m_grid(grid), m_simpatici(simpatici), m_simpaticiCaricati(simpaticiCaricati)
    {
    }

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override;
    TextStyle CellTextStyle(int row, int column) const override;

private:
    bool outlined(int row, int column) const;

    const PronosticoGridColors& m_colors;
    const ArchiveGrid& m_grid;
    const ArchiveGrid& m_simpatici;
    const bool& m_simpaticiCaricati;
};

// The spy window's sympathetic grid: "Tipo", the spy number, its five sympathetic numbers
// and their total drawn as stars, one more every ten from 90 (its text never shows).
class SpiaSimpaticiPainting : public ArchiveCellPainter {
public:
    SpiaSimpaticiPainting(const PronosticoGridColors& colors, const ArchiveGrid& grid) : m_colors(colors), m_grid(grid) {}

    void PaintBackground(QPainter& g, const QSize& size, int row, int column) const override;
    TextStyle CellTextStyle(int row, int column) const override;

private:
    const PronosticoGridColors& m_colors;
    const ArchiveGrid& m_grid;
};
