/*
 * Turns version text into three numbers and compares validity first, then the numbers, so the
 * order is numeric and not alphabetical.
 */
#include "QuorUpdate/Version.h"

#include <QStringList>

#include <tuple>

namespace QuorUpdate {

Version Version::parse(const QString& text)
{
    Version version;
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() > 3)
        return version;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        bool ok = !part.isEmpty();
        // Digits are checked one by one because toInt() alone would accept "-1"; toInt() still
        // refuses a number too large for an int.
        for (const QChar c : part)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const int number = ok ? part.toInt(&ok) : 0;
        if (!ok)
            return version;
        numbers[i] = number;
    }
    version.m_valid = true;
    version.m_major = numbers[0];
    version.m_minor = numbers[1];
    version.m_patch = numbers[2];
    return version;
}

bool operator<(const Version& a, const Version& b)
{
    // With just one side valid, the malformed one is the lesser.
    if (a.m_valid != b.m_valid)
        return !a.m_valid;
    // Major decides first, then minor, then patch: 1.10.0 is above 1.9.9 because 10 > 9.
    return std::tie(a.m_major, a.m_minor, a.m_patch) < std::tie(b.m_major, b.m_minor, b.m_patch);
}

bool operator==(const Version& a, const Version& b)
{
    if (a.m_valid != b.m_valid)
        return false;
    return std::tie(a.m_major, a.m_minor, a.m_patch) == std::tie(b.m_major, b.m_minor, b.m_patch);
}

}
