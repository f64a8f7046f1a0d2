/*
 * Lets the user share one account with members of the family group and take that access back. Two
 * independent loads feed the dialog: the backend's member list and the client's family group,
 * which may answer in either order. Both end in showOffers, which offers the group minus the user
 * and those who already have access. After a successful share or removal the member list is loaded
 * again instead of being edited in place. setBusy decides which buttons are enabled and runs after
 * each change it depends on.
 */
#include "QuorAccount/ShareMembersDialog.h"

#include "QuorAccount/AccountClient.h"
#include "QuorAccount/AuthClient.h"
#include "QuorAccount/Client.h"
#include "QuorAccount/SharingBackend.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace QuorAccount {

namespace {

// Falls back from the display name to the email and then to the id, so a row has some text even
// for a sparse record.
QString nameOf(const QString& displayName, const QString& email, const QString& id)
{
    if (!displayName.isEmpty())
        return displayName;
    return email.isEmpty() ? id : email;
}

QString nameOf(const ShareMember& member)
{
    return nameOf(member.displayName, member.email, member.userId);
}

QString nameOf(const GroupMember& member)
{
    return nameOf(member.displayName, member.email, member.userId);
}

QLabel* wrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Names are chosen by other people and error texts come from the service:
// they are shown as text, never read as markup with links.
QMessageBox::StandardButton showPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}

