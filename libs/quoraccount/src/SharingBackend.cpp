/*
 * Identifies a group member to the sharing calls by its userId, unchanged.
 */
#include "QuorAccount/SharingBackend.h"

namespace QuorAccount {

SharingBackend::SharingBackend(QObject* parent)
    : QObject(parent)
{
}

QString SharingBackend::memberIdFor(const GroupMember& member) const
{
    return member.userId;
}

}
