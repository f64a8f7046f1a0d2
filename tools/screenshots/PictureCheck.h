#pragma once

class QImage;

namespace PictureCheck {

// True for a picture that cannot show a window: null, of no size, or one
// colour all over (a grab of a window that never painted).
bool isBlank(const QImage& image);

}
