// Takes firings that happen on another thread (the schedule thread) to the thread of a Qt
// event loop: the receiver's own thread, normally the GUI thread. A reported firing becomes
// the signal `fired`; posted work runs there as well. Both go through the event loop in the
// order they were handed over. Once the receiver is gone they are dropped, so the functions
// that Reporter() and Poster() give may outlive it.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include <orbschedule/toolkit/DateUtils.h>

namespace orb {

class TOrbFiringReceiver : public QObject {
  Q_OBJECT

 public:
  using TReporter = std::function<void(const std::string& name, TDateTime moment)>;
  using TPoster = std::function<void(std::function<void()> work)>;

  explicit TOrbFiringReceiver(QObject* parent = nullptr);
  ~TOrbFiringReceiver() override;

  // Callable from any thread, also after the receiver is gone: the reporter has `fired`
  // emitted on the receiver's thread with the name and moment; the poster runs the work there,
  // an error it raises getting the application's standard error report.
  TReporter Reporter() const;
  TPoster Poster() const;

 Q_SIGNALS:
  void fired(const QString& name, const QDateTime& moment);

 private:
  struct TGate;
  std::shared_ptr<TGate> FGate;
};

}  // namespace orb
