/*
 * Gives streamable objects their default copying and property behaviour. Assign lets the source do
 * the copying through AssignTo, whose default raises EConvertError, so a copy succeeds only where
 * a class overrides one of the two.
 */
#include "toolkit/Persistent.h"

#include "toolkit/Exceptions.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

void RaiseAssignError(const TPersistent* source, const TPersistent& dest) {
  const std::string from = source ? std::string(source->ClassName()) : std::string("nil");
  throw EConvertError("Cannot assign a " + from + " to a " + std::string(dest.ClassName()));
}

void TPersistent::Assign(const TPersistent* source) {
  // Tested first, since the call below is made on source.
  if (!source) RaiseAssignError(nullptr, *this);
  source->AssignTo(*this);
}

void TPersistent::AssignTo(TPersistent& dest) const {
  RaiseAssignError(this, dest);
}

const TPublishedProperties& TPersistent::ClassProperties() {
  static const TPublishedProperties props(nullptr, {});
  return props;
}

const TPublishedProperties& TPersistent::Properties() const {
  return ClassProperties();
}

void TPersistent::DefineProperties(TFiler&) {}

}  // namespace orb
