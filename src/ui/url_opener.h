#pragma once

#include <QString>

// The seam through which any code opens a web address in the user's default browser.
// Production opens it with QDesktopServices; tests install one that records the addresses.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Asks the browser to show the address; true when the platform accepted the request.
    virtual bool ShowURL(const QString& address) = 0;

    // The opener in use: the one installed, else the desktop's browser.
    static UrlOpener& current();

    // Installs an opener (not owned); nullptr restores the desktop's. Returns the previous one.
    static UrlOpener* install(UrlOpener* opener);
};
