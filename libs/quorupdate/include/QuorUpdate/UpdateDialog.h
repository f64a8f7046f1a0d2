#pragma once

#include "QuorUpdate/Artifact.h"

#include <QDialog>

namespace QuorUpdate {

// Offers a newer version: its version and notes, and a button that opens
// its download page in the browser.
class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    UpdateDialog(const Artifact& artifact, const QString& currentVersion, const QString& productName,
                 QWidget* parent = nullptr);
};

}
