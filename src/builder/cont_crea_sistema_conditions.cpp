// The builder page's conditions, user number groups and lock.
#include "builder/cont_crea_sistema.h"

#include "builder/builder_result_grid.h"
#include "builder/condition_limits.h"
#include "builder/w_gruppi_numeri.h"
#include "common/numeric_text.h"
#include "ui/cont_check_box.h"
#include "ui/cust_button.h"
#include "ui/numbers55.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <utility>

void contCreaSistema::BindConditionEvents()
{
    // Each correctable field with its kind of correction. Only the two fixed-number fields carry
    // the box that a value of 0 or less unticks. Campo looks fields up here, so the list must be
    // filled before any field handler runs.
    m_campi = {{txtSommaMin, TipoCampo::Somma, nullptr},         {txtSommaMax, TipoCampo::Somma, nullptr},
               {txtGrp01_11_Min, TipoCampo::Conteggio, nullptr}, {txtGrp01_11_Max, TipoCampo::Conteggio, nullptr},
               {txtGrp12_22_Min, TipoCampo::Conteggio, nullptr}, {txtGrp12_22_Max, TipoCampo::Conteggio, nullptr},
               {txtGrp23_33_Min, TipoCampo::Conteggio, nullptr}, {txtGrp23_33_Max, TipoCampo::Conteggio, nullptr},
               {txtGrp34_44_Min, TipoCampo::Conteggio, nullptr}, {txtGrp34_44_Max, TipoCampo::Conteggio, nullptr},
               {txtGrp45_55_Min, TipoCampo::Conteggio, nullptr}, {txtGrp45_55_Max, TipoCampo::Conteggio, nullptr},
               {txtGemelliMin, TipoCampo::Conteggio, nullptr},   {txtGemelliMax, TipoCampo::Conteggio, nullptr},
               {txtFissa1, TipoCampo::Fissa, chkFissa1},         {txtFissa2, TipoCampo::Fissa, chkFissa2}};
    // as_const keeps the loop from detaching the implicitly shared list. Campo hands out pointers
    // into that list.
    for (const CampoCondizione& campo : std::as_const(m_campi)) {
        QLineEdit* field = campo.campo;
        // Captures the field rather than the entry and looks the entry up on each change. The
        // field is always found because it comes from m_campi.
        connect(field, &QLineEdit::textChanged, this, [this, field] { Campo_TextChange(*Campo(field)); });
        if (campo.tipo == TipoCampo::Fissa)
            field->installEventFilter(this);
    }
    // Condizioni() returns a fresh temporary list. Each lambda therefore keeps only the box and
    // finds its condition again at each click, instead of holding a reference that would dangle.
    for (const Condizione& condizione : Condizioni()) {
        contCheckBox* box = condizione.box;
        connect(box, &contCheckBox::Action, this, [this, box] {
            for (const Condizione& c : Condizioni()) {
                if (c.box == box)
                    Condizione_Action(c);
            }
        });
    }
    // The six splits only mark the page; chkPariDispari enables and disables them as its inputs.
    for (contCheckBox* split :
         {chkPariDisp05, chkPariDisp14, chkPariDisp23, chkPariDisp32, chkPariDisp41, chkPariDisp50})
        connect(split, &contCheckBox::Action, this, [this] { bSistemaDaRiElaborare = true; });
    connect(sldDistanzaMin, &QSlider::valueChanged, this, &contCreaSistema::sldDistanzaMin_ValueChanged);
    connect(sldDistanzaMax, &QSlider::valueChanged, this, &contCreaSistema::sldDistanzaMax_ValueChanged);
    // A click on the example line toggles the least-gap box through eventFilter.
    lblDistanzaEsemp->installEventFilter(this);
    connect(cmdAzzeraCondizioni, &CustButton::Action, this, &contCreaSistema::cmdAzzeraCondizioni_Action);
    // Indices 1..3 select the group in GruppoNumeri.
    connect(cmdGrpNum1, &CustButton::Action, this, [this] { cmdGrpNum_Action(1); });
    connect(cmdGrpNum2, &CustButton::Action, this, [this] { cmdGrpNum_Action(2); });
    connect(cmdGrpNum3, &CustButton::Action, this, [this] { cmdGrpNum_Action(3); });
}

