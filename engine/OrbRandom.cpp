#include "engine/OrbRandom.h"

namespace orb {

TRandomDraws& ProcessRandom() {
  static TRandomDraws generator;  // created, and seeded with 0, at the first draw
  return generator;
}

}  // namespace orb
