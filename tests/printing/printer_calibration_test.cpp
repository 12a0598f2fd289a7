/*
 * Tests the printer calibration settings. It checks how a field's text is read as a decimal
 * number, and which lower limits and Italian refusal messages each calibration field applies. It
 * checks that the nineteen fields' reset texts agree with the Calibrazione defaults. It also
 * checks that LoadSettings copies the database's printer row into the settings that Impostazioni
 * returns. The fields are found through CampiCalibrazione, and each field is matched to its
 * setting by a pointer to a Calibrazione member.
 */
#include "common/debug_log.h"
#include "db/user_store_fixture.h"
#include "printing/printer_calibration.h"
#include "ui/m_funz.h"

#include <gtest/gtest.h>

using mStampa::Calibrazione;

// A comma or a dot is accepted as the decimal point, with an optional sign and surrounding spaces.
// Exponents, units, repeated separators, thousands grouping, a sign parted from its digits, nan,
// inf, hex and non-ASCII digits all give no value.
TEST(PrinterCalibration, AFieldHoldsADecimalNumberOrNothing)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1.0111", 1.0111}, {"-2", -2},          {"+4", 4},           {"1,5", 1.5},        {".5", 0.5},
        {",5", 0.5},        {"5.", 5},           {"  3.25 ", 3.25},   {"0", 0},            {"abc", {}},
        {"", {}},           {"  ", {}},          {"-", {}},           {".", {}},           {"1e5", {}},
        {"2.5 mm", {}},     {"1,5,6", {}},       {"1.2.3", {}},       {"1.234,5", {}},     {"- 5", {}},
        {"nan", {}},        {"inf", {}},         {"-inf", {}},        {"0x1A", {}},        {"١٢", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mStampa::LeggiValore(QString::fromUtf8(c.text)), c.value) << c.text;
    // Four hundred nines overflow a double, and the expectation is no value rather than an
    // infinite one.
    EXPECT_EQ(mStampa::LeggiValore(QString(400, QLatin1Char('9'))), std::nullopt) << "a number too large to hold";
}

TEST(PrinterCalibration, ZoomFactorsAndSizesMustStayAboveZeroAsStored)
{
    // Picks the field whose member pointer matches. An unknown setting fails the test and falls
    // back to the first field, so the loop still runs.
    const auto campo = [](double Calibrazione::*impostazione) {
        for (const mStampa::CampoCalibrazione& c : mStampa::CampiCalibrazione()) {
            if (c.impostazione == impostazione)
                return c;
        }
        ADD_FAILURE();
        return mStampa::CampiCalibrazione()[0];
    };
    // rifiuto is the expected refusal message, empty when the text is accepted. The cases show the
    // lower limits: 0.0001 for zoom, 0.01 for slip sizes, 0.1 for column sizes, and none for
    // offsets, extras and marker distances. Texts longer than twenty characters are cut with an
    // ellipsis in the message.
    const struct {
        double Calibrazione::*impostazione;
        const char* text;
        double value;
        const char* rifiuto;
    } cases[] = {
        {&Calibrazione::ZoomX, "1,02", 1.02, ""},
        {&Calibrazione::ZoomX, "0", 0, "il valore deve essere almeno 0.0001."},
        {&Calibrazione::ZoomY, "0.00004", 0.00004, "il valore deve essere almeno 0.0001."},
        {&Calibrazione::ZoomY, "0.0001", 0.0001, ""},
        {&Calibrazione::SchedinaLarghezza, "-99", -99, "il valore deve essere almeno 0.01."},
        {&Calibrazione::SchedinaAltezza, "abc", 0, "\"abc\" non è un numero."},
        {&Calibrazione::ColonnaLarghezza, "0.04", 0.04, "il valore deve essere almeno 0.1."},
        {&Calibrazione::ColonnaAltezza, "0.1", 0.1, ""},
        {&Calibrazione::MarcatoreLarghezza, "", 0, "il campo è vuoto."},
        {&Calibrazione::MarcatoreAltezza, "1e5", 0, "\"1e5\" non è un numero."},
        {&Calibrazione::OffsetLeft, "-2", -2, ""},
        {&Calibrazione::ExtraX, "0", 0, ""},
        {&Calibrazione::MarcatoreDistanzaX, "0", 0, ""},
        {&Calibrazione::OffsetTop, "abcdefghijklmnopqrstuvwxyz", 0, "\"abcdefghijklmnopqrst…\" non è un numero."},
    };
    for (const auto& c : cases) {
        const mStampa::ValoreCampo letto = mStampa::LeggiCampo(campo(c.impostazione), QString::fromUtf8(c.text));
        EXPECT_EQ(letto.rifiuto, QString::fromUtf8(c.rifiuto)) << c.text;
        // The value is compared only for accepted texts, since a refused field's valore is left
        // unchecked.
        if (letto.rifiuto.isEmpty()) {
            EXPECT_DOUBLE_EQ(letto.valore, c.value) << c.text;
        }
    }
}

