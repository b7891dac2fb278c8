#pragma once
// The schematic's picture, drawn as vector graphics so that it stays sharp at any screen
// scale: the module's connection to a PLL, the FSK and ASK modulations with the settle time,
// and the bounce, jitter and glitch parasites, each under its caption.

#include <QWidget>

class QPainter;

namespace sorvan::gui {

class SchematicPicture : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 894;
  static constexpr int kHeight = 994;

  explicit SchematicPicture(QWidget* parent = nullptr);

  // Draws the whole picture at 100 % into `painter`, from (0, 0).
  static void draw(QPainter& painter);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace sorvan::gui