// The client and the backend are used long after construction, by later loads, shares and
// removals, so both must outlive the dialog.
ShareMembersDialog::ShareMembersDialog(Client* client, SharingBackend* backend, const QString& accountId,
                                       const Strings& strings, QWidget* parent)
    : QDialog(parent)
    , m_client(client)
    , m_backend(backend)
    , m_accountId(accountId)
    , m_strings(strings)
    , m_memberList(new QListWidget(this))
    , m_emptyLabel(wrappedLabel(strings.emptyText, this))
    , m_noGroupLabel(wrappedLabel(strings.noGroupText, this))
    , m_addLabel(wrappedLabel(strings.addMemberLabel.isEmpty() ? tr("Share with a member of your family group:")
                                                               : strings.addMemberLabel,
                              this))
    , m_offers(new QComboBox(this))
    , m_shareButton(new QPushButton(strings.shareButton, this))
    , m_removeButton(new QPushButton(strings.removeButton, this))
{
    setWindowTitle(strings.title);
    setModal(true);
    m_memberList->setObjectName(QStringLiteral("memberList"));
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_noGroupLabel->setObjectName(QStringLiteral("noGroupLabel"));
    m_offers->setObjectName(QStringLiteral("groupMembers"));
    m_shareButton->setObjectName(QStringLiteral("shareButton"));
    m_removeButton->setObjectName(QStringLiteral("removeButton"));

    auto* heading = wrappedLabel(strings.heading, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* header = wrappedLabel(strings.sharedWithHeader, this);
    header->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(wrappedLabel(strings.description, this));
    layout->addSpacing(8);
    layout->addWidget(header);
    if (!strings.sharedWithHint.isEmpty())
        layout->addWidget(wrappedLabel(strings.sharedWithHint, this));
    layout->addWidget(m_memberList);
    layout->addWidget(m_emptyLabel);
    layout->addWidget(m_removeButton, 0, Qt::AlignRight);
    layout->addSpacing(8);
    layout->addWidget(m_addLabel);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(m_offers, 1);
    addRow->addWidget(m_shareButton);
    layout->addLayout(addRow);
    layout->addWidget(m_noGroupLabel);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(strings.closeButton, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(m_shareButton, &QPushButton::clicked, this, &ShareMembersDialog::shareSelected);
    connect(m_removeButton, &QPushButton::clicked, this, &ShareMembersDialog::removeSelected);
    // Passing the present flag leaves the busy state alone and only works out the buttons again
    // for the new selection.
    connect(m_memberList, &QListWidget::itemSelectionChanged, this, [this] { setBusy(m_busy); });

    // Both notes stay hidden until an answer arrives, so the dialog does not claim an empty list
    // or a missing group too early.
    m_emptyLabel->hide();
    m_noGroupLabel->hide();
    setBusy(false);
    // The loads come last because a backend that answers at once runs showMembers inside this
    // call, and that needs the finished layout and labels.
    loadMembers();
    loadGroup();
}

// Buttons depend on more than the flag. When idle with two offers and no selected row, sharing is
// enabled and removing is not.
void ShareMembersDialog::setBusy(bool busy)
{
    m_busy = busy;
    m_removeButton->setEnabled(!busy && selectedRow() >= 0);
    m_shareButton->setEnabled(!busy && m_offers->count() > 0);
}

// Returns -1 without a selection. The row is also the index into m_members, because showMembers
// adds one item per member in the same order.
int ShareMembersDialog::selectedRow() const
{
    // The selection, not the current row: focus alone gives a current row.
    const QList<QListWidgetItem*> selected = m_memberList->selectedItems();
    return selected.isEmpty() ? -1 : m_memberList->row(selected.first());
}

void ShareMembersDialog::loadMembers()
{
    QPointer<ShareMembersDialog> self(this);
    m_backend->listMembers(m_accountId, [self](const QList<ShareMember>& members) {
        if (self)
            self->showMembers(members);
    });
}

void ShareMembersDialog::loadGroup()
{
    QPointer<ShareMembersDialog> self(this);
    m_client->account()->fetchFamilyGroup([self](const QList<GroupMember>& members, const QString& error) {
        if (!self)
            return;
        // A failure is no news about the group: what is listed stays.
        if (error.isEmpty())
            self->m_group = members;
        // A later success brings an empty error and so clears an old message. The loaded flag
        // below is set on failure too: it means answered, not succeeded.
        self->m_groupError = error;
        self->m_groupLoaded = true;
        self->showOffers();
    });
}

void ShareMembersDialog::showMembers(const QList<ShareMember>& members)
{
    m_members = members;
    m_memberList->clear();
    for (const ShareMember& member : members) {
        QString line = nameOf(member);
        // When the name has already fallen back to the email, the address is not printed a second
        // time.
        if (!member.email.isEmpty() && member.email != line)
            line += QStringLiteral(" <%1>").arg(member.email);
        // A role without an entry in roleNames is shown by its raw name.
        if (!member.role.isEmpty())
            line += QStringLiteral(" · ") + m_strings.roleNames.value(member.role, member.role);
        m_memberList->addItem(line);
    }
    m_memberList->setVisible(!members.isEmpty());
    m_emptyLabel->setVisible(members.isEmpty());
    // Measured only now, since the width comes from the rows just added. The offers follow because
    // isShared reads the new m_members.
    widenToMembers();
    showOffers();
}

// The texts around the list wrap; a member's row does not. The list is as
// wide as its longest row, up to what the screen leaves beside the frame.
void ShareMembersDialog::widenToMembers()
{
    // Room for the scroll bar is counted even while it is hidden. A longest row of 400 with a
    // frame of 1 and a scroll bar of 16 gives 418. On a screen 1280 wide, with margins of 11 and a
    // window frame of 2 in total, the limit is 1256, so 418 is used; a row of 1500 would be cut to
    // 1256.
    const int rows = m_memberList->sizeHintForColumn(0) + 2 * m_memberList->frameWidth()
        + m_memberList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_memberList);
    const QMargins margins = layout()->contentsMargins();
    // Without a known screen the limit equals the wish, so nothing is cut.
    int room = rows;
    if (const QScreen* shown = screen())
        room = shown->availableGeometry().width() - margins.left() - margins.right()
            - (frameGeometry().width() - width());
    m_memberList->setMinimumWidth(std::min(rows, room));
}

bool ShareMembersDialog::isShared(const GroupMember& candidate) const
{
    // The backend may know a member by another id than the family group does, so both ids are
    // compared, and then the email. An empty email is left out, or two people without one would
    // count as the same.
    const QString id = m_backend->memberIdFor(candidate);
    for (const ShareMember& member : m_members) {
        if (member.userId == id || member.userId == candidate.userId
            || (!candidate.email.isEmpty() && member.email == candidate.email))
            return true;
    }
    return false;
}

void ShareMembersDialog::showOffers()
{
    // Rebuilt from scratch, so the choice made in the box is lost with each call.
    m_offers->clear();
    const QString self = m_client->auth()->userId();
    for (int i = 0; i < m_group.size(); ++i) {
        const GroupMember& candidate = m_group.at(i);
        if ((!self.isEmpty() && candidate.userId == self) || isShared(candidate))
            continue;
        // The item carries its index in m_group, which differs from its row in the box. In a group
        // of the user, a member who has access and a third one, the third is row 0 with data 2.
        m_offers->addItem(nameOf(candidate), i);
    }
    // Before the group has answered nothing is offered and nothing is said.
    const bool noGroup = m_groupLoaded && m_group.isEmpty();
    // If the first load fails, the group is still empty and both flags are true: the label gives
    // the error and the add row is hidden. When all members already have access, the row stays
    // visible and only the button is disabled.
    const bool failed = !m_groupError.isEmpty();
    m_noGroupLabel->setText(failed ? tr("Could not load your family group: %1").arg(m_groupError)
                                   : m_strings.noGroupText);
    m_noGroupLabel->setVisible(noGroup || failed);
    m_addLabel->setVisible(!noGroup);
    m_offers->setVisible(!noGroup);
    m_shareButton->setVisible(!noGroup);
    // The number of offers has changed, so the share button is worked out again without ending a
    // request under way.
    setBusy(m_busy);
}

void ShareMembersDialog::shareSelected()
{
    // An empty box gives an invalid QVariant, which reads as 0 and would pass for the first
    // member. The currentIndex check below catches that.
    const int index = m_offers->currentData().toInt();
    if (m_offers->currentIndex() < 0 || index < 0 || index >= m_group.size())
        return;
    const QString identifier = m_backend->memberIdFor(m_group.at(index));
    // Set before the call, so a second click cannot send the request twice and a backend that
    // answers at once can still reset it.
    setBusy(true);
    QPointer<ShareMembersDialog> self(this);
    m_backend->shareWith(m_accountId, identifier, m_strings.defaultRole, [self](bool ok, const QString& error) {
        if (!self)
            return;
        // Released before the message box, which would otherwise hold the dialog busy until it is
        // closed.
        self->setBusy(false);
        if (!ok) {
            showPlainMessage(self, QMessageBox::Warning, self->m_strings.shareFailedTitle, error, QMessageBox::Ok,
                             QMessageBox::Ok);
            return;
        }
        emit self->sharingChanged();
        self->loadMembers();
    });
}

void ShareMembersDialog::removeSelected()
{
    const int row = selectedRow();
    if (row < 0 || row >= m_members.size())
        return;
    // A copy, because a late member list can replace m_members while the question is open. The
    // callback needs the name as well.
    const ShareMember member = m_members.at(row);
    const auto answer = showPlainMessage(this, QMessageBox::Question, m_strings.removeConfirmTitle,
                                         m_strings.removeConfirmText.arg(nameOf(member)),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Closing the question without an answer counts as No, which is also the default button.
    if (answer != QMessageBox::Yes)
        return;
    setBusy(true);
    QPointer<ShareMembersDialog> self(this);
    m_backend->removeShare(m_accountId, member.userId, [self, member](bool ok) {
        if (!self)
            return;
        self->setBusy(false);
        if (!ok) {
            // removeShare reports only success or failure, so the text gives no cause.
            showPlainMessage(self, QMessageBox::Warning, self->m_strings.removeFailedTitle,
                             tr("%1 still has access. Please try again later.").arg(nameOf(member)),
                             QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        emit self->sharingChanged();
        self->loadMembers();
    });
}

}
