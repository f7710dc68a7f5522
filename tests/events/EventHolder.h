// A component that holds scheduled events and publishes them as its property `coll`, as a
// form of a program does: the owner of the stream and of the firing tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "events/RynEventCollection.h"
#include "events/RynScheduleThread.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

class TEventHolder : public TComponent, public IRynEventOwner {
 public:
  explicit TEventHolder(std::string_view name = "Form1") : TComponent(nullptr) { SetName(name); }

  std::string_view ClassName() const override { return "TEventHolder"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties() {
    using P = TPublished<TEventHolder>;
    static const TPublishedProperties props(&TComponent::ClassProperties(),
                                            {P::Collection<&TEventHolder::coll>("coll")});
    return props;
  }

  TRynEventCollection* coll() const { return FEvents.get(); }
  TRynEventCollection* Events() const override { return FEvents.get(); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

// The holder in the stream's text form, and a holder read back from such a text.
inline std::string HolderText(TEventHolder& holder) {
  return ObjectBinaryToText(ComponentToBinary(holder));
}

inline void ReadHolderText(TEventHolder& holder, std::string_view text) {
  BinaryToComponent(ObjectTextToBinary(text), holder);
}

}  // namespace orb
