#include "toolkit/qt/OrbFiringReceiver.h"

#include <QMetaObject>
#include <mutex>

#include "toolkit/qt/OrbApplication.h"
#include "toolkit/qt/OrbQtDateTime.h"

namespace orb {

// What the handed-out functions hold: the receiver while it lives. Handing over and the
// receiver's end take the mutex, so nothing is queued to a receiver that is going.
struct TOrbFiringReceiver::TGate {
  std::mutex Mutex;
  TOrbFiringReceiver* Receiver = nullptr;

  // Queues call(receiver) to the receiver's event loop.
  template <class F>
  void Queue(F call) {
    std::lock_guard lock(Mutex);
    if (!Receiver) return;
    QMetaObject::invokeMethod(
        Receiver, [receiver = Receiver, call = std::move(call)] { call(*receiver); },
        Qt::QueuedConnection);
  }
};

TOrbFiringReceiver::TOrbFiringReceiver(QObject* parent)
    : QObject(parent), FGate(std::make_shared<TGate>()) {
  FGate->Receiver = this;
}

TOrbFiringReceiver::~TOrbFiringReceiver() {
  std::lock_guard lock(FGate->Mutex);
  FGate->Receiver = nullptr;
}

TOrbFiringReceiver::TReporter TOrbFiringReceiver::Reporter() const {
  return [gate = FGate](const std::string& name, TDateTime moment) {
    const QString text = QString::fromStdString(name);
    const QDateTime at(DateTimeToQDate(moment), DateTimeToQTime(moment));
    gate->Queue([text, at](TOrbFiringReceiver& receiver) { emit receiver.fired(text, at); });
  };
}

TOrbFiringReceiver::TPoster TOrbFiringReceiver::Poster() const {
  return [gate = FGate](std::function<void()> work) {
    gate->Queue([work = std::move(work)](TOrbFiringReceiver&) { OrbHandleExceptions(work); });
  };
}

}  // namespace orb
