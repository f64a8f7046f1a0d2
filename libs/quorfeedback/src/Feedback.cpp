/*
 * Runs the feedback window from the stack, so it is destroyed on return, along with a request
 * still under way.
 */
#include "QuorFeedback/Feedback.h"

#include "QuorFeedback/FeedbackDialog.h"

namespace QuorFeedback {

void openFeedback(const Config& config, QWidget* parent)
{
    FeedbackDialog dialog(config, parent);
    dialog.exec();
}

}
