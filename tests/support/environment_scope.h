#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Sets an environment variable while it lives, and puts back what it was (or unsets it) when it
// ends.
class EnvironmentScope {
public:
    EnvironmentScope(const char* variable, const QString& value)
        : m_name(variable), m_wasSet(qEnvironmentVariableIsSet(variable)), m_previous(qgetenv(variable))
    {
        qputenv(variable, value.toUtf8());
    }
    ~EnvironmentScope()
    {
        if (m_wasSet)
            qputenv(m_name.constData(), m_previous);
        else
            qunsetenv(m_name.constData());
    }
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    QByteArray m_name;
    bool m_wasSet;
    QByteArray m_previous;
};
