#pragma once

#include "db/records.h"
#include "printing/printer_calibration.h"
#include "printing/print_job.h"
#include "printing/slip_geometry.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QVariantMap>
#include <QWidget>

class QPainter;
class QPrinter;

// Printing: the columns of a saved system on the game's play slips, five to a slip, where
// the printer calibration puts them; the calibration test page; the A4 summary sheet of a
// saved system. Every print makes a new page setup, shows the page-setup dialog and then
// the print dialog (ConfermaStampa), and ends silently when either is cancelled. The job
// keeps the page layout accepted in page setup and prints only the pages of the print
// dialog's range.
//
// The saved-systems page prints through this module: before each print it points
// VirtualRidotte at its own list of the selected system's columns and wVirtualPrint at the
// main window, then calls StampaSchedine(1, true) for the button "Stampa schedine", or
// StampaProspettoSuA4 with the selected system's row and mColor::WindowBackground() for
// "Stampa prospetto".
namespace mStampa {

// The columns that StampaSchedine marks, in print order: the caller's own list, not a copy,
// which must outlive the print. No list (no column) at start; the last one set stays.
extern const QList<ClsColonna>* VirtualRidotte;
// The window that owns the dialogs of the prints; none at start; the last one set stays.
extern QPointer<QWidget> wVirtualPrint;

// Loads the calibration, then prints the columns of VirtualRidotte from position `start`
// (counted from 1) five to a slip, one slip per page: with `all` slip after slip until the
// columns run out, without it one slip only. Both dialogs are owned by wVirtualPrint. A print
// of more than a few hundred slips asks first, saying how many.
void StampaSchedine(qint64 start, bool all);

// Whether a print of this many slips goes on: more than 300 are asked for first, saying how
// many. The slips are those of the print dialog's range.
bool ConfermaSchedine(qint64 schedine);

// Loads the calibration and prints one page with the whole calibrated layout: a title, the
// outline and label of every panel, every box position and every Extra box marked. The
// page-setup dialog has no owner, the print dialog wVirtualPrint.
void AvviaTestDiStampa();

// Prints the summary sheet of the saved system whose SS01_SISTEMI row is `sys` (column
// name to stored value, as the saved-systems list holds it): on every page the header in
// colour `c`, then the system's columns, read from the user database by sys's SS01_ID.
// Both dialogs are owned by wVirtualPrint. VirtualRidotte is not read.
void StampaProspettoSuA4(const QVariantMap& sys, const QColor& c);

// A page setup as the prints use it, in units of 1/72 inch: the whole sheet and the
// drawable area, whose top-left corner is the drawing origin.
struct ImpostazionePagina {
    QSize Foglio;
    QSize Area;
};
ImpostazionePagina ImpostazioneDi(const QPrinter& printer);

// The drawing of the prints, on a painter whose units are 1/72 inch from the top-left
// corner of the drawable area.

// The slips of StampaSchedine (from Schedine), with the calibration as last loaded; slip s
// (from 0) is page s + 1 of the job.
void DisegnaSchedine(LavoroDiStampa& lavoro, const ImpostazionePagina& ps, const QList<ClsColonna>& colonne,
                     const QList<Schedina>& schedine);
// The test page of AvviaTestDiStampa, with the calibration as last loaded.
void DisegnaTestDiStampa(QPainter& g, const ImpostazionePagina& ps);
// The pages of StampaProspettoSuA4.
void DisegnaProspetto(LavoroDiStampa& lavoro, const ImpostazionePagina& ps, const QVariantMap& sys, const QColor& c);
// The header of page `page` of the summary sheet; returns the y from which the body is drawn.
int StampaProspettoSuA4_Testata(QPainter& g, const ImpostazionePagina& ps, const QVariantMap& sys, const QColor& c,
                                int page);

}  // namespace mStampa
