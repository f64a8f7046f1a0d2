#pragma once

#include "services/BackupResult.h"

#include <QWidget>
#include <optional>

class AppState;
class QDate;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

// The preferences window: a category list beside four pages (General,
// Register, Data & Sync, About). Every choice takes effect and is stored
// the moment it is made; there is nothing to confirm.
class SettingsScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsScreen(AppState* state, QWidget* parent = nullptr);
    ~SettingsScreen() override;

    // Reloads the deleted accounts and the sign-in and sync lines; the
    // General and Register pages keep what they show.
    void refresh();

    // The name offered for a backup written on that day.
    static QString backupFileName(const QDate& day);

signals:
    // The ledger's accounts may have changed under the sidebar: after a
    // restored account and after every completed backup import.
    void deletedAccountRestored();

private slots:
    void onCategoryChanged(int row);
    void onThemeChanged(int index);
    void onFontScaleChanged(int index);
    void onWeekStartChanged(int index);
    void onLanguageChanged(int index);
    void onRegisterOrderChanged(bool checked);
    void onTwoLineModeChanged(bool checked);
    void onAutoDecimalChanged(bool checked);
    void onAccentChanged(const QColor& colour);
    void openAccentDialog();
    void restoreSelectedAccount();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createGeneralPage();
    QWidget* createRegisterPage();
    QWidget* createDataPage();
    QWidget* createAboutPage();
    QWidget* createSectionHeader(const QString& title, const QString& description);
    QFrame* createSeparator();
    void styleAccentSwatch(QPushButton* button, const QColor& colour, bool selected);
    void loadDeletedAccounts();

    void buildCategoryList();
    void styleCategoryList();
    void fitCategoryList();
    void connectPageKeys();
    QWidget* createSyncSection();
    QWidget* createBackupSection();
    QWidget* createDeletedAccountsSection();
    void refreshSyncLines();
    void syncNow();
    void forceFullSync();
    void startSync(bool forced);
    void restoreSyncButtons(bool forced);
    void exportBackup(QPushButton* button);
    void importBackup(QPushButton* button);
    // The user's answer to the Import Mode question; nullopt when cancelled.
    std::optional<ImportMode> askImportMode();

    AppState* m_state;
    QListWidget* m_categoryList = nullptr;
    QStackedWidget* m_pages = nullptr;
    QComboBox* m_themeCombo = nullptr;
    QPushButton* m_accentSwatch = nullptr;
    QComboBox* m_fontScaleCombo = nullptr;
    QComboBox* m_weekStartCombo = nullptr;
    QComboBox* m_languageCombo = nullptr;
    QCheckBox* m_newestFirstCheck = nullptr;
    QCheckBox* m_twoLineCheck = nullptr;
    QCheckBox* m_autoDecimalCheck = nullptr;
    QLabel* m_signInLabel = nullptr;
    QLabel* m_lastSyncLabel = nullptr;
    QPushButton* m_syncNowButton = nullptr;
    QPushButton* m_forceSyncButton = nullptr;
    QWidget* m_syncButtonRow = nullptr;
    QWidget* m_deletedSection = nullptr;
    QListWidget* m_deletedList = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QLabel* m_versionLabel = nullptr;
};
