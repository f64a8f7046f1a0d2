#pragma once

#include "QuorFeedback/Config.h"

class QWidget;

namespace QuorFeedback {

// Shows the feedback window modally and returns when it is closed.
void openFeedback(const Config& config, QWidget* parent);

}
