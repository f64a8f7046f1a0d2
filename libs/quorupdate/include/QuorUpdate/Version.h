#pragma once

#include <QString>

namespace QuorUpdate {

// A version "major.minor.patch" of decimal numbers; "1.2" reads as 1.2.0
// and "1" as 1.0.0, and surrounding spaces are ignored. Any other text
// (empty, letters, more parts, a sign) is malformed. Malformed versions
// are equal to each other and less than every well-formed one, so a
// missing version counts as older than any real one.
class Version {
public:
    static Version parse(const QString& text);

    bool isValid() const { return m_valid; }

    friend bool operator<(const Version& a, const Version& b);
    friend bool operator==(const Version& a, const Version& b);
    friend bool operator<=(const Version& a, const Version& b) { return a < b || a == b; }

private:
    bool m_valid = false;
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
};

}
