#pragma once

#include "QuorUpdate/Config.h"

#include <QDialog>

namespace QuorUpdate {

// The release notes of the running version, compiled into the resources
// under ":/quorupdate/notes/<product key>/<version>.md".
class WhatsNewDialog : public QDialog {
    Q_OBJECT

public:
    WhatsNewDialog(const Config& config, const QString& productName, QWidget* parent = nullptr);

    // The notes of the configured version; empty when none are compiled in.
    static QString notesFor(const Config& config);
};

}
