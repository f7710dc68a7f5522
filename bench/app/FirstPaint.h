// Watches the application's events for the first paint of one widget.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace orb {

class TFirstPaint : public QObject {
 public:
  // Calls `painted` once, after `widget` has been painted for the first time.
  TFirstPaint(QWidget& widget, std::function<void()> painted);

  bool Seen() const { return FSeen; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& FWidget;
  std::function<void()> FPainted;
  bool FSeen = false;
};

}  // namespace orb
