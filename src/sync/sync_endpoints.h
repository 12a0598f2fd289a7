#pragma once

#include <QString>

// The two web endpoints of the download: the product's web site (program data) and the
// data server (draw-archive page). Production uses Product(); tests point both base
// addresses at a server of their own.
struct SyncEndpoints {
    QString siteBase;        // scheme and host, without a trailing "/"
    QString dataServerBase;  // scheme and host, without a trailing "/"

    // The program-data document. On a file:// base, a folder, the folder's "index.json"
    // answers for the path, as a web server's index document does.
    QString ProgramDataUrl() const;
    QString DrawArchiveUrl() const { return dataServerBase + QStringLiteral("/archivio-estrazioni.php"); }

    // The product's addresses. QUINTAROLL_SITE_URL and QUINTAROLL_DATA_URL, when set, take
    // the place of the site's and of the data server's; a file:// address reads a folder
    // holding saved documents ("get-program-data/index.json", "archivio-estrazioni.php").
    static SyncEndpoints Product();
};
