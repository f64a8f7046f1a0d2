#pragma once

#include "QuorAccount/GroupMember.h"
#include "QuorAccount/ShareMember.h"

#include <QList>
#include <QObject>

#include <functional>

namespace QuorAccount {

// What the sharing dialog asks of the program: the program talks to its
// own data service and hands the results back through the callbacks.
class SharingBackend : public QObject {
    Q_OBJECT

public:
    explicit SharingBackend(QObject* parent = nullptr);

    virtual void listMembers(const QString& accountId,
                             std::function<void(QList<ShareMember>)> done) = 0;
    virtual void shareWith(const QString& accountId, const QString& identifier, const QString& role,
                           std::function<void(bool ok, QString error)> done) = 0;
    virtual void removeShare(const QString& accountId, const QString& userId,
                             std::function<void(bool ok)> done) = 0;
    // The identifier the dialog passes to shareWith for a family member.
    virtual QString memberIdFor(const GroupMember& member) const;
};

}
