#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

class DbSQLite;
struct TB01_GIOCAONLINE;

// The program-data document: a JSON array of play-online link objects; the object whose
// TB01_ID is 0 carries the newest program version in TB01_URL.
namespace ProgramData {

// The document's elements; none when the text is not a JSON array of objects.
std::optional<QJsonArray> Parse(const QString& text);

// The values of one element, read as the link record holds them. A missing key or a value
// of another kind reads as 0, "" or no date.
qint64 ReadInteger(const QJsonObject& element, const QString& key);
QString ReadText(const QJsonObject& element, const QString& key);
// A date and time written "YYYY-MM-DD HH:MM:SS" (or ISO 8601); none for null or unreadable.
std::optional<QDateTime> ReadDateTime(const QJsonObject& element, const QString& key);

// The newest version named by the document, trimmed, when its version number
// (App::VersionNumber) is above the running program's; one per element with TB01_ID 0.
QStringList NewerVersions(const QJsonArray& elements, qint64 runningVersion);

// One element as a play-online link record (a flag is true exactly when it holds 1).
TB01_GIOCAONLINE ToGiocaOnline(const QJsonObject& element);

// Stores every element as a play-online link, in one transaction: all or none.
bool Store(DbSQLite& db, const QJsonArray& elements);

}  // namespace ProgramData
