#pragma once

#include "common/web_site.h"

#include <QString>

// The two web endpoints of the download: the product's web site (program data) and the
// data server (draw-archive page). Production uses Product(); tests point both base
// addresses at a server of their own.
struct SyncEndpoints {
    QString siteBase;        // scheme and host, without a trailing "/"
    QString dataServerBase;  // scheme and host, without a trailing "/"

    QString ProgramDataUrl() const { return siteBase + QStringLiteral("/get-program-data/"); }
    QString DrawArchiveUrl() const { return dataServerBase + QStringLiteral("/archivio-estrazioni.php"); }

    static SyncEndpoints Product()
    {
        return {WebSite::BaseAddress(), QStringLiteral("https://dati.quintaroll.example")};
    }
};
