/*
 * Looks up published properties by a linear walk through a class's own table and then its
 * parents', so a redeclared name hides the ancestor's.
 */
#include "toolkit/PublishedProperties.h"

#include "toolkit/SysUtils.h"

namespace orb {

// Only the parent's address is kept, so that table must outlive this one.
TPublishedProperties::TPublishedProperties(const TPublishedProperties* parent,
                                           std::initializer_list<TPropInfo> own)
    : FParent(parent), FOwn(own) {}

const TPropInfo* TPublishedProperties::Find(std::string_view name) const {
  for (const TPublishedProperties* c = this; c; c = c->FParent)
    for (const TPropInfo& p : c->FOwn)
      if (SameText(p.Name, name)) return &p;
  return nullptr;
}

}  // namespace orb
