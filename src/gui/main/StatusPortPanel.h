#pragma once
// Panel 0 of the main window's status bar: the port ("COM1".."COM12", empty when none)
// and a lamp that is bright green while the module link is open, dark green otherwise.

#include <QWidget>
#include <functional>

namespace sorvan::gui {

class StatusPortPanel : public QWidget {
  Q_OBJECT

 public:
  using PortSource = std::function<int()>;   // 1..12, 0 when no port is chosen
  using LinkSource = std::function<bool()>;  // true while the link is open

  explicit StatusPortPanel(QWidget* parent = nullptr);

  // Where the panel reads its state each time it is drawn.
  void setSources(PortSource port, LinkSource link);

  QString portText() const;
  bool linkOpen() const;

  static constexpr QRgb kLampOn = 0xFF00FF00;   // red 0, green 255, blue 0
  static constexpr QRgb kLampOff = 0xFF004000;  // red 0, green 64, blue 0

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override;

 private:
  PortSource port_;
  LinkSource link_;
};

}  // namespace sorvan::gui
