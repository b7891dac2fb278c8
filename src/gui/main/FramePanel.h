#pragma once
// The "Frame parameters" group: name and content, the seven value lists with the baud-rate
// labels, modulation and parasites, Save and Cancel, and the encoder's results. It shows a
// frame record read by the core, encodes its content and builds a record back; it keeps the
// last encoded frame, which the record builder needs.
//   FramePanel.cpp         showing a record, building one, the lists and the parasite boxes
//   FramePanelLayout.cpp   the controls and their connections
//   FramePanelResults.cpp  the results, with the encoder's message or live while editing
//   FramePanelSetUp.cpp    the panel set up field by field from outside

#include <QGroupBox>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/catalogue/EditModes.h"
#include "core/frame/ValueLists.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace sorvan::catalogue {
struct FrameRecordView;
}

namespace sorvan::frame {
struct EncodeResult;
struct FrameSettings;
}  // namespace sorvan::frame

namespace sorvan::gui {

class FramePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit FramePanel(QWidget* parent);

  // Fills the value lists with their items and initial selections.
  void fillValueLists();
  // Shows a frame record as far as it can be read; false, after its message, when it cannot
  // be read whole.
  bool showFrame(const catalogue::FrameRecordView& view);
  // Encodes the content at the chosen bit duration and settle time into the results; false,
  // after its message, when the content is refused.
  bool encodeFrame();
  // The record of what the panel shows; empty, after its message, when the parameters are
  // refused. Must follow a successful encodeFrame().
  std::string buildFrameRecord();
  // The results as encodeFrame() gives them, without a message box: what Save would refuse
  // (the content or the parameters) shows as the result line's text, in red.
  void previewResults();
  // Empties the result line, "Used bits :" and "Duration :": the frame they described is no
  // longer shown.
  void clearResults();

  // What a transmission's time limit is computed from: the length of the BitString shown in
  // "Result :" and the chosen settle index (0 when none is chosen).
  int bitStringLength() const;
  int settleIndex() const;
  // The last frame encoded successfully (padded BitString as hex, and its length in bits).
  const std::string& lastEncodedHex() const { return lastEncodedHex_; }
  std::int32_t lastEncodedBits() const { return lastEncodedBits_; }

  // ---- Set up from outside, as the remote "SendP" does (FramePanelSetUp.cpp) ----
  void setContent(const std::string& content);
  // The item texts of a value list as shown, leading blanks included.
  std::vector<std::string> valueItems(frame::ValueList list) const;
  // Selects an item without running the list's change handler.
  void selectValueItem(frame::ValueList list, int index);
  void setModulation(bool fsk);

  // The frame the controls describe now, saved or not.
  frame::FrameSettings settingsShown() const;

  // Applies an edit mode's state to one of the panel's control groups.
  void applyControlState(catalogue::ControlGroup group, catalogue::ControlState state);
  // The keyboard in the name field, its text selected, so typing renames the entry.
  void focusName();

 public slots:
  // The baud-rate labels follow the bit duration.
  void updateBaudRates();
  // Each parasite list follows its box while the box is enabled.
  void followParasiteBoxes();
  // While the frame is edited, the results follow each change of its content or parameters.
  void followEdits();

 signals:
  void saveClicked();
  void cancelClicked();
  void helpClicked();
  void parasitesHelpClicked();
  // Characters the file cannot hold were typed in the name or content and refused.
  void textRefused(const QString& note);
  // Content, name, a list, the modulation or a parasite box changed, by the user or not.
  void settingsEdited();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout (FramePanelLayout.cpp)
  void buildNameAndTiming();
  void buildBaudRatePanel();
  void buildModulation();
  void buildParasites();
  void buildResults();
  void connectControls();

  void setParasiteBox(QCheckBox* box, bool checked);
  frame::EncodeResult encodeShownContent() const;
  // "Used bits :", "Duration :" and the last encoded frame, as far as the result gives them.
  void showEncodedCounts(const frame::EncodeResult& result);
  // The result line: a BitString, or a refusal in red (its first line; the whole as tooltip).
  void showResultLine(const std::string& bitString, const std::string& refusal = {});
  void setListsOpen(std::initializer_list<QComboBox*> lists, bool open, bool painted);
  QComboBox* valueList(frame::ValueList list) const;

  QLineEdit* nameEdit_ = nullptr;
  QLineEdit* contentEdit_ = nullptr;
  QComboBox* bitDurationCombo_ = nullptr;
  QComboBox* settleTimeCombo_ = nullptr;
  QFrame* baudRatePanel_ = nullptr;
  QLabel* nrzRateLabel_ = nullptr;
  QLabel* manchesterRateLabel_ = nullptr;
  QRadioButton* askRadio_ = nullptr;
  QRadioButton* fskRadio_ = nullptr;
  QLabel* parasitesHelpLabel_ = nullptr;
  QCheckBox* bounceCheck_ = nullptr;
  QCheckBox* jitterCheck_ = nullptr;
  QCheckBox* glitchCheck_ = nullptr;
  QComboBox* bounceCombo_ = nullptr;
  QComboBox* jitterCombo_ = nullptr;
  QComboBox* glitchBitCombo_ = nullptr;
  QComboBox* glitchAfterCombo_ = nullptr;
  QComboBox* glitchDuringCombo_ = nullptr;
  QPushButton* saveFrameButton_ = nullptr;
  QPushButton* cancelFrameButton_ = nullptr;
  QLineEdit* bitStringEdit_ = nullptr;
  QLabel* durationLabel_ = nullptr;
  QLabel* usedBitsLabel_ = nullptr;
  QLabel* frameHelpLabel_ = nullptr;

  bool resultRefused_ = false;
  std::string lastEncodedHex_;
  std::int32_t lastEncodedBits_ = 0;
};

}  // namespace sorvan::gui
