#pragma once

#include <QWidget>

#include "twip_scale.h"

class QPushButton;

namespace pamuroko::ui {

class LabelBox;

// The instructions window Form2: the text in lbl1 and the button "わかりました".
class InstructionsWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit InstructionsWindow(const TwipScale& scale);

  LabelBox* lbl1() const { return lbl1_; }
  QPushButton* command1() const { return command1_; }

 signals:
  void closeRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Sizes, places, fonts and borders.
  void applyScale();

  TwipScale scale_;
  LabelBox* lbl1_;
  QPushButton* command1_;
};

}  // namespace pamuroko::ui
