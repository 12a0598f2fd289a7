#include "archive/cont_riepilogo.h"

#include "ui/control_style.h"
#include "ui/m_color.h"

#include <QLabel>
#include <QPainter>

namespace {

const QSize kDesignSize(270, 400);
const QRect kMontepremiDesign(0, 0, 270, 40);
const QRect kViciteDesign(0, 45, 270, 355);

void SetTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

}  // namespace

contRiepilogo::contRiepilogo(QWidget* parent) : QWidget(parent), m_layout(kDesignSize)
{
    resize(kDesignSize);
    setFocusPolicy(Qt::NoFocus);

    const int leftTop = AnchorLeft | AnchorTop;
    const int topRight = AnchorTop | AnchorRight;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignCenter;

    // The label set in the order of its indices, then the amounts.
    struct LabelDesign {
        const char* text;
        QRect design;
        int anchors;
        int size;
        bool bold;
        Qt::Alignment align;
    };
    const LabelDesign labels[] = {
        {"Montepremi Quintaroll", QRect(10, 5, 250, 30), leftTop | AnchorRight, 18, false, centre},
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

QLabel* contRiepilogo::addLabel(const QString& text, const QRect& design, int anchors, int size, bool bold,
                                Qt::Alignment align)
{
    auto* label = new QLabel(text, this);
    label->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), size, bold));
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    SetTextColor(label, QColor(0, 0, 0));
    m_layout.Add(label, design, anchors);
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
    m_boxFill = color;
    update();
}

void contRiepilogo::SetColorBorder(const QColor& color)
{
    mColorBorder = color;
    m_boxBorder = color;
    update();
}

void contRiepilogo::SetBorderWith(qint64 width)
{
    mBorderWith = width;
    m_boxBorderWidth = static_cast<int>(qBound(qint64(0), width, qint64(1000)));
    update();
}

void contRiepilogo::SetColorText(const QColor& color)
{
    mColorText = color;
    for (QLabel* label : allLabels())
        SetTextColor(label, color);
}

QRect contRiepilogo::rctMontepremi() const
{
    return AnchoredRect(kMontepremiDesign, AnchorLeft | AnchorTop | AnchorRight, kDesignSize, size());
}

QRect contRiepilogo::rctVicite() const
{
    return AnchoredRect(kViciteDesign, AnchorLeft | AnchorTop | AnchorRight | AnchorBottom, kDesignSize, size());
}

void contRiepilogo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_layout.Apply(size());
}

void contRiepilogo::paintBox(QPainter& g, const QRect& box) const
{
    g.fillRect(box, m_boxFill);
    if (m_boxBorderWidth <= 0)
        return;
    // The edge lies inside the box.
    const qreal half = m_boxBorderWidth / 2.0;
    QPen pen(m_boxBorder, m_boxBorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    g.setPen(pen);
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRectF(box).adjusted(half, half, -half, -half));
}

void contRiepilogo::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), m_background);
    paintBox(g, rctMontepremi());
    paintBox(g, rctVicite());
}