QList<contCreaSistema::Condizione> contCreaSistema::Condizioni()
{
    // The first six conditions carry a page flag that the result grid marks; the others have none.
    // The order is the order in which the lock enables their inputs.
    return {
        {chkGrpNum1, {cmdGrpNum1}, &bGrpNum1},
        {chkGrpNum2, {cmdGrpNum2}, &bGrpNum2},
        {chkGrpNum3, {cmdGrpNum3}, &bGrpNum3},
        {chkGemelli, {txtGemelliMin, txtGemelliMax}, &bGemelli},
        {chkFissa1, {txtFissa1}, &bUsaFissa1},
        {chkFissa2, {txtFissa2}, &bUsaFissa2},
        {chkSomme, {txtSommaMin, txtSommaMax}},
        {chkPariDispari, {chkPariDisp05, chkPariDisp14, chkPariDisp23, chkPariDisp32, chkPariDisp41, chkPariDisp50}},
        {chkDistanzaMin, {sldDistanzaMin}},
        {chkDistanzaMax, {sldDistanzaMax}},
        {chkGrp_01_11, {txtGrp01_11_Min, txtGrp01_11_Max}},
        {chkGrp_12_22, {txtGrp12_22_Min, txtGrp12_22_Max}},
        {chkGrp_23_33, {txtGrp23_33_Min, txtGrp23_33_Max}},
        {chkGrp_34_44, {txtGrp34_44_Min, txtGrp34_44_Max}},
        {chkGrp_45_55, {txtGrp45_55_Min, txtGrp45_55_Max}},
    };
}

const contCreaSistema::CampoCondizione* contCreaSistema::Campo(const QLineEdit* campo) const
{
    // Linear search over the sixteen fields. The returned pointer stays valid while m_campi is not
    // reassigned, and null means the field is not a condition field.
    for (const CampoCondizione& c : m_campi) {
        if (c.campo == campo)
            return &c;
    }
    return nullptr;
}

void contCreaSistema::RipaintaGriglia()
{
    grdSistema->viewport()->update();
}

// --- Handlers ---------------------------------------------------------------------------------

void contCreaSistema::Condizione_Action(const Condizione& condizione)
{
    // Every tick or untick marks the page, then the inputs follow the box.
    bSistemaDaRiElaborare = true;
    const bool ticked = condizione.box->Value();
    if (condizione.flag)
        *condizione.flag = ticked;
    for (QWidget* input : condizione.inputs)
        input->setEnabled(ticked);
    // Only flagged conditions repaint the grid, since only their ticks change what it marks.
    if (condizione.flag)
        RipaintaGriglia();
}

void contCreaSistema::Campo_TextChange(const CampoCondizione& campo)
{
    bSistemaDaRiElaborare = true;
    QLineEdit* field = campo.campo;
    QString corrected;
    bool spenta = false;
    switch (campo.tipo) {
    case TipoCampo::Somma:
        corrected = ConditionLimits::Limita(field->text(), ConditionLimits::kSommaMassima);
        break;
    case TipoCampo::Conteggio:
        corrected = ConditionLimits::Limita(field->text(), ConditionLimits::kConteggioMassimo);
        break;
    case TipoCampo::Fissa: {
        const ConditionLimits::Fissa fissa = ConditionLimits::CorreggiFissa(field->text());
        corrected = fissa.testo;
        spenta = fissa.spenta;
        break;
    }
    }
    // The text is rewritten only when the correction changed it, for example a count field's "8"
    // becoming "5". The blocker keeps that write from raising textChanged and running this handler
    // again.
    if (corrected != field->text()) {
        const QSignalBlocker block(field);
        field->setText(corrected);
    }
    // SetValue raises the box's Action, so Condizione_Action also disables the field and clears
    // bUsaFissa1 or bUsaFissa2.
    if (spenta)
        campo.box->SetValue(false);
}

void contCreaSistema::txtFissa_LostFocus(const CampoCondizione& campo)
{
    // Also acts when the text did not change. A field left at "0" while its box is ticked unticks
    // the box when the field loses focus.
    if (NumericValue(campo.campo->text()) > 0)
        return;
    {
        const QSignalBlocker block(campo.campo);
        campo.campo->setText(QStringLiteral("0"));
    }
    campo.box->SetValue(false);
}

void contCreaSistema::sldDistanzaMin_ValueChanged()
{
    bSistemaDaRiElaborare = true;
    chkDistanzaMin->SetCaption(ConditionLimits::CaptionDistanzaMin(sldDistanzaMin->value()));
    CambiaEsempioDistanzaMin();
}

