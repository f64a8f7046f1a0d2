/*
 * Profile of the signed-in user, as read from the "/me" answer.
 */
#pragma once

#include <QDateTime>
#include <QString>

namespace QuorAccount {

struct User {
    QString id;
    QString email;
    QString displayName;
    QString username;
    QString avatarUrl;
    QDateTime createdAt;
};

}
