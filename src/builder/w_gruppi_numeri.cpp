/*
 * Builds and runs the modal dialog that edits one user number group, made of a 55-number board,
 * two count fields and three buttons. The caller fills Nums, DisNums and the two presence values,
 * then calls ShowModalWithin, which copies them onto the controls and blocks in exec. Salva copies
 * the controls back and sets bDaSalvare. Cancelling, Escape and the hidden close button all lead
 * to AnnullaSalvataggio's path, so the properties stay as given. The count fields are corrected as
 * they are typed.
 */
#include "builder/w_gruppi_numeri.h"

#include "builder/condition_limits.h"
#include "common/numeric_text.h"
#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"
#include "ui/name_dialog.h"
#include "ui/numbers55_light.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{

// Changes one colour role of the widget's palette and leaves the other roles as they were.
void SetColours(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

wGruppiNumeri::wGruppiNumeri(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Seleziona i numeri"));
    setFixedSize(340, 430);
    setAutoFillBackground(true);
    const QFont font = ControlStyle::Font(QStringLiteral("Open Sans"), 14, false);

    const auto addLabel = [&](const QString& text, const QRect& geometry) {
        auto* label = new QLabel(text, this);
        label->setFont(font);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(geometry);
        return label;
    };
    const auto addField = [&](const QString& text, const QRect& geometry) {
        auto* field = new QLineEdit(text, this);
        field->setFont(font);
        field->setAlignment(Qt::AlignCenter);
        // Two characters at most; every change is then checked against the allowed range by
        // txt_TextChange.
        field->setMaxLength(2);
        field->setGeometry(geometry);
        // Each field's lambda captures its own field, so one handler serves both min and max.
        connect(field, &QLineEdit::textChanged, this, [this, field] { txt_TextChange(field); });
        return field;
    };
    const auto addButton = [&](const QString& caption, const QRect& geometry) {
        auto* button = new CustButton(this);
        button->SetCaption(caption);
        button->setGeometry(geometry);
        return button;
    };

    lblTitolo = addLabel(QStringLiteral("Seleziona i numeri per il 1° Gruppo"), QRect(20, 10, 300, 22));
    oNum = new Numbers55light(this);
    oNum->setGeometry(20, 40, 300, 270);
    oNum->ColorBack = QColor(QRgb(0xFFFFFF));
    oNum->ColorBackDisable = QColor(QRgb(0xC0C0C0));
    oNum->ColorBorder = QColor(QRgb(0x0F7FFE));
    oNum->ColorBorderSel = QColor(QRgb(0x0F7FFE));
    oNum->ColorBorderDisable = QColor(QRgb(0x0F7FFE));
    // Free numbers are the ones to pick from: dark on their white cells.
    oNum->ColorText = mColor::WindowTopBarText();
    oNum->ColorTextSel = QColor(QRgb(0xFFFFFE));
    oNum->ColorTextDisable = QColor(QRgb(0xFFFFFF));
    oNum->TextFont = QStringLiteral("Open Sans");
    oNum->TextSize = 14;
    lblMin = addLabel(QStringLiteral("Presenza minima"), QRect(40, 315, 120, 22));
    txtMin = addField(QStringLiteral("0"), QRect(40, 340, 120, 30));
    lblMax = addLabel(QStringLiteral("Presenza massima"), QRect(180, 315, 120, 22));
    txtMax = addField(QStringLiteral("1"), QRect(180, 340, 120, 30));
    cmdClose = addButton(QStringLiteral("Annulla"), QRect(20, 380, 90, 30));
    cmdAzzera = addButton(QStringLiteral("Azzera"), QRect(122, 380, 90, 30));
    cmdSalva = addButton(QStringLiteral("Salva"), QRect(230, 380, 90, 30));
    pushChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    // pushChiudi is placed outside the dialog's area and takes no focus, so it is never seen or
    // tabbed to; its only role is its clicked connection to reject.
    pushChiudi->setGeometry(-150, -100, 80, 22);
    pushChiudi->setAutoDefault(false);
    pushChiudi->setFocusPolicy(Qt::NoFocus);

    // Every selected number in the one blue of the buttons, in place of the board's own colours.
    for (qint64 n = 1; n <= 55; ++n)
        oNum->ColorBackNumeri[static_cast<size_t>(n)] = cmdClose->ColorBack;

    // The dialog's window background, label text and field colours come from mColor rather than
    // the platform style.
    SetColours(this, QPalette::Window, mColor::WindowBackground());
    for (QLabel* label : {lblMax, lblMin, lblTitolo})
        SetColours(label, QPalette::WindowText, mColor::WindowBackText());
    for (QLineEdit* field : {txtMax, txtMin}) {
        SetColours(field, QPalette::Base, mColor::WindowBackText());
        SetColours(field, QPalette::Text, mColor::WindowTopBarText());
    }

    connect(cmdSalva, &CustButton::Action, this, &wGruppiNumeri::Salva);
    connect(cmdClose, &CustButton::Action, this, &wGruppiNumeri::AnnullaSalvataggio);
    connect(cmdAzzera, &CustButton::Action, this, &wGruppiNumeri::cmdAzzera_Action);
    // reject presses cmdClose, so this path cancels exactly as Annulla does.
    connect(pushChiudi, &QPushButton::clicked, this, &wGruppiNumeri::reject);
}

void wGruppiNumeri::ShowModalWithin(QWidget* parent)
{
    // With a parent, the dialog moves into that window. Passing windowFlags() keeps the title-only
    // flags, which a plain setParent would reset. It is then centred and blocks only that window.
    // Without a parent it keeps its place and modality.
    if (parent) {
        QWidget* window = parent->window();
        setParent(window, windowFlags());
        setGeometry(QRect(NameDialog::CentredOver(window->geometry(), size()), size()));
        setWindowModality(Qt::WindowModal);
    }
    // The properties go onto the controls on every call, so the caller sets them first. Selecting
    // runs before disabling.
    txtMin->setText(QString::number(PresenzaMinima));
    txtMax->setText(QString::number(PresenzaMassima));
    for (const qint64 n : Nums)
        oNum->SelezionaNumero(n);
    for (const qint64 n : DisNums)
        oNum->DisabilitaNumero(n);
    // One repaint after all the board changes.
    oNum->update();
    // Blocks until Salva, AnnullaSalvataggio or reject ends the dialog.
    exec();
}

void wGruppiNumeri::txt_TextChange(QLineEdit* campo)
{
    // Limita gives the allowed form of the text, bounded by kPresenzaMassima. The text is written
    // back only when it differs, and the field's signals are blocked so that the write does not
    // re-enter this method.
    const QString corrected = ConditionLimits::Limita(campo->text(), ConditionLimits::kPresenzaMassima);
    if (corrected != campo->text()) {
        const QSignalBlocker block(campo);
        campo->setText(corrected);
    }
}

void wGruppiNumeri::cmdAzzera_Action()
{
    // Only numbers in the kSelected state are cleared; disabled numbers are left as they are.
    for (qint64 n = 1; n <= 55; ++n) {
        if (oNum->Numeri[n] == Numbers55light::kSelected)
            oNum->DeselezionaNumero(n);
    }
    // The fields return to the dialog's starting 0 and 1, not to the values the caller passed in.
    txtMin->setText(QStringLiteral("0"));
    txtMax->setText(QStringLiteral("1"));
}

void wGruppiNumeri::Salva()
{
    // TruncatedValue gives 0 for an empty or non-numeric text, so a cleared field saves 0; "2.9"
    // saves 2.
    PresenzaMinima = TruncatedValue(txtMin->text());
    PresenzaMassima = TruncatedValue(txtMax->text());
    // mid(1) drops the leading 0 entry of GetNumeriSelezionati, leaving only the chosen numbers.
    Nums = oNum->GetNumeriSelezionati().mid(1);
    bDaSalvare = true;
    done(QDialog::Accepted);
}

void wGruppiNumeri::AnnullaSalvataggio()
{
    bDaSalvare = false;
    done(QDialog::Rejected);
}

void wGruppiNumeri::reject()
{
    // Every dismissal is routed through cmdClose's Push, so it takes the same path as clicking
    // Annulla.
    cmdClose->Push();
}
