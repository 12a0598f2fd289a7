#pragma once

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class CustButton;
class QLabel;
class QLineEdit;
class QPushButton;

// The modal dialog that asks for a name. The caller puts the proposed name into txtNome,
// sets bDaSalvare to false, calls ShowModalWithin and then reads bDaSalvare and the name.
// Return in the field saves, Escape cancels.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 255;

    QLabel* lblNome = nullptr;
    CustButton* cmdClose = nullptr;
    QLineEdit* txtNome = nullptr;
    CustButton* cmdSalva = nullptr;
    QPushButton* pushChiudi = nullptr;

    // True when the dialog was dismissed by saving.
    bool bDaSalvare = false;

    // Centres the dialog over the parent window, selects the proposed name and runs the
    // dialog modally within the parent until it hides.
    void ShowModalWithin(QWidget* parent);

    // Where the dialog goes over a parent window: centred, coordinates truncated.
    static QPoint CentredOver(const QRect& parent, const QSize& dialog);

    // Empty name, nothing to save; hides the dialog.
    void AnnullaSalvataggio();

    // Escape and any other way of dismissing the dialog cancel it, as pushChiudi does.
    void reject() override;

protected:
    NameDialog(QWidget* parent, const QString& title, const QString& label);

    // The field's text trimmed and cut to kMaxNameLength; bDaSalvare set; hides the dialog.
    void Salva();
    const QString& SavedName() const { return mNome; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pushChiudi_Action();

    QString mNome;
};
