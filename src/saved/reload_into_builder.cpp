/*
 * Writes a saved system's row record into the builder field by field, in this order: the numbers
 * board, the guarantee popup, the text conditions, the parity splits, the two gap sliders and the
 * three user groups, then the board's label. Each helper reads the condition's flag first, sets
 * its box, and touches its value fields only when it is on. An off condition therefore keeps what
 * the builder already holds. The user groups have no fields to write through, so their state is
 * assigned straight into the builder's members.
 */
#include "saved/reload_into_builder.h"

#include "builder/cont_crea_sistema.h"
#include "saved/reload_settings.h"
#include "ui/cont_check_box.h"
#include "ui/numbers55.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>

using namespace ReloadSettings;

namespace {

// Looks the field up by its Latin-1 name. A missing field gives a null QVariant, which the
// ReloadSettings readers turn into 0 or empty text.
QVariant Campo(const QVariantMap& record, const char* name) { return record.value(QLatin1String(name)); }

// A condition whose value fields are texts: its box, then, when it is on, each field.
void Condizione(contCreaSistema& b, const QVariantMap& r, const char* flag, contCheckBox* box,
                std::initializer_list<std::pair<const char*, QLineEdit*>> campi)
{
    const bool on = Attiva(Campo(r, flag));
    box->SetValue(on);
    if (!on)
        return;
    for (const auto& [name, field] : campi)
        b.ScriviTesto(field, Testo(Campo(r, name)));
}

// A gap condition: its box, then, when it is on, its slider.
void Distanza(contCreaSistema& b, const QVariantMap& r, const char* flag, contCheckBox* box, const char* value,
              QSlider* slider)
{
    const bool on = Attiva(Campo(r, flag));
    box->SetValue(on);
    if (on) {
        // The stored gap is clamped to the slider's own range before it is narrowed to int, so an
        // oversized value cannot wrap. For example, 99 on a slider of 1..20 becomes 20.
        const qint64 distanza = std::clamp<qint64>(Intero(Campo(r, value)), slider->minimum(), slider->maximum());
        b.ImpostaDistanza(slider, static_cast<int>(distanza));
    }
}

// References into one user group's state in the builder, so the loop below can write the three
// groups alike. It must not outlive the builder it refers to.
struct Gruppo {
    contCheckBox* box;
    bool& attivo;
    qint64& minimo;
    qint64& massimo;
    QList<qint64>& numeri;
};

}  // namespace

