#include <gtest/gtest.h>

#include "engine/OrbRandom.h"

namespace orb {

namespace {

// The first outputs of the Mersenne Twister seeded with 0 are 2357136044, 2546248239,
// 3071714933 and 3626093760; a draw below n is the high half of n times the output.
TEST(RandomDraws, SeededWithZeroAndScaledByMultiplication) {
  TRandomDraws g;
  EXPECT_EQ(g.Below(1000), 548u);
  EXPECT_EQ(g.Below(1000), 592u);
  EXPECT_EQ(g.Below(0xFFFFFFFFu), 3071714932u);
  EXPECT_EQ(g.Range(1000, 3000), 1000 + 1688);  // 2000 * 3626093760 / 2^32
}

TEST(RandomDraws, EveryDrawAdvancesAnEmptyRangeIncluded) {
  TRandomDraws g;
  EXPECT_EQ(g.Range(7, 7), 7);
  EXPECT_EQ(g.Below(0), 0u);
  EXPECT_EQ(g.Below(1000), 715u);  // the third output
}

TEST(RandomDraws, BoundsInEitherOrder) {
  TRandomDraws a, b;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(1000, 3000), b.Range(3000, 1000)) << i;
  TRandomDraws c;
  EXPECT_EQ(c.Range(-5, 5), -5 + 5);  // 10 * 2357136044 / 2^32 is 5.49
}

TEST(RandomDraws, OneGeneratorForTheProcess) {
  EXPECT_EQ(&ProcessRandom(), &ProcessRandom());
}

}  // namespace

}  // namespace orb
