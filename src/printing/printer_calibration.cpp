#include "printing/printer_calibration.h"

#include "common/debug_log.h"
#include "common/numeric_text.h"
#include "db/user_store.h"

#include <cmath>

namespace mStampa {

namespace {

Calibrazione& impostazioni()
{
    static Calibrazione settings;
    return settings;
}

const CampoCalibrazione kCampi[] = {
    {&IM01_IMP_STAMPANTE::IM01_ZOOMX, &Calibrazione::ZoomX, 4, "1.0111"},
    {&IM01_IMP_STAMPANTE::IM01_ZOOMY, &Calibrazione::ZoomY, 4, "1.0011"},
    {&IM01_IMP_STAMPANTE::IM01_OFFSET_LEFT, &Calibrazione::OffsetLeft, 2, "1.60"},
    {&IM01_IMP_STAMPANTE::IM01_OFFSET_TOP, &Calibrazione::OffsetTop, 2, "1.30"},
    {&IM01_IMP_STAMPANTE::IM01_SCHED_LARGHEZZA, &Calibrazione::SchedinaLarghezza, 2, "99.00"},
    {&IM01_IMP_STAMPANTE::IM01_SCHED_ALTEZZA, &Calibrazione::SchedinaAltezza, 2, "220.00"},
    {&IM01_IMP_STAMPANTE::IM01_COL_LARGHEZZA, &Calibrazione::ColonnaLarghezza, 1, "75.0"},
    {&IM01_IMP_STAMPANTE::IM01_COL_ALTEZZA, &Calibrazione::ColonnaAltezza, 1, "22.5"},
    {&IM01_IMP_STAMPANTE::IM01_COL_INI_X, &Calibrazione::ColonnaInizioX, 1, "10.0"},
    {&IM01_IMP_STAMPANTE::IM01_COL_INI_Y, &Calibrazione::ColonnaInizioY, 1, "30.0"},
    {&IM01_IMP_STAMPANTE::IM01_COL_DIST_Y, &Calibrazione::ColonnaDistanzaY, 1, "24.5"},
    {&IM01_IMP_STAMPANTE::IM01_MARC_LARGHEZZA, &Calibrazione::MarcatoreLarghezza, 2, "2.90"},
    {&IM01_IMP_STAMPANTE::IM01_MARC_ALTEZZA, &Calibrazione::MarcatoreAltezza, 2, "1.70"},
    {&IM01_IMP_STAMPANTE::IM01_MARC_INI_X, &Calibrazione::MarcatoreInizioX, 2, "1.40"},
    {&IM01_IMP_STAMPANTE::IM01_MARC_INI_Y, &Calibrazione::MarcatoreInizioY, 2, "1.60"},
    {&IM01_IMP_STAMPANTE::IM01_MARC_DIST_X, &Calibrazione::MarcatoreDistanzaX, 2, "4.95"},
    {&IM01_IMP_STAMPANTE::IM01_MARC_DIST_Y, &Calibrazione::MarcatoreDistanzaY, 2, "3.50"},
    {&IM01_IMP_STAMPANTE::IM01_EXTRA_X, &Calibrazione::ExtraX, 2, "10.10"},
    {&IM01_IMP_STAMPANTE::IM01_EXTRA_Y, &Calibrazione::ExtraY, 2, "10.60"},
};

}  // namespace

const Calibrazione& Impostazioni() { return impostazioni(); }

void LoadSettings()
{
    const std::optional<IM01_IMP_STAMPANTE> rec = userDB::GetClass_IM01();
    if (!rec) {
        DebugLog::Write(QStringLiteral("mStampa.LoadSettings - calibrazione non letta, restano i valori in uso"));
        return;
    }
    for (const CampoCalibrazione& campo : kCampi)
        impostazioni().*campo.impostazione = (*rec).*campo.colonna;
}

std::span<const CampoCalibrazione> CampiCalibrazione() { return kCampi; }

double LeggiValore(const QString& text)
{
    QString decimal = text;
    const double value = NumericValue(decimal.replace(QLatin1Char(','), QLatin1Char('.')));
    return std::isfinite(value) ? value : 0;
}

}  // namespace mStampa
