#pragma once

#include <QString>

// The platform's line end: carriage return and line feed on Windows, line feed elsewhere.
inline QString PlatformLineEnd()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}
