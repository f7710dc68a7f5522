#include "engine/OrbRandom.h"

TRandomDraws& ProcessRandom() {
  static TRandomDraws generator;  // created, and seeded with 0, at the first draw
  return generator;
}
