/*
 * Finds empty pictures by comparing pixels with the first one, stopping at the first difference.
 */
#include "PictureCheck.h"

#include <QImage>

namespace PictureCheck {

bool isBlank(const QImage& image)
{
    if (image.isNull() || image.width() == 0 || image.height() == 0)
        return true;
    // A fixed 32-bit format makes the QRgb cast of the scan lines valid.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

}
