#pragma once

#include <QLocale>

// Puts back, when it ends, the default locale that held when it began; given a locale, makes
// it the default meanwhile.
class LocaleScope {
public:
    LocaleScope() = default;
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale m_previous;
};