void contCreaSistema::sldDistanzaMax_ValueChanged()
{
    bSistemaDaRiElaborare = true;
    chkDistanzaMax->SetCaption(ConditionLimits::CaptionDistanzaMax(sldDistanzaMax->value()));
}

void contCreaSistema::CambiaEsempioDistanzaMin()
{
    lblDistanzaEsemp->setText(ConditionLimits::EsempioDistanzaMin(sldDistanzaMin->value()));
}

void contCreaSistema::lblDistanzaEsemp_MouseDown()
{
    // SetValue raises the box's Action, so the slider is enabled or disabled along with the tick.
    chkDistanzaMin->SetValue(!chkDistanzaMin->Value());
}

void contCreaSistema::cmdAzzeraCondizioni_Action()
{
    // Marks the page even when the conditions were already at rest.
    bSistemaDaRiElaborare = true;
    AzzeraCondizioni();
}

// --- Writes from code ---------------------------------------------------------------------------

void contCreaSistema::ScriviTesto(QLineEdit* campo, const QString& testo)
{
    // The text is corrected before it is written, and written with textChanged blocked. The
    // handler is then called directly, so it runs exactly once even if the text did not change. A
    // field not in m_campi is written as given and gets no handler. For a fixed-number field only
    // the corrected text is taken here. Campo_TextChange then applies the switch-off: writing "0"
    // into txtFissa1 unticks chkFissa1.
    const CampoCondizione* condizione = Campo(campo);
    QString corrected = testo;
    if (condizione && condizione->tipo == TipoCampo::Somma)
        corrected = ConditionLimits::Limita(testo, ConditionLimits::kSommaMassima);
    else if (condizione && condizione->tipo == TipoCampo::Conteggio)
        corrected = ConditionLimits::Limita(testo, ConditionLimits::kConteggioMassimo);
    else if (condizione)
        corrected = ConditionLimits::CorreggiFissa(testo).testo;
    {
        const QSignalBlocker block(campo);
        campo->setText(corrected);
    }
    if (condizione)
        Campo_TextChange(*condizione);
}

void contCreaSistema::ImpostaDistanza(QSlider* slider, int valore)
{
    {
        const QSignalBlocker block(slider);
        // Blocked so that the handler runs exactly once below, also when the value stays the same.
        // QSlider clamps the value to its range.
        slider->setValue(valore);
    }
    // Any slider other than sldDistanzaMin is treated as the largest-gap slider.
    if (slider == sldDistanzaMin)
        sldDistanzaMin_ValueChanged();
    else
        sldDistanzaMax_ValueChanged();
}

bool contCreaSistema::SommeAttive() const
{
    // Reports only whether the sum condition is ticked.
    return chkSomme->Value();
}

void contCreaSistema::SetSommaMin(const QString& text)
{
    // Goes through ScriviTesto, so an archive preset is held within 0..999 and marks the page like
    // a user edit.
    ScriviTesto(txtSommaMin, text);
}

void contCreaSistema::SetSommaMax(const QString& text)
{
    ScriviTesto(txtSommaMax, text);
}

// --- Reset, test and lock -------------------------------------------------------------------

void contCreaSistema::AzzeraCondizioni()
{
    // Each SetValue raises the box's Action. Condizione_Action then disables that box's inputs and
    // clears its flag, and the marks below set them false again.
    for (contCheckBox* box :
         {chkSomme, chkPariDispari, chkDistanzaMin, chkDistanzaMax, chkGrp_01_11, chkGrp_12_22, chkGrp_23_33,
          chkGrp_34_44, chkGrp_45_55, chkGemelli, chkFissa1, chkFissa2, chkGrpNum1, chkGrpNum2, chkGrpNum3})
        box->SetValue(false);
    bGrpNum1 = false;
    bGrpNum2 = false;
    bGrpNum3 = false;
    // The group defaults: at least 0 and at most 1 of an empty group.
    GrpNum1Min = 0;
    GrpNum1Max = 1;
    GrpNum2Min = 0;
    GrpNum2Max = 1;
    GrpNum3Min = 0;
    GrpNum3Max = 1;
    GrpNums1.clear();
    GrpNums2.clear();
    GrpNums3.clear();
    const std::pair<QLineEdit*, QLineEdit*> conteggi[] = {
        {txtGrp01_11_Min, txtGrp01_11_Max}, {txtGrp12_22_Min, txtGrp12_22_Max}, {txtGrp23_33_Min, txtGrp23_33_Max},
        {txtGrp34_44_Min, txtGrp34_44_Max}, {txtGrp45_55_Min, txtGrp45_55_Max}, {txtGemelliMin, txtGemelliMax}};
    // Each write runs the field's handler, so every one also marks the page.
    for (const auto& [minimo, massimo] : conteggi) {
        ScriviTesto(minimo, QStringLiteral("1"));
        ScriviTesto(massimo, QStringLiteral("2"));
    }
    // Writing "0" unticks the fixed-number box again through Campo_TextChange.
    ScriviTesto(txtFissa1, QStringLiteral("0"));
    ScriviTesto(txtFissa2, QStringLiteral("0"));
    // Before the main window is set, the gap sliders and their captions are left where they are.
    if (ParentWindow) {
        ImpostaDistanza(sldDistanzaMin, 4);
        ImpostaDistanza(sldDistanzaMax, 30);
    }
}

