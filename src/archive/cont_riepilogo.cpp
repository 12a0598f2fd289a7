#include "archive/cont_riepilogo.h"

#include "ui/anchors.h"
#include "ui/control_style.h"
#include "ui/m_color.h"

#include <QLabel>
#include <QPainter>

namespace {

const QSize kDesignSize(270, 400);
// The table box's top edge, and the height its rows need as designed: from that edge to
// the last row's bottom, with the last row kept as far from the bottom edge as the first
// row is from the top.
constexpr int kTableTop = 45;
constexpr int kTableHeight = 352 + 10 - kTableTop;
// The least text size of a row drawn smaller.
constexpr int kLeastTextSize = 8;

void SetTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

// A filled rectangle with an edge inside it; designed white with black edges of width 1.
class PrizeBox : public QWidget {
public:
    PrizeBox(const QRect& design, Qt::Edges anchors, QWidget* parent) : QWidget(parent)
    {
        setGeometry(design);
        Anchors::Set(this, anchors, kDesignSize);
    }

    QColor fill = QColor(0xFFFFFF);
    QColor border = QColor(0, 0, 0);
    int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.fillRect(rect(), fill);
        if (borderWidth <= 0)
            return;
        const qreal half = borderWidth / 2.0;
        QPen pen(border, borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
};

contRiepilogo::contRiepilogo(QWidget* parent) : QWidget(parent)
{
    resize(kDesignSize);
    setFocusPolicy(Qt::NoFocus);
    m_rctMontepremi = new PrizeBox(QRect(0, 0, 270, 40), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge, this);
    m_rctVicite = new PrizeBox(QRect(0, 45, 270, 355), Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge,
                                   this);

    const Qt::Edges leftTop = Qt::LeftEdge | Qt::TopEdge;
    const Qt::Edges topRight = Qt::TopEdge | Qt::RightEdge;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;

    // The label set in the order of its indices, then the amounts.
    struct LabelDesign {
        const char* text;
        QRect design;
        Qt::Edges anchors;
        int size;
        bool bold;
        Qt::Alignment align;
    };
    const LabelDesign labels[] = {
        {"Montepremi Quintaroll", QRect(10, 5, 250, 30), leftTop | Qt::RightEdge, 18, false, centre},
        {"5", QRect(20, 175, 60, 22), leftTop, 16, false, centre},
        {"Vincite", QRect(20, 55, 80, 22), leftTop, 16, true, left},
        {"Importo €", QRect(135, 55, 110, 22), topRight, 16, true, right},
        {"4", QRect(20, 145, 60, 22), leftTop, 16, false, centre},
        {"2", QRect(20, 85, 60, 22), leftTop, 16, false, centre},
        {"3", QRect(20, 115, 60, 22), leftTop, 16, false, centre},
        {"Vincite Extra", QRect(20, 210, 120, 22), leftTop, 16, true, left},
        {"5", QRect(20, 330, 60, 22), leftTop, 16, false, centre},
        {"Importo €", QRect(135, 210, 110, 22), topRight, 16, true, right},
        {"4", QRect(20, 300, 60, 22), leftTop, 16, false, centre},
        {"2", QRect(20, 240, 60, 22), leftTop, 16, false, centre},
        {"3", QRect(20, 270, 60, 22), leftTop, 16, false, centre},
    };
    for (const LabelDesign& l : labels)
        m_labels.push_back(addLabel(QString::fromUtf8(l.text), l.design, l.anchors, l.size, l.bold, l.align));

    // lblInfoVinc2Imp .. lblInfoVinc5Imp, then lblInfoVinc2Imp1 .. lblInfoVinc5Imp1.
    const std::pair<const char*, int> amounts[] = {
        {"2,00 €", 85},     {"50,00 €", 115},    {"1.000,00 €", 145}, {"1.000.000,00 €", 175},
        {"4,00 €", 240},    {"100,00 €", 270},   {"1.000,00 €", 300}, {"100.000,00 €", 330},
    };
    for (const auto& [text, top] : amounts)
        m_amounts.push_back(addLabel(QString::fromUtf8(text), QRect(120, top, 125, 22), topRight, 16, false, right));

    // Opening: the panel's own background, seen in the gap between the boxes.
    m_background = mColor::WindowBackground();
}

QLabel* contRiepilogo::addLabel(const QString& text, const QRect& design, Qt::Edges anchors, int size, bool bold,
                                Qt::Alignment align)
{
    auto* label = new QLabel(text, this);
    // Text sizes are those of the layout, in pixels, so that the amounts fit their labels.
    QFont font = ControlStyle::Font(QStringLiteral("Open Sans"), 0, bold);
    font.setPixelSize(size);
    label->setFont(font);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    SetTextColor(label, QColor(0, 0, 0));
    label->setGeometry(design);
    Anchors::Set(label, anchors, kDesignSize);
    if (design.top() > kTableTop)
        m_tableRows.push_back({label, design.top(), design.height(), size});
    return label;
}

std::vector<QLabel*> contRiepilogo::allLabels() const
{
    std::vector<QLabel*> labels = m_labels;
    labels.insert(labels.end(), m_amounts.begin(), m_amounts.end());
    return labels;
}

void contRiepilogo::SetColorBack(const QColor& color)
{
    mColorBack = color;
    for (PrizeBox* box : {m_rctMontepremi, m_rctVicite}) {
        box->fill = color;
        box->update();
    }
}

void contRiepilogo::SetColorBorder(const QColor& color)
{
    mColorBorder = color;
    for (PrizeBox* box : {m_rctMontepremi, m_rctVicite}) {
        box->border = color;
        box->update();
    }
}

void contRiepilogo::SetBorderWith(qint64 width)
{
    mBorderWith = width;
    for (PrizeBox* box : {m_rctMontepremi, m_rctVicite}) {
        box->borderWidth = static_cast<int>(qBound(qint64(0), width, qint64(1000)));
        box->update();
    }
}

void contRiepilogo::SetColorText(const QColor& color)
{
    mColorText = color;
    for (QLabel* label : allLabels())
        SetTextColor(label, color);
}

void contRiepilogo::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), m_background);
}

void contRiepilogo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTable();
}

// The anchors have placed the labels as designed; a panel too short for the table draws its
// rows closer together and their texts smaller, in proportion, so that every prize shows.
void contRiepilogo::fitTable()
{
    const double scale = qMin(1.0, double(height() - kTableTop) / kTableHeight);
    for (const TableRow& row : m_tableRows) {
        QRect geometry = row.label->geometry();
        geometry.setTop(kTableTop + qRound((row.top - kTableTop) * scale));
        geometry.setHeight(qRound(row.height * scale));
        row.label->setGeometry(geometry);
        QFont font = row.label->font();
        font.setPixelSize(qMax(kLeastTextSize, qRound(row.size * scale)));
        row.label->setFont(font);
    }
}

QWidget* contRiepilogo::rctMontepremi() const
{
    return m_rctMontepremi;
}

QWidget* contRiepilogo::rctVicite() const
{
    return m_rctVicite;
}
