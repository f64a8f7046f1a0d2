#include "util/Utf16.h"

namespace Utf16 {

namespace {

// The first unit at or after i that is not half of a well-ordered pair.
qsizetype nextLoneSurrogate(const QString& text, qsizetype i)
{
    const qsizetype size = text.size();
    for (; i < size; ++i) {
        const QChar unit = text.at(i);
        if (!unit.isSurrogate())
            continue;
        if (unit.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

}

void replaceLoneSurrogates(QString& text)
{
    // Most texts have none: they are not detached for nothing.
    for (qsizetype i = nextLoneSurrogate(text, 0); i >= 0; i = nextLoneSurrogate(text, i + 1))
        text[i] = QChar::ReplacementCharacter;
}

QString withoutLoneSurrogates(QString text)
{
    replaceLoneSurrogates(text);
    return text;
}

bool isValid(const QString& text)
{
    return nextLoneSurrogate(text, 0) < 0;
}

}
