#pragma once

#include "db/records.h"

#include <QString>
#include <optional>
#include <span>

// The printer calibration: where the play slip lies on the printer's page and where its
// boxes lie on the slip. The user database keeps it in row 1 of IM01_IMP_STAMPANTE.
namespace mStampa {

// The nineteen settings, lengths in millimetres on the slip before the two scale factors
// apply, with the values they hold until the first load.
struct Calibrazione {
    double ZoomX = 1.0111;             // multiplies the horizontal scale
    double ZoomY = 1.0011;             // multiplies the vertical scale
    double SchedinaLarghezza = 99;     // the sheet's full width stands for this many mm
    double SchedinaAltezza = 220;      // the sheet's full height stands for this many mm
    double OffsetLeft = 1.6;           // added to every horizontal position
    double OffsetTop = 1.3;            // added to every vertical position
    double ColonnaInizioX = 10;        // left edge of the five panels
    double ColonnaInizioY = 30;        // top edge of the first panel
    double ColonnaLarghezza = 75;      // panel width
    double ColonnaAltezza = 22.5;      // panel height
    double ColonnaDistanzaY = 24.5;    // from the top of one panel to the top of the next
    double MarcatoreInizioX = 1.4;     // from the panel's left edge to the first column of boxes
    double MarcatoreInizioY = 1.6;     // from the panel's top edge to the first row of boxes
    double MarcatoreLarghezza = 2.9;   // width of one mark
    double MarcatoreAltezza = 1.7;     // height of one mark
    double MarcatoreDistanzaX = 4.95;  // from one column of boxes to the next
    double MarcatoreDistanzaY = 3.5;   // from one row of boxes to the next
    double ExtraX = 0;                 // Extra box: beyond the panel's right edge
    double ExtraY = 0;                 // Extra box: below the first row of boxes
};

// The settings as last loaded; the defaults before the first load.
const Calibrazione& Impostazioni();

// Copies row 1 of the calibration into the settings. When the row cannot be read the
// settings keep their values and a debug line says so.
void LoadSettings();

// One calibration value as the calibration page edits it, in the page's order: its column,
// its setting, the decimals its field shows (which are those the store keeps), the text that
// resets it and whether it must be above zero: a zoom factor or a size, which at zero or
// below leaves nothing visible on the slip.
struct CampoCalibrazione {
    double IM01_IMP_STAMPANTE::*colonna;
    double Calibrazione::*impostazione;
    int decimali;
    const char* testoReset;
    bool positivo;
};
std::span<const CampoCalibrazione> CampiCalibrazione();

// The number a calibration field holds: decimal digits with a point or a comma before the
// decimals, an optional sign and blanks around them. None for any other text: empty,
// letters, units, an exponent, a second separator, or a number too large to hold.
std::optional<double> LeggiValore(const QString& text);

// A field's text read for saving: its value, or why it cannot be stored (in the words of the
// page's message): it is not a number, or the field must be above zero and the value, kept
// with the field's decimals, is not.
struct ValoreCampo {
    double valore = 0;
    QString rifiuto;  // empty when the value can be stored
};
ValoreCampo LeggiCampo(const CampoCalibrazione& campo, const QString& text);

}  // namespace mStampa