bool contCreaSistema::IsCondizionato() const
{
    // The six splits are not checked; they count only through chkPariDispari.
    for (const contCheckBox* box :
         {chkFissa1, chkFissa2, chkSomme, chkPariDispari, chkDistanzaMin, chkDistanzaMax, chkGrp_01_11, chkGrp_12_22,
          chkGrp_23_33, chkGrp_34_44, chkGrp_45_55, chkGemelli, chkGrpNum1, chkGrpNum2, chkGrpNum3}) {
        if (box->Value())
            return true;
    }
    return false;
}

void contCreaSistema::AbilitaOggettiPerElaborazione(bool enable)
{
    // Set first, so the flag already reads "running" while the inputs are being locked.
    m_elaborazioneInCorso = !enable;
    for (QWidget* input : std::initializer_list<QWidget*>{
             oNumeri, cmdAzzera, cmdSelTutti, cmdSelAbilitati, cmdDeselAbilitati, cmdDisabSel, cmdRitardatari,
             cmdFrequenti, cmdEstrazioni, cboRitardatari, cboFrequenti, cboEstrazioni, txtRitardatari, txtFrequenti,
             txtEstrazioni, cboRiduzione, cmdElabora})
        input->setEnabled(enable);
    // The stop button is the inverse of every other input.
    cmdFerma->setEnabled(!enable);
    for (QWidget* input :
         std::initializer_list<QWidget*>{cmdVisualRidotto, cmdSalvaSistema, cmdEseguiAlgoritmo,  cboAlgoritmi,
                                         cmdAbilitaTutti,  cmdSelGemelli,   cmdInvertiSel,       chkSomme,
                                         chkPariDispari,   chkDistanzaMin,  chkDistanzaMax,      chkGrp_01_11,
                                         chkGrp_12_22,     chkGrp_23_33,    chkGrp_34_44,        chkGrp_45_55,
                                         chkGemelli,       chkFissa1,       chkFissa2,           chkGrpNum1,
                                         chkGrpNum2,       chkGrpNum3,      cmdAzzeraCondizioni, cmdNumeriCasuali})
        input->setEnabled(enable);
    // Runs after the loops above, so on unlock a condition's inputs come back only while its box
    // is ticked. For example, txtSommaMin stays disabled with chkSomme unticked.
    for (const Condizione& condizione : Condizioni()) {
        for (QWidget* input : condizione.inputs)
            input->setEnabled(enable && condizione.box->Value());
    }
}

