#pragma once

#include <QDialog>

class CustButton;
class CustImageButton;
class QLabel;
class QPushButton;
class RectangleShape;

// The About window: logo, name, version with build date, the versions of the two databases
// and the notice line with the current year. A frameless box of fixed size outlined by itself.
class wInfo : public QDialog {
    Q_OBJECT
public:
    // The versions read from the draw archive and from the user database.
    wInfo(const QString& archiveVersion, const QString& userVersion, QWidget* parent = nullptr);

    // The review page on the public review site.
    static QString ReviewAddress();

    RectangleShape* rctBorder = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCopyright = nullptr;
    QWidget* IMG_LOGO = nullptr;
    CustButton* cmdClose = nullptr;
    QPushButton* pushChiudi = nullptr;
    QLabel* lblVersDB = nullptr;
    CustImageButton* cmdTrustPilot = nullptr;
    RectangleShape* rctFascia = nullptr;

public slots:
    // Escape presses the hidden "Chiudi" button.
    void reject() override;

private:
    void buildControls();
    void Event_Open(const QString& archiveVersion, const QString& userVersion);
    void cmdClose_Action();
    void pushChiudi_Action();
    void cmdTrustPilot_Action();
};
