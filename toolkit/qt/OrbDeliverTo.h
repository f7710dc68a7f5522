// Handlers called on another thread, run on the thread of a QObject instead: the firings of a
// scheduler, for one, taken to a window.
//
//   scheduler.add("tick", schedule, orb::deliver_to(window, [&](const orb::Firing& f) {
//     label->setText(QString::fromStdString(f.name));  // on the window's thread
//   }));
//
// Each call of the returned function copies its arguments and returns at once; `handler` runs
// with the copies later, in the order of the calls, on the receiver's thread, through its
// event loop. Once the receiver is gone, calls still queued and later ones are dropped, so
// the returned function may outlive it. Call deliver_to on the receiver's thread.
#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include <orbschedule/toolkit/qt/OrbFiringReceiver.h>

namespace orb {

template <class Handler>
auto deliver_to(QObject& receiver, Handler handler) {
  // The receiver's child: it goes with the receiver and drops the work from then on.
  const auto* gate = new TOrbFiringReceiver(&receiver);
  return [post = gate->Poster(),
          shared = std::make_shared<const Handler>(std::move(handler))](const auto&... args) {
    post([shared, copies = std::make_tuple(args...)] { std::apply(*shared, copies); });
  };
}

}  // namespace orb
