#pragma once

#include <QString>

// An id put into a URL path as one segment of its own. Percent-encoding
// keeps "/", "?", "#" and "%" inside the segment, but "." and ".." (any id
// made only of dots) would still climb the path: URL handling, Qt's
// included, reads "%2E" as ".". Such ids are no ids at all.
namespace PathSegment {

// Not empty and not made only of dots.
bool isUsable(const QString& id);
// The id percent-encoded as one path segment.
QString encode(const QString& id);

}
