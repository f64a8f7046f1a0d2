#pragma once

#include <QString>

// Text that is valid Unicode. QString holds UTF-16 units, and readers of
// outside input (JSON's "\ud800" escapes, UTF-16 files) can hand over a
// surrogate without its other half, which no later reader, SQLite or the
// screen can make sense of.
namespace Utf16 {

// Every surrogate that is not the first half of a pair followed by its
// second half becomes U+FFFD, so a reversed pair gives two of them.
void replaceLoneSurrogates(QString& text);
QString withoutLoneSurrogates(QString text);

// True when every surrogate is half of a pair in the right order.
bool isValid(const QString& text);

}