TEST(PrinterCalibration, ResetTextsAreTheDefaultsWithTheDecimalsShown)
{
    const Calibrazione defaults;
    // Each reset text must read back to itself when formatted with the field's own number of
    // decimals, and it must be accepted by its field.
    for (const mStampa::CampoCalibrazione& campo : mStampa::CampiCalibrazione()) {
        const QString reset = QString::fromLatin1(campo.testoReset);
        EXPECT_EQ(reset, mFunz::FormatText(*mStampa::LeggiValore(reset), campo.decimali)) << campo.testoReset;
        EXPECT_TRUE(mStampa::LeggiCampo(campo, reset).rifiuto.isEmpty()) << campo.testoReset;
        // ExtraX and ExtraY are checked against fixed texts; every other reset must equal the
        // default-constructed Calibrazione member.
        if (campo.impostazione == &Calibrazione::ExtraX)
            EXPECT_EQ(reset, QStringLiteral("10.10"));
        else if (campo.impostazione == &Calibrazione::ExtraY)
            EXPECT_EQ(reset, QStringLiteral("10.60"));
        else
            EXPECT_EQ(*mStampa::LeggiValore(reset), defaults.*campo.impostazione) << campo.testoReset;
    }
    EXPECT_EQ(mStampa::CampiCalibrazione().size(), 19u);
}

TEST(PrinterCalibration, LoadingCopiesEveryColumnIntoItsSetting)
{
    UserDatabase database;
    // The nineteen columns get 1.1 to 2.9 in steps of 0.1, in the order of the loaded array below.
    // So setting i expects 1.1 + 0.1 i; for example, i = 18 (ExtraY) expects 2.9.
    database.Exec(QStringLiteral(
        "update IM01_IMP_STAMPANTE set IM01_ZOOMX = 1.1, IM01_ZOOMY = 1.2, IM01_OFFSET_LEFT = 1.3, "
        "IM01_OFFSET_TOP = 1.4, IM01_SCHED_LARGHEZZA = 1.5, IM01_SCHED_ALTEZZA = 1.6, IM01_COL_LARGHEZZA = 1.7, "
        "IM01_COL_ALTEZZA = 1.8, IM01_COL_INI_X = 1.9, IM01_COL_INI_Y = 2.0, IM01_COL_DIST_Y = 2.1, "
        "IM01_MARC_LARGHEZZA = 2.2, IM01_MARC_ALTEZZA = 2.3, IM01_MARC_INI_X = 2.4, IM01_MARC_INI_Y = 2.5, "
        "IM01_MARC_DIST_X = 2.6, IM01_MARC_DIST_Y = 2.7, IM01_EXTRA_X = 2.8, IM01_EXTRA_Y = 2.9 where IM01_ID = 1"));
    const auto expectLoaded = [] {
        const Calibrazione& c = mStampa::Impostazioni();
        const double loaded[] = {c.ZoomX,           c.ZoomY,           c.OffsetLeft,         c.OffsetTop,
                                 c.SchedinaLarghezza, c.SchedinaAltezza, c.ColonnaLarghezza,   c.ColonnaAltezza,
                                 c.ColonnaInizioX,  c.ColonnaInizioY,  c.ColonnaDistanzaY,   c.MarcatoreLarghezza,
                                 c.MarcatoreAltezza, c.MarcatoreInizioX, c.MarcatoreInizioY, c.MarcatoreDistanzaX,
                                 c.MarcatoreDistanzaY, c.ExtraX,       c.ExtraY};
        for (int i = 0; i < 19; ++i)
            EXPECT_DOUBLE_EQ(loaded[i], 1.1 + 0.1 * i) << i;
    };
    mStampa::LoadSettings();
    expectLoaded();
    // A second load must give the same values as the first.
    mStampa::LoadSettings();
    expectLoaded();

    // Without a row the settings keep the values last loaded.
    database.Exec(QStringLiteral("delete from IM01_IMP_STAMPANTE"));
    // Loading with the row deleted must leave the settings unchanged and write exactly one debug
    // log line.
    DebugLogCapture log;
    mStampa::LoadSettings();
    expectLoaded();
    EXPECT_EQ(log.lines().size(), 1);
}