RunConditions contCreaSistema::CondizioniElaborazione() const
{
    RunConditions r;
    const auto gruppo = [](const contCheckBox* box, qint64 min, qint64 max, const QList<qint64>& numeri) {
        return RunConditions::NumberGroup{box->Value(), min, max, numeri};
    };
    r.gruppi = {gruppo(chkGrpNum1, GrpNum1Min, GrpNum1Max, GrpNums1),
                gruppo(chkGrpNum2, GrpNum2Min, GrpNum2Max, GrpNums2),
                gruppo(chkGrpNum3, GrpNum3Min, GrpNum3Max, GrpNums3)};
    // A fixed number counts only when its box is ticked and its value is above 0. The number
    // itself is taken truncated either way.
    r.bUsaFissa1 = chkFissa1->Value() && NumericValue(txtFissa1->text()) > 0;
    r.iFissaNum1 = TruncatedValue(txtFissa1->text());
    r.bUsaFissa2 = chkFissa2->Value() && NumericValue(txtFissa2->text()) > 0;
    r.iFissaNum2 = TruncatedValue(txtFissa2->text());
    r.bUsaSomme = chkSomme->Value();
    r.iSommaMin = TruncatedValue(txtSommaMin->text());
    r.iSommaMax = TruncatedValue(txtSommaMax->text());
    r.bUsaPariDispari = chkPariDispari->Value();
    const contCheckBox* const splits[] = {chkPariDisp05, chkPariDisp14, chkPariDisp23,
                                          chkPariDisp32, chkPariDisp41, chkPariDisp50};
    // Index e pairs r.bUsaPariDisp[e] with the e-th split in the order listed above.
    for (size_t e = 0; e < r.bUsaPariDisp.size(); ++e)
        r.bUsaPariDisp[e] = splits[e]->Value();
    r.bUsaDistMin = chkDistanzaMin->Value();
    r.bUsaDistMax = chkDistanzaMax->Value();
    r.iDistanzaMin = sldDistanzaMin->value();
    r.iDistanzaMax = sldDistanzaMax->value();
    const struct {
        const contCheckBox* box;
        const QLineEdit* min;
        const QLineEdit* max;
    } ranges[] = {{chkGrp_01_11, txtGrp01_11_Min, txtGrp01_11_Max},
                  {chkGrp_12_22, txtGrp12_22_Min, txtGrp12_22_Max},
                  {chkGrp_23_33, txtGrp23_33_Min, txtGrp23_33_Max},
                  {chkGrp_34_44, txtGrp34_44_Min, txtGrp34_44_Max},
                  {chkGrp_45_55, txtGrp45_55_Min, txtGrp45_55_Max}};
    // Each range takes its box and its two truncated texts, in the order listed above.
    for (size_t k = 0; k < r.decine.size(); ++k)
        r.decine[k] = {ranges[k].box->Value(), TruncatedValue(ranges[k].min->text()),
                       TruncatedValue(ranges[k].max->text())};
    r.gemelli = {chkGemelli->Value(), TruncatedValue(txtGemelliMin->text()), TruncatedValue(txtGemelliMax->text())};
    return r;
}

ImpostazioniSistema contCreaSistema::ImpostazioniPannello() const
{
    ImpostazioniSistema impostazioni;
    // The selected numbers and their total come from the board as it stands, the guarantee from
    // the combo's index.
    impostazioni.NumeriSelezionati = oNumeri->GetNumeriSelezionati();
    impostazioni.TotNumSelezionati = oNumeri->TotNumSelezionati;
    impostazioni.IdxGaranzia = cboRiduzione->currentIndex();
    impostazioni.Condizioni = CondizioniElaborazione();
    return impostazioni;
}

// --- User number groups -------------------------------------------------------------------------

contCreaSistema::Gruppo contCreaSistema::GruppoNumeri(int indice)
{
    // For example, indice 2 gives "Seleziona i numeri per il 2° Gruppo".
    const QString titolo = QStringLiteral("Seleziona i numeri per il %1° Gruppo").arg(indice);
    if (indice == 1)
        return {titolo, GrpNum1Min, GrpNum1Max, GrpNums1};
    if (indice == 2)
        return {titolo, GrpNum2Min, GrpNum2Max, GrpNums2};
    // Any index other than 1 or 2 gives the third group.
    return {titolo, GrpNum3Min, GrpNum3Max, GrpNums3};
}

void contCreaSistema::cmdGrpNum_Action(int indice)
{
    bSistemaDaRiElaborare = true;
    // The Gruppo holds references to the page's members, so the writes below change the group
    // directly.
    const Gruppo gruppo = GruppoNumeri(indice);
    wGruppiNumeri dialog(HostWindow());
    dialog.lblTitolo->setText(gruppo.titolo);
    // Starts false, so the group is written back only when the dialog sets it.
    dialog.bDaSalvare = false;
    // Every number not selected on the board, whether free or disabled, is passed to the dialog as
    // unavailable.
    for (qint64 n = 1; n <= 55; ++n) {
        if (oNumeri->Numeri[n] != Numbers55::kSelected)
            dialog.DisNums.append(n);
    }
    dialog.PresenzaMinima = gruppo.minimo;
    dialog.PresenzaMassima = gruppo.massimo;
    dialog.Nums = gruppo.numeri;
    dialog.ShowModalWithin(HostWindow());
    // A cancelled dialog leaves the group as it was, though the page was already marked above.
    if (dialog.bDaSalvare) {
        gruppo.minimo = dialog.PresenzaMinima;
        gruppo.massimo = dialog.PresenzaMassima;
        gruppo.numeri = dialog.Nums;
    }
}
