/*
 * A fixed-size dialog that asks for a name. Salva keeps the trimmed text, capped at
 * kMaxNameLength, sets bDaSalvare and accepts. Every cancel route goes through cmdClose->Push to
 * AnnullaSalvataggio, which clears the name and rejects: the Annulla button, Escape or close via
 * reject, and pushChiudi. Releasing Return or Enter in the field pushes cmdSalva. After
 * ShowModalWithin returns, the caller reads mNome and bDaSalvare.
 */
#include "ui/name_dialog.h"

#include "ui/control_style.h"
#include "ui/cust_button.h"
#include "ui/m_color.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

NameDialog::NameDialog(QWidget* parent, const QString& title, const QString& label)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(title);
    setFixedSize(410, 145);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, mColor::WindowBackground());
    setPalette(background);

    const QFont font = ControlStyle::Font(QStringLiteral("Open Sans"), 14, false);

    lblNome = new QLabel(label, this);
    lblNome->setGeometry(20, 20, 370, 22);
    lblNome->setFont(font);
    lblNome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette labelColours = lblNome->palette();
    labelColours.setColor(QPalette::WindowText, mColor::WindowBackText());
    lblNome->setPalette(labelColours);

    cmdClose = new CustButton(this);
    cmdClose->setGeometry(20, 96, 150, 30);
    cmdClose->SetCaption(QStringLiteral("Annulla"));

    txtNome = new QLineEdit(title, this);
    txtNome->setGeometry(20, 54, 370, 30);
    txtNome->setFont(font);
    txtNome->setMaxLength(kMaxNameLength);
    QPalette fieldColours = txtNome->palette();
    fieldColours.setColor(QPalette::Text, Qt::black);
    fieldColours.setColor(QPalette::Base, Qt::white);
    txtNome->setPalette(fieldColours);
    txtNome->installEventFilter(this);

    cmdSalva = new CustButton(this);
    cmdSalva->setGeometry(240, 96, 150, 30);
    cmdSalva->SetCaption(QStringLiteral("Salva"));

    pushChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    // The negative position puts the button outside the dialog. With no focus and no default role,
    // Enter never triggers it.
    pushChiudi->setGeometry(-130, -80, 80, 22);
    pushChiudi->setFont(ControlStyle::Font(QStringLiteral("Open Sans"), 0, false));
    pushChiudi->setAutoDefault(false);
    pushChiudi->setDefault(false);
    pushChiudi->setFocusPolicy(Qt::NoFocus);

    connect(cmdClose, &CustButton::Action, this, &NameDialog::AnnullaSalvataggio);
    connect(cmdSalva, &CustButton::Action, this, &NameDialog::Salva);
    connect(pushChiudi, &QPushButton::clicked, this, &NameDialog::pushChiudi_Action);
    txtNome->setFocus();
}

QPoint NameDialog::CentredOver(const QRect& parent, const QSize& dialog)
{
    // With the parent at x 100, 801 wide, and the dialog 410 wide, left is 100 + 195.5, truncated
    // to 295.
    const double left = parent.x() + (parent.width() - dialog.width()) / 2.0;
    const double top = parent.y() + (parent.height() - dialog.height()) / 2.0;
    return QPoint(static_cast<int>(std::trunc(left)), static_cast<int>(std::trunc(top)));
}

void NameDialog::ShowModalWithin(QWidget* parent)
{
    if (parent) {
        QWidget* window = parent->window();
        // Passing the current flags keeps it a dialog window; without them it would become a child
        // widget inside the parent.
        setParent(window, windowFlags());
        // Both windows are placed by their client areas, frames left out.
        setGeometry(QRect(CentredOver(window->geometry(), size()), size()));
        // Only the parent's window is blocked, not the whole application.
        setWindowModality(Qt::WindowModal);
    }
    // Selecting the text lets typing replace the proposed name.
    txtNome->selectAll();
    txtNome->setFocus();
    exec();
}

void NameDialog::Salva()
{
    mNome = txtNome->text().trimmed().left(kMaxNameLength);
    bDaSalvare = true;
    // done ends the exec loop in ShowModalWithin.
    done(QDialog::Accepted);
}

void NameDialog::AnnullaSalvataggio()
{
    mNome.clear();
    bDaSalvare = false;
    done(QDialog::Rejected);
}

void NameDialog::reject()
{
    // Escape and close requests take the same path as the Annulla button.
    pushChiudi_Action();
}

void NameDialog::pushChiudi_Action()
{
    cmdClose->Push();
}

bool NameDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNome && event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the release counts, and auto-repeat is skipped, so holding Enter saves once.
        if (!key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            cmdSalva->Push();
    }
    // The key event is not consumed and still reaches the line edit.
    return QDialog::eventFilter(watched, event);
}
