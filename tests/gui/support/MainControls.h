#pragma once
// The main window's controls as tests reach them: found by their object names, so tests see
// the window as a user does while the panels keep their controls private.

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace sorvan::gui {
class RemotePoller;
}

namespace sorvan::test {

struct MainControls {
  explicit MainControls(const QWidget& window);

  // The catalogue panel
  QGroupBox* cataloguePanel;
  QListWidget* catalogueList;
  QPushButton* newFrameButton;
  QPushButton* newScriptButton;
  QPushButton* copyButton;
  QPushButton* deleteButton;
  QPushButton* modifyButton;
  QPushButton* sendButton;
  QLabel* frameTile;
  QLabel* scriptTile;
  QLabel* moveUpArrow;
  QLabel* moveDownArrow;
  QLabel* listHelpLabel;
  // The frame panel
  QGroupBox* framePanel;
  QLineEdit* nameEdit;
  QLineEdit* contentEdit;
  QComboBox* bitDurationCombo;
  QComboBox* settleTimeCombo;
  QLabel* nrzRateLabel;
  QLabel* manchesterRateLabel;
  QRadioButton* askRadio;
  QRadioButton* fskRadio;
  QCheckBox* bounceCheck;
  QCheckBox* jitterCheck;
  QCheckBox* glitchCheck;
  QComboBox* bounceCombo;
  QComboBox* jitterCombo;
  QComboBox* glitchBitCombo;
  QComboBox* glitchAfterCombo;
  QComboBox* glitchDuringCombo;
  QLabel* parasitesHelpLabel;
  QLabel* frameHelpLabel;
  QPushButton* saveFrameButton;
  QPushButton* cancelFrameButton;
  QLineEdit* bitStringEdit;
  QLabel* durationLabel;
  QLabel* usedBitsLabel;
  // The script panel
  QGroupBox* scriptPanel;
  QLineEdit* scriptNameEdit;
  QPlainTextEdit* scriptEdit;
  QPushButton* testScriptButton;
  QComboBox* sendStatementCombo;
  QPushButton* cancelScriptButton;
  QPushButton* saveScriptButton;
  QLabel* scriptHelpLabel;
  // The status bar's port panel
  QWidget* portPanel;
  // Menus and actions
  QMenu* programMenu;
  QMenu* editMenu;
  QMenu* windowMenu;
  QMenu* helpMenu;
  QAction* hardwareSettingsAction;
  QAction* loadConfigurationAction;
  QAction* saveConfigurationAction;
  QAction* quitAction;
  QAction* undoAction;
  QAction* redoAction;
  QAction* connectionAction;
  QAction* sendAction;
  QAction* minimizeAction;
  QAction* maximizeAction;
  QAction* stayOnTopAction;
  QAction* tracesAction;
  QAction* helpIndexAction;
  QAction* helpContentAction;
  QAction* helpIndexItem;
  QAction* helpContentItem;
  QAction* schematicAction;
  QAction* aboutAction;
  sorvan::gui::RemotePoller* remotePoller;
  QTimer* remoteHideTimer;
};

}  // namespace sorvan::test
