#pragma once

#include <QDate>
#include <QString>
#include <optional>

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

// A version text as an integer to compare: the digits of its leading "major.minor", blanks
// around it ignored, joined ("5.10" gives 510, "2.12" gives 212, "5.9" gives 59, "5.10abc"
// and "5.10.3" give 510). A text that does not begin with a digit, or whose digits do not
// fit in nine places, has no version.
std::optional<int> VersionNumber(const QString& version);

}  // namespace App
