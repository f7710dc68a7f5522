// A single-line edit that also reports clicks and the moment the focus leaves it. With
// `chars` set it asks for room for that many digits, at any font size, and keeps that width.
#pragma once

#include <QLineEdit>

namespace orb {

class TOrbEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int chars READ chars WRITE setChars)

 public:
  explicit TOrbEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  // The digits the edit makes room for; 0 leaves the width to QLineEdit.
  int chars() const noexcept { return FChars; }
  void setChars(int chars);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The mouse button was released over the edit.
  void Click();
  // The focus went to another control (not when the whole window lost it).
  void Exit();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int FChars = 0;
};

}  // namespace orb
