#pragma once

#include <QString>

namespace QuorAccount {

// A member of the signed-in user's family group.
struct GroupMember {
    QString userId;
    QString email;
    QString displayName;
    QString role;
};

}
