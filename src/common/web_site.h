#pragma once

#include <QString>

// The product's web site: one base address (scheme and host, no trailing '/'), to which
// the help pages and the download page add their paths.
namespace WebSite {

inline QString BaseAddress() { return QStringLiteral("https://www.quintaroll.example"); }

// The base address followed directly by a path that begins with '/'.
inline QString Address(const QString& path) { return BaseAddress() + path; }

}  // namespace WebSite