void RipristinaImpostazioni(const QVariantMap& r, contCreaSistema& b)
{
    // Here the numbers are comma-separated. Each valid one is selected on the board in stored
    // order, and repeats are passed on as they are.
    for (const qint64 numero : Numeri(Campo(r, "SS01_NUMERI").toString(), u','))
        b.oNumeri->SelezionaNumero(numero);
    // Any stored index outside 0..3 gives -1, which leaves the popup with no current item.
    b.cboRiduzione->setCurrentIndex(IndiceGaranzia(Campo(r, "SS01_IDX_GARANZIA")));

    Condizione(b, r, "SS01_SOMMA_MIN_MAX", b.chkSomme,
               {{"SS01_SOMMA_MIN_VAL", b.txtSommaMin}, {"SS01_SOMMA_MAX_VAL", b.txtSommaMax}});
    const bool pariDispari = Attiva(Campo(r, "SS01_PARI_DISP"));
    b.chkPariDispari->SetValue(pariDispari);
    if (pariDispari) {
        // The six splits are written only when the parity condition is on; otherwise they keep
        // their values.
        const std::pair<const char*, contCheckBox*> splits[] = {
            {"SS01_PARI_DISP_05", b.chkPariDisp05}, {"SS01_PARI_DISP_14", b.chkPariDisp14},
            {"SS01_PARI_DISP_23", b.chkPariDisp23}, {"SS01_PARI_DISP_32", b.chkPariDisp32},
            {"SS01_PARI_DISP_41", b.chkPariDisp41}, {"SS01_PARI_DISP_50", b.chkPariDisp50}};
        for (const auto& [name, split] : splits)
            split->SetValue(Attiva(Campo(r, name)));
    }
    Distanza(b, r, "SS01_DISTANZA_MIN", b.chkDistanzaMin, "SS01_DISTANZA_MIN_VAL", b.sldDistanzaMin);
    Distanza(b, r, "SS01_DISTANZA_MAX", b.chkDistanzaMax, "SS01_DISTANZA_MAX_VAL", b.sldDistanzaMax);
    Condizione(b, r, "SS01_Grp_01_11", b.chkGrp_01_11,
               {{"SS01_Grp_01_11_MIN", b.txtGrp01_11_Min}, {"SS01_Grp_01_11_MAX", b.txtGrp01_11_Max}});
    Condizione(b, r, "SS01_Grp_12_22", b.chkGrp_12_22,
               {{"SS01_Grp_12_22_MIN", b.txtGrp12_22_Min}, {"SS01_Grp_12_22_MAX", b.txtGrp12_22_Max}});
    Condizione(b, r, "SS01_Grp_23_33", b.chkGrp_23_33,
               {{"SS01_Grp_23_33_MIN", b.txtGrp23_33_Min}, {"SS01_Grp_23_33_MAX", b.txtGrp23_33_Max}});
    Condizione(b, r, "SS01_Grp_34_44", b.chkGrp_34_44,
               {{"SS01_Grp_34_44_MIN", b.txtGrp34_44_Min}, {"SS01_Grp_34_44_MAX", b.txtGrp34_44_Max}});
    Condizione(b, r, "SS01_Grp_45_55", b.chkGrp_45_55,
               {{"SS01_Grp_45_55_MIN", b.txtGrp45_55_Min}, {"SS01_Grp_45_55_MAX", b.txtGrp45_55_Max}});
    Condizione(b, r, "SS01_GEMELLI", b.chkGemelli,
               {{"SS01_GEMELLI_MIN", b.txtGemelliMin}, {"SS01_GEMELLI_MAX", b.txtGemelliMax}});
    Condizione(b, r, "SS01_FISSA1", b.chkFissa1, {{"SS01_FISSA1_NUM", b.txtFissa1}});
    Condizione(b, r, "SS01_FISSA2", b.chkFissa2, {{"SS01_FISSA2_NUM", b.txtFissa2}});

    const Gruppo gruppi[] = {{b.chkGrpNum1, b.bGrpNum1, b.GrpNum1Min, b.GrpNum1Max, b.GrpNums1},
                             {b.chkGrpNum2, b.bGrpNum2, b.GrpNum2Min, b.GrpNum2Max, b.GrpNums2},
                             {b.chkGrpNum3, b.bGrpNum3, b.GrpNum3Min, b.GrpNum3Max, b.GrpNums3}};
    for (int i = 0; i < 3; ++i) {
        const Gruppo& g = gruppi[i];
        // Keys are built as SS01_GRUPPO1..SS01_GRUPPO3 from the loop index, so the order of the
        // array above must follow the stored groups' numbering.
        const QString prefix = QStringLiteral("SS01_GRUPPO%1").arg(i + 1);
        const bool on = Attiva(r.value(prefix));
        g.box->SetValue(on);
        g.attivo = on;
        // An off group is reset to minimum 0, maximum 1 and no numbers rather than left as it was.
        // The group's numbers are stored separated by '-'.
        g.minimo = on ? Intero(r.value(prefix + QStringLiteral("_MIN"))) : 0;
        g.massimo = on ? Intero(r.value(prefix + QStringLiteral("_MAX"))) : 1;
        g.numeri = on ? Numeri(r.value(prefix + QStringLiteral("_NUMS")).toString(), u'-') : QList<qint64>();
    }
    // Called last, so the counters reflect every value written above.
    b.AggiornaLabel();
}
