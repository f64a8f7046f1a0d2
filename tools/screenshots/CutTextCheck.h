#pragma once

#include <QStringList>

class QWidget;

// Finds the texts a window shows cut: a label, button or header section
// narrower than its text in its own font. Labels that wrap or elide by
// design (ElidedLabel) are left out.
namespace CutTextCheck {

QStringList cutTexts(QWidget* window);

}
