// A single-line edit that also reports clicks and the moment the focus leaves it.
#pragma once

#include <QLineEdit>

namespace orb {

class TOrbEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TOrbEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

 signals:
  // The mouse button was released over the edit.
  void Click();
  // The focus went to another control (not when the whole window lost it).
  void Exit();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace orb
