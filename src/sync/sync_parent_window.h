#pragma once

#include <QString>

// What the download window asks of the main window that opens it.
class SyncParentWindow {
public:
    virtual ~SyncParentWindow() = default;
    // Rebuilds the application's dictionary of play-online links from the archive.
    virtual void RefreshDicGiocaOnline() = 0;
    // Announces a newer program version (the version text as the document writes it).
    virtual void VisualizzaPopupNuovaVersione(const QString& version) = 0;
    // Reloads the archive page (its RefreshData).
    virtual void RefreshArchivePage() = 0;
};
