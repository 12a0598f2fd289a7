/*
 * Builds the download's two base addresses from environment variables or the product defaults, and
 * derives the request URLs from them.
 */
#include "sync/sync_endpoints.h"

#include "common/web_site.h"

#include <QUrl>

namespace {

// The address the environment variable holds, when set, else the given one; without a
// trailing "/".
QString baseAddress(const char* variable, const QString& standard)
{
    // A variable that is unset or holds only spaces falls back to the standard address.
    QString base = qEnvironmentVariable(variable).trimmed();
    if (base.isEmpty())
        base = standard;
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

}  // namespace

QString SyncEndpoints::ProgramDataUrl() const
{
    const QString address = siteBase + QStringLiteral("/get-program-data/");
    return QUrl(siteBase).isLocalFile() ? address + QStringLiteral("index.json") : address;
}

SyncEndpoints SyncEndpoints::Product()
{
    return {baseAddress("QUINTAROLL_SITE_URL", WebSite::BaseAddress()),
            baseAddress("QUINTAROLL_DATA_URL", QStringLiteral("https://dati.quintaroll.example"))};
}
