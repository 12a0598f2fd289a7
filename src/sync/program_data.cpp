/*
 * Reads the program-data JSON document and turns it into play-online link records. Parse checks
 * the document's shape once, so the readers can take every element to be an object. The Read
 * helpers coerce loosely typed values. NewerVersions and ToGiocaOnline each walk the parsed
 * elements, and Store writes all the records in one transaction.
 */
#include "sync/program_data.h"

#include "common/app_version.h"
#include "db/giocaonline_store.h"
#include "db/transaction.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <vector>

namespace ProgramData {

std::optional<QJsonArray> Parse(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray elements = document.array();
    // A single element that is not an object rejects the whole document.
    for (const QJsonValue& element : elements) {
        if (!element.isObject())
            return std::nullopt;
    }
    return elements;
}

qint64 ReadInteger(const QJsonObject& element, const QString& key)
{
    const QJsonValue value = element.value(key);
    // Numbers, numeric strings and booleans all read as integers: " 12 " gives 12, true gives 1,
    // and "abc" gives 0.
    if (value.isDouble())
        return value.toInteger();
    if (value.isString())
        return value.toString().trimmed().toLongLong();
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    return 0;
}

QString ReadText(const QJsonObject& element, const QString& key)
{
    const QJsonValue value = element.value(key);
    if (value.isString())
        return value.toString();
    // A number becomes its shortest text, so 3 reads as "3".
    if (value.isDouble())
        return QString::number(value.toDouble());
    return QString();
}

std::optional<QDateTime> ReadDateTime(const QJsonObject& element, const QString& key)
{
    const QString text = element.value(key).toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // The plain "yyyy-MM-dd HH:mm:ss" form is tried first, then ISO 8601; an empty or null value
    // gives none before either is tried.
    QDateTime when = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!when.isValid())
        when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid())
        return std::nullopt;
    return when;
}

QStringList NewerVersions(const QJsonArray& elements, qint64 runningVersion)
{
    QStringList versions;
    for (const QJsonValue& value : elements) {
        const QJsonObject element = value.toObject();
        // Only elements with TB01_ID 0 name a version; link elements are skipped.
        if (ReadInteger(element, QStringLiteral("TB01_ID")) != 0)
            continue;
        const QString version = ReadText(element, QStringLiteral("TB01_URL")).trimmed();
        const std::optional<int> number = App::VersionNumber(version);
        // Version texts that VersionNumber cannot read are skipped.
        if (number && *number > runningVersion)
            versions.append(version);
    }
    return versions;
}

TB01_GIOCAONLINE ToGiocaOnline(const QJsonObject& element)
{
    TB01_GIOCAONLINE rec;
    rec.TB01_ID = ReadInteger(element, QStringLiteral("TB01_ID"));
    rec.TB01_DATAREG = ReadDateTime(element, QStringLiteral("TB01_DATAREG")).value_or(QDateTime());
    rec.TB01_DATAMOD = ReadDateTime(element, QStringLiteral("TB01_DATAMOD")).value_or(QDateTime());
    rec.TB01_CODICE = ReadText(element, QStringLiteral("TB01_CODICE"));
    rec.TB01_URL = ReadText(element, QStringLiteral("TB01_URL"));
    rec.TB01_HTMLFOCUS_WIN = ReadInteger(element, QStringLiteral("TB01_HTMLFOCUS_WIN")) == 1;
    rec.TB01_HTMLFOCUS_MAC = ReadInteger(element, QStringLiteral("TB01_HTMLFOCUS_MAC")) == 1;
    rec.TB01_INITIALTABS_WIN = ReadInteger(element, QStringLiteral("TB01_INITIALTABS_WIN"));
    rec.TB01_INITIALTABS_MAC = ReadInteger(element, QStringLiteral("TB01_INITIALTABS_MAC"));
    return rec;
}

bool Store(DbSQLite& db, const QJsonArray& elements)
{
    std::vector<TB01_GIOCAONLINE> links;
    // All records are built before the transaction opens, so it covers only the database write.
    links.reserve(static_cast<size_t>(elements.size()));
    for (const QJsonValue& element : elements)
        links.push_back(ToGiocaOnline(element.toObject()));
    Transaction transaction(db);
    // A failed step short-circuits the chain, so nothing is committed.
    return transaction.IsActive() && mDB::InsertUpdate_TB01(db, links) && transaction.Commit();
}

}  // namespace ProgramData
