#pragma once

#include <QDate>
#include <QString>

// The application's identity: title, version numbers and localisable constants.
namespace App {

inline constexpr int kMajorVersion = 5;
inline constexpr int kMinorVersion = 10;
inline constexpr int kNonReleaseVersion = 510;

// "Quintaroll": the product name and the title stem of the main window.
QString Title();

// The version as the major number, a point and a two-digit minor number ("5.10").
QString VersioneMaxjMin();

// The build date of this version, 19 April 2024.
QDate DATACOMPILAZIONE();

// Caption of the confirming button of the message dialogs; the same text in every language.
QString kYes(const QString& language = QString());

// A version text compared as an integer: the first point removed, trimmed, read as a
// number ("5.10" gives 510, "2.12" gives 212, an empty or unreadable text gives 0).
int VersionNumber(const QString& version);

}  // namespace App
