/*
 * Builds a ranking window: a coloured band behind a canvas of 55 cells, with the title,
 * description and buttons placed over them. Event_Open sets the theme's text and band colours and
 * takes the ranking from SettaColori into dicPos, a position per number, and dicNumeri, a value
 * text per number, both keyed by the number's decimal text. picNumeri_Paint draws only from these
 * two maps; before Event_Open they are empty and every cell gets the fill for no rank.
 */
#include "stats/w_stats_cronomia.h"

#include "ui/control_style.h"
#include "ui/m_color.h"
#include "ui/pixel_shapes.h"
#include "ui/rectangle_shape.h"

#include <QLabel>
#include <QPainter>

namespace {

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, colour);
    label->setPalette(colors);
}

}  // namespace

wStatsCronomia::wStatsCronomia(const QString& title, const QString& tableTitle, const QString& description,
                               const QString& helpPath, QWidget* parent)
    : StatsWindow(title, kSize, helpPath, parent)
{
    // Created first, so the canvas and labels created after it lie on top; the band spans y 140 to
    // 370, around the canvas at 155 to 355.
    rctFascia = new RectangleShape(this, mColor::WindowMidBarBack(), 1, mColor::WindowBorder());
    rctFascia->setObjectName(QStringLiteral("rctFascia"));
    rctFascia->setGeometry(0, 140, 600, 230);
    picNumeri = AddCanvas(QStringLiteral("picNumeri"), {80, 155, 440, 200}, [this](QPainter& g) { picNumeri_Paint(g); });
    // tableTitle is handed over as the label's own text, so the title shown may differ from the
    // window's title.
    PlaceFrame({20, 20, 350, 40}, {20, 70, 560, 70}, description, {490, 10, 100, 32}, {20, 388, 200, 32}, tableTitle);
}

void wStatsCronomia::Event_Open()
{
    setTextColour(lblTitle, mColor::WindowBackText());
    setTextColour(lblDescr, mColor::WindowBackText());
    rctFascia->SetColors(mColor::WindowMidBarBack(), mColor::WindowBorder());
    const ColourTable::Classifica classifica = SettaColori();
    dicPos = classifica.dicPos;
    dicNumeri = classifica.dicNumeri;
}

QFont wStatsCronomia::FontValore(const QString& value) const
{
    QFont font = picNumeri->font();
    // The pixel size comes from TextSizeValore, and the font is then handed to FittingWidthFont
    // with ColourTable::kValueRoom as the room for the value's width.
    font.setPixelSize(static_cast<int>(TextSizeValore()));
    return ControlStyle::FittingWidthFont(font, value, ColourTable::kValueRoom);
}

// Every cell from the rankings alone: its fill and outline, the number, the value under it.
void wStatsCronomia::picNumeri_Paint(QPainter& g)
{
    QFont numberFont = picNumeri->font();
    numberFont.setPixelSize(20);
    for (qint64 n = 1; n <= 55; ++n) {
        const QString key = QString::number(n);
        const QRect cell = ColourTable::Cell(n);
        // A number absent from dicPos gets no rank, and CellFill chooses that cell's fill from the
        // empty optional.
        const auto rank = dicPos.contains(key) ? std::optional<qint64>(dicPos.value(key)) : std::nullopt;
        const ColourTable::Fill fill = ColourTable::CellFill(rank);
        PixelShapes::FillRect(g, cell.x(), cell.y(), cell.width(), cell.height(), QColor(fill.red, fill.green, fill.blue));
        PixelShapes::OutlineRect(g, cell.x(), cell.y(), cell.width(), cell.height(), ColorBorder);

        g.setPen(ColorTextNum);
        g.setFont(numberFont);
        const QSizeF extent = ControlStyle::TextExtent(numberFont, key, cell.width());
        g.drawText(ColourTable::NumberBaseline(cell, extent.width(), extent.height()), key);

        // A missing key yields an empty text; trimming drops surrounding spaces, so the width
        // given to ValueBaseline is that of the visible text.
        const QString value = dicNumeri.value(key).trimmed();
        const QFont valueFont = FontValore(value);
        g.setFont(valueFont);
        g.drawText(ColourTable::ValueBaseline(cell, ControlStyle::TextExtent(valueFont, value, 10000).width()), value);
    }
}
