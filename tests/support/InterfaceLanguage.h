#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// Puts the program's compiled-in catalogue of one interface language in
// place, with that language's locale as the default, for the life of the
// object, as the program has them after it started in that language.
// English installs no catalogue: it shows the source texts.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const QString& code);
    ~InterfaceLanguage();

    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

    // Whether the language's catalogue loaded (always true for English).
    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    QLocale m_savedLocale;
    bool m_installed = false;
    bool m_loaded = false;
};
