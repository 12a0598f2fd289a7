/*
 * Holds the one calibration the whole program prints with, fills it from the user store and checks
 * the text of the calibration page's fields before it is stored. The table of fields pairs each
 * column of the stored record with its setting through member pointers. LoadSettings walks that
 * table to copy record into settings, and CampiCalibrazione hands the same table to the page, so
 * the page and the load share one order and one list. LeggiCampo reads a field's text with
 * LeggiValore, then refuses a value that must be above zero but rounds to zero or less at the
 * field's decimals.
 */
#include "printing/printer_calibration.h"

#include "common/debug_log.h"
#include "db/user_store.h"
#include "ui/m_funz.h"

#include <QRegularExpression>

#include <cmath>

namespace mStampa {

namespace {

// A function-local static, built with the struct's defaults on first use: Impostazioni() before
// any LoadSettings returns those defaults.
Calibrazione& impostazioni()
{
    static Calibrazione settings;
    return settings;
}

// One row per setting, in the page's order; the nineteen rows cover every field of Calibrazione,
// so a load overwrites them all. A new setting needs its row here, or it is neither loaded nor
// shown.
const CampoCalibrazione kCampi[] = {
    {&IM01_IMP_STAMPANTE::IM01_ZOOMX, &Calibrazione::ZoomX, 4, "1.0111", true},
    {&IM01_IMP_STAMPANTE::IM01_ZOOMY, &Calibrazione::ZoomY, 4, "1.0011", true},
    {&IM01_IMP_STAMPANTE::IM01_OFFSET_LEFT, &Calibrazione::OffsetLeft, 2, "1.60", false},
    {&IM01_IMP_STAMPANTE::IM01_OFFSET_TOP, &Calibrazione::OffsetTop, 2, "1.30", false},
    {&IM01_IMP_STAMPANTE::IM01_SCHED_LARGHEZZA, &Calibrazione::SchedinaLarghezza, 2, "99.00", true},
    {&IM01_IMP_STAMPANTE::IM01_SCHED_ALTEZZA, &Calibrazione::SchedinaAltezza, 2, "220.00", true},
    {&IM01_IMP_STAMPANTE::IM01_COL_LARGHEZZA, &Calibrazione::ColonnaLarghezza, 1, "75.0", true},
    {&IM01_IMP_STAMPANTE::IM01_COL_ALTEZZA, &Calibrazione::ColonnaAltezza, 1, "22.5", true},
    {&IM01_IMP_STAMPANTE::IM01_COL_INI_X, &Calibrazione::ColonnaInizioX, 1, "10.0", false},
    {&IM01_IMP_STAMPANTE::IM01_COL_INI_Y, &Calibrazione::ColonnaInizioY, 1, "30.0", false},
    {&IM01_IMP_STAMPANTE::IM01_COL_DIST_Y, &Calibrazione::ColonnaDistanzaY, 1, "24.5", false},
    {&IM01_IMP_STAMPANTE::IM01_MARC_LARGHEZZA, &Calibrazione::MarcatoreLarghezza, 2, "2.90", true},
    {&IM01_IMP_STAMPANTE::IM01_MARC_ALTEZZA, &Calibrazione::MarcatoreAltezza, 2, "1.70", true},
    {&IM01_IMP_STAMPANTE::IM01_MARC_INI_X, &Calibrazione::MarcatoreInizioX, 2, "1.40", false},
    {&IM01_IMP_STAMPANTE::IM01_MARC_INI_Y, &Calibrazione::MarcatoreInizioY, 2, "1.60", false},
    {&IM01_IMP_STAMPANTE::IM01_MARC_DIST_X, &Calibrazione::MarcatoreDistanzaX, 2, "4.95", false},
    {&IM01_IMP_STAMPANTE::IM01_MARC_DIST_Y, &Calibrazione::MarcatoreDistanzaY, 2, "3.50", false},
    {&IM01_IMP_STAMPANTE::IM01_EXTRA_X, &Calibrazione::ExtraX, 2, "10.10", false},
    {&IM01_IMP_STAMPANTE::IM01_EXTRA_Y, &Calibrazione::ExtraY, 2, "10.60", false},
};

}  // namespace

const Calibrazione& Impostazioni() { return impostazioni(); }

void LoadSettings()
{
    // An empty result means the row could not be read; the settings then stay exactly as they
    // were.
    const std::optional<IM01_IMP_STAMPANTE> rec = userDB::GetClass_IM01();
    if (!rec) {
        DebugLog::Write(QStringLiteral("mStampa.LoadSettings - calibrazione non letta, restano i valori in uso"));
        return;
    }
    // `.*colonna` picks the record's column and `.*impostazione` the setting it lands in.
    for (const CampoCalibrazione& campo : kCampi)
        impostazioni().*campo.impostazione = (*rec).*campo.colonna;
}

std::span<const CampoCalibrazione> CampiCalibrazione() { return kCampi; }

std::optional<double> LeggiValore(const QString& text)
{
    // Compiled once. It matches "5", "+3,25", "5." and ".5", and refuses "", "-", "1e3", "1.2.3"
    // and "5 mm".
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    // A digit string too long for a double passes the pattern but is refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

ValoreCampo LeggiCampo(const CampoCalibrazione& campo, const QString& text)
{
    const std::optional<double> value = LeggiValore(text);
    // Blank text gets its own message rather than being quoted as "not a number".
    if (!value && text.trimmed().isEmpty())
        return {0, QStringLiteral("il campo è vuoto.")};
    if (!value) {
        // The message quotes the text, cut where a long paste would swamp it.
        constexpr qsizetype kCitazione = 20;
        QString quoted = text.trimmed();
        if (quoted.size() > kCitazione)
            quoted = quoted.left(kCitazione) + QStringLiteral("…");
        return {0, QStringLiteral("\"") + quoted + QStringLiteral("\" non è un numero.")};
    }
    // The smallest step the field keeps: 2 decimals give 0.01. With 2 decimals, 0.004 gives
    // round(0.4) = 0 and is refused, while 0.006 gives round(0.6) = 1 and is accepted.
    const double step = std::pow(10.0, -campo.decimali);
    if (campo.positivo && std::round(*value / step) < 1)
        return {*value, QStringLiteral("il valore deve essere almeno ") + mFunz::FormatText(step, campo.decimali)
                            + QLatin1Char('.')};
    // Accepted: the value and an empty rifiuto.
    return {*value, QString()};
}

}  // namespace mStampa
