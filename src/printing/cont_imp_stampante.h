#pragma once

#include "ui/page_container.h"

#include <array>

class CustButton;
class QLabel;
class QLineEdit;
class QPainter;
class RectangleShape;

// The printer calibration page: the nineteen calibration values in four boxes, a picture of
// the play slip with the guide lines of the focused value, a help text on the paper format
// and the buttons that save, test-print and reset the values. The page edits the stored
// calibration row only: a value reaches the printer once it has been saved.
class contImpStampante : public PageContainer {
    Q_OBJECT
public:
    explicit contImpStampante(QWidget* parent = nullptr);

    // Sets its own colours when it opens.
    void OpenPage() override;

    // Fills the fields from the stored calibration (the reset values when it cannot be read).
    void LoadSettings();
    // Writes the fields into the stored calibration. A field that is not a number, or a zoom
    // factor or size that is not above zero, is refused: nothing is stored, a message names
    // the field and the field shows its stored value again. A failed write is said in a
    // message and the fields show what is stored. True when the calibration was stored.
    bool SaveSettings();
    // Puts the default values in the fields; nothing is stored.
    void ResetDefaultSettings();
    // Places the boxes and the buttons for the page's height: compact up to 680 pixels.
    void ResizeObjects();

    // The guide shown on the slip picture: the code of the field that last had the focus,
    // -1 while none has had it.
    qint64 iCurrfocus = -1;
    // Gives one of the fields the focus and shows its guide at once. A window that is not
    // active (a message has just closed, or the page is not shown yet) tells a field that it
    // has the focus only later, or not at all: the guide must not wait for it.
    void SpostaFocus(QLineEdit* campo);

    RectangleShape* rct(int index) const { return m_rct.at(static_cast<size_t>(index)); }
    QLabel* lbl(int index) const { return m_lbl.at(static_cast<size_t>(index)); }

    QLineEdit* txtZoomX = nullptr;
    QLineEdit* txtZoomY = nullptr;
    QLineEdit* txtOffsetX = nullptr;
    QLineEdit* txtOffsetY = nullptr;
    QLineEdit* txtSchedLarg = nullptr;
    QLineEdit* txtSchedAlt = nullptr;
    QLineEdit* txtColLarg = nullptr;
    QLineEdit* txtColAlt = nullptr;
    QLineEdit* txtColIniX = nullptr;
    QLineEdit* txtColIniY = nullptr;
    QLineEdit* txtColDistY = nullptr;
    QLineEdit* txtMarcLarg = nullptr;
    QLineEdit* txtMarcAlt = nullptr;
    QLineEdit* txtMarcIniX = nullptr;
    QLineEdit* txtMarcIniY = nullptr;
    QLineEdit* txtMarcDistX = nullptr;
    QLineEdit* txtMarcDistY = nullptr;
    QLineEdit* txtExtraIniX = nullptr;
    QLineEdit* txtExtraIniY = nullptr;
    QWidget* cnvSchedina = nullptr;
    CustButton* cmdSalvaImpStampa = nullptr;
    CustButton* cmdStampaDiProva = nullptr;
    CustButton* cmdResetDefault = nullptr;

    // The nineteen fields in the order of the Tab key.
    const std::array<QLineEdit*, 19>& Campi() const { return m_campi; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    // Shows the guide of the field, when it is one of the nineteen.
    void mostraGuidaDi(const QObject* campo);
    void campo_GotFocus(size_t index);
    void cnvSchedina_Paint(QPainter& g);
    void cmdSalvaImpStampa_Action();
    void cmdStampaDiProva_Action();
    void cmdResetDefault_Action();

    std::array<RectangleShape*, 4> m_rct{};
    std::array<QLabel*, 21> m_lbl{};
    std::array<QLineEdit*, 19> m_campi{};
};
