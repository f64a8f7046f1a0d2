#pragma once

#include "QuorUpdate/Config.h"
#include "QuorUpdate/StatusHandler.h"

#include <QString>

class QWidget;

namespace QuorUpdate {

// The user's own update check: reports progress through the handler, shows
// the offer when there is one and a brief message when there is none or the
// check failed. Returns at once.
void runManualCheck(const Config& config, const QString& productName, QWidget* parent,
                    const StatusHandler& handler);

// The release notes of the running version, without blocking; nothing is
// shown when none are compiled in.
void showWhatsNew(const Config& config, const QString& productName, QWidget* parent);

// As showWhatsNew, asked for by the user: missing notes are reported as a
// brief message.
void showWhatsNewManual(const Config& config, const QString& productName, QWidget* parent,
                        const StatusHandler& handler);

}
