/*
 * Installs a language's translator and switches the default locale on construction, and undoes
 * both on destruction.
 */
#include "support/InterfaceLanguage.h"

#include <QCoreApplication>

InterfaceLanguage::InterfaceLanguage(const QString& code)
{
    if (code == QLatin1String("en")) {
        m_loaded = true;
    } else if (m_translator.load(QStringLiteral(":/i18n/tallimor_%1.qm").arg(code))) {
        m_installed = QCoreApplication::installTranslator(&m_translator);
        m_loaded = m_installed;
    }
    // The default locale changes even when the catalogue did not load, so check isLoaded() first.
    QLocale::setDefault(QLocale(code));
}

InterfaceLanguage::~InterfaceLanguage()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_translator);
    // m_savedLocale was default-constructed before the constructor's body ran, so it holds the
    // default locale from before the switch.
    QLocale::setDefault(m_savedLocale);
}
