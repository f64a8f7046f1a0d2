/*
 * Checks an id and encodes it for use in a URL path.
 */
#include "util/PathSegment.h"

#include <QUrl>
#include <algorithm>

namespace PathSegment {

bool isUsable(const QString& id)
{
    // For an empty id all_of is true, so it is refused too.
    return !std::all_of(id.cbegin(), id.cend(), [](QChar c) { return c == QLatin1Char('.'); });
}

QString encode(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

}
