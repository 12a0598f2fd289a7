/*
 * Lays out and paints the panel that sums up a check against a draw. Righe fixes five lines, at
 * set baselines, with an optional right-hand text. ImpaginaRiepilogo tries pixel sizes from 20
 * down to 9 until InizioDestra finds a start for the right-hand texts where every line fits, then
 * cuts each text to its space with an ellipsis. PaintRiepilogoVerifica fills the panel and draws
 * the texts. It must set the font that the layout changed, so that the drawn widths match the
 * measured ones.
 */
#include "saved/check_summary.h"

#include "ui/m_color.h"
#include "ui/pixel_shapes.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kMargine = 10;
constexpr int kDestra = 350;
constexpr int kDistanza = 10;
constexpr int kPixelDisegnati = 20;
constexpr int kPixelMinimi = 9;

// A line of the panel: its baseline, its left text and the text on its right, if any.
struct Riga {
    int y;
    QString sinistra;
    QString destra;
};

std::vector<Riga> Righe(const RiepilogoVerifica& r)
{
    const QString separator = QStringLiteral(" - ");
    return {
        {28, QStringLiteral("Concorso del ") + r.concorso + QStringLiteral(" anno ") + r.anno, {}},
        {70, QStringLiteral("Numeri estratti: ") + r.numeri.join(separator),
         QStringLiteral("Numeri vincenti: ") + QString::number(r.numeriVincenti)},
        {105, QStringLiteral("Extra estratti: ") + r.extra.join(separator),
         QStringLiteral("Extra vincenti: ") + QString::number(r.extraVincenti)},
        {140, QStringLiteral("Vincite normali: € ") + ImportoVincite(r.vincite.normali),
         QStringLiteral("Vincite extra: € ") + ImportoVincite(r.vincite.extra)},
        {175, QStringLiteral("Totale vincite: € ") + ImportoVincite(r.vincite.totale), {}},
    };
}

// The width a text takes, whole pixels rounded up.
int Larghezza(const QFontMetricsF& fm, const QString& testo) { return static_cast<int>(std::ceil(fm.horizontalAdvance(testo))); }

// Where the right half starts at a size, or none when some line does not fit the width.
std::optional<int> InizioDestra(const QFontMetricsF& fm, int larghezza, const std::vector<Riga>& righe)
{
    int sinistra = 0;
    int destra = 0;
    int sola = 0;
    for (const Riga& riga : righe) {
        const int w = Larghezza(fm, riga.sinistra);
        if (riga.destra.isEmpty()) {
            // Lines without a right text use the whole width, so only their own widest text is
            // checked.
            sola = std::max(sola, w);
        } else {
            sinistra = std::max(sinistra, w);
            destra = std::max(destra, Larghezza(fm, riga.destra));
        }
    }
    const int fine = larghezza - kMargine;
    // The right half starts no earlier than the widest left text plus the gap, at most at 350, and
    // earlier when the widest right text would overrun. Width 500 gives an end of 490. With left
    // 200 and right 150, x = max(220, min(350, 340)) = 340 and 340 + 150 fits. With left 300 and
    // right 200, x = 320, and 520 > 490 means no fit.
    const int x = std::max(kMargine + sinistra + kDistanza, std::min(kDestra, fine - destra));
    if (x + destra > fine || kMargine + sola > fine)
        return std::nullopt;
    return x;
}

}  // namespace

std::vector<TestoRiepilogo> ImpaginaRiepilogo(QFont& font, const QSize& size, const RiepilogoVerifica& riepilogo)
{
    const std::vector<Riga> righe = Righe(riepilogo);
    const int fine = size.width() - kMargine;
    std::optional<int> destra;
    // Stops at the first size that fits; when none does, the font is left at 9 pixels.
    for (int pixel = kPixelDisegnati; pixel >= kPixelMinimi && !destra; --pixel) {
        font.setPixelSize(pixel);
        destra = InizioDestra(QFontMetricsF(font), size.width(), righe);
    }
    // Only texts far longer than any real one fit nowhere: the panel is then halved.
    const int x = destra.value_or(std::min(kDestra, size.width() / 2));
    const QFontMetricsF fm(font);
    std::vector<TestoRiepilogo> testi;
    auto aggiungi = [&](int inizio, int y, int spazio, const QString& testo) {
        // A negative space counts as 0, so the text is cut to nothing.
        spazio = std::max(spazio, 0);
        testi.push_back({inizio, y, spazio, fm.elidedText(testo, Qt::ElideRight, spazio)});
    };
    for (const Riga& riga : righe) {
        if (riga.destra.isEmpty()) {
            // A line without a right text gets the full width.
            aggiungi(kMargine, riga.y, fine - kMargine, riga.sinistra);
        } else {
            aggiungi(kMargine, riga.y, x - kDistanza - kMargine, riga.sinistra);
            aggiungi(x, riga.y, fine - x, riga.destra);
        }
    }
    return testi;
}

void PaintRiepilogoVerifica(QPainter& g, const QSize& size, const RiepilogoVerifica& riepilogo)
{
    const int w = size.width();
    const int h = size.height();
    PixelShapes::FillRect(g, 0, 0, w, h, mColor::WindowTopBarBack());
    PixelShapes::OutlineRect(g, 0, 0, w, h, mColor::WindowBorder());
    // The rule at y 40 runs under the title line, whose baseline is at 28.
    PixelShapes::Line(g, 0, 40, w - 1, 40, mColor::WindowBorder());

    // Bold and italic are cleared before measuring, and the layout sets the pixel size; setFont
    // must come after, or the drawn text would not match the measured widths.
    QFont font = g.font();
    font.setBold(false);
    font.setItalic(false);
    const std::vector<TestoRiepilogo> testi = ImpaginaRiepilogo(font, size, riepilogo);
    g.setFont(font);
    g.setPen(mColor::WindowTopBarText());
    for (const TestoRiepilogo& testo : testi)
        g.drawText(QPointF(testo.x, testo.y), testo.testo);
}
