#include "common/core/writes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sx {
namespace {

// The file as it is after the writes.
Bytes Applied(const Writes& writes, const Bytes& image) {
  Patch patch;
  ApplyWrites(writes, image, &patch);
  Bytes out = image;
  EXPECT_TRUE(patch.applyTo(&out));
  return out;
}

// 0, 1, 2, ... 255, 0, 1, ...
Bytes Counting(size_t size) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = static_cast<uint8_t>(i & 0xFF);
  return b;
}

TEST(Writes, PlacesAndEnds) {
  struct Case {
    std::string what;
    Write write;
    std::vector<uint32_t> places;
    uint64_t end;
    uint64_t readEnd;
  } cases[] = {
      {"bytes", PutBytes(5, {1, 2, 3}), {5, 6, 7}, 8, 0},
      {"no bytes", PutBytes(5, {}), {}, 0, 0},
      {"fill", Fill(2, 4, 0xAA), {2, 3, 4, 5}, 6, 0},
      {"fill with a step", Fill(10, 4, 0xAA, 3), {10, 13, 16, 19}, 20, 0},
      {"fill with a skip", Fill(10, 4, 0xAA, 3, {13, 14}), {10, 16, 19}, 20, 0},
      {"fill skipping its last place", Fill(10, 4, 0xAA, 3, {19}), {10, 13, 16}, 17, 0},
      {"empty fill", Fill(10, 0, 0xAA), {}, 0, 0},
      {"rising", Rising(4, 1, 6), {4, 5, 6, 7, 8, 9}, 10, 0},
      {"rising with skips", Rising(4, 1, 6, {3, 5, 9}), {4, 5, 6, 7}, 8, 0},
      {"rising of one", Rising(4, 7, 7), {4}, 5, 0},
      {"rising the wrong way", Rising(4, 7, 6), {}, 0, 0},
      {"copy", Copy(0, 8, 4), {8, 9, 10, 11}, 12, 4},
      {"copy backwards", Copy(40, 8, 2), {8, 9}, 10, 42},
      {"sum", Sum16(0, 16, 20), {20, 21}, 22, 16},
      {"sum before its block", Sum16(16, 32, 2), {2, 3}, 4, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.write.places(), c.places);
    EXPECT_EQ(c.write.end(), c.end);
    EXPECT_EQ(c.write.readEnd(), c.readEnd);
  }
}

TEST(Writes, RisingUpToTheLastByteValue) {
  const Write w = Rising(0, 0, 255);
  EXPECT_EQ(w.places().size(), 256u);
  EXPECT_EQ(w.end(), 256u);
  EXPECT_EQ(Applied({w}, Bytes(256, 0xEE)), Counting(256));
  EXPECT_EQ(Applied({Rising(1, 0xFE, 0xFF)}, Bytes(4, 0)), (Bytes{0, 0xFE, 0xFF, 0}));
}

TEST(Writes, WritesEndAndReadEnd) {
  EXPECT_EQ(WritesEnd({}), 0u);
  EXPECT_EQ(WritesReadEnd({}), 0u);
  const Writes writes = {PutBytes(2, {1}), Copy(40, 10, 5), Sum16(0, 30, 50), Fill(0, 3, 1)};
  EXPECT_EQ(WritesEnd(writes), 52u);
  EXPECT_EQ(WritesReadEnd(writes), 45u);
  EXPECT_EQ(WritesReadEnd({PutBytes(100, {1}), Fill(0, 200, 1), Rising(0, 0, 9)}), 0u);
}

TEST(Writes, AppliedOneKindAtATime) {
  const Bytes image = Counting(12);
  struct Case {
    std::string what;
    Writes writes;
    Bytes expected;
  } cases[] = {
      {"bytes", {PutBytes(1, {0xA1, 0xA2})}, {0, 0xA1, 0xA2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
      {"fill", {Fill(8, 4, 0xF0)}, {0, 1, 2, 3, 4, 5, 6, 7, 0xF0, 0xF0, 0xF0, 0xF0}},
      {"fill with a step and a skip",
       {Fill(0, 4, 0xF0, 3, {3})},
       {0xF0, 1, 2, 3, 4, 5, 0xF0, 7, 8, 0xF0, 10, 11}},
      {"rising with skips", {Rising(2, 5, 9, {6, 8})}, {0, 1, 5, 7, 9, 5, 6, 7, 8, 9, 10, 11}},
      {"copy", {Copy(0, 8, 3)}, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 11}},
      // The copy reads the bytes as they were before it: no run repeats itself.
      {"overlapping copy", {Copy(0, 2, 4)}, {0, 1, 0, 1, 2, 3, 6, 7, 8, 9, 10, 11}},
      {"sum", {Sum16(1, 5, 10)}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Applied(c.writes, image), c.expected) << c.what;
}

TEST(Writes, CopyReadsTheFileAsEarlierWritesLeaveIt) {
  const Bytes image = Counting(16);
  struct Case {
    std::string what;
    Writes writes;
    Bytes copied;  // what lands at 8..11
  } cases[] = {
      {"nothing before", {Copy(0, 8, 4)}, {0, 1, 2, 3}},
      {"bytes before", {PutBytes(1, {0xB1, 0xB2}), Copy(0, 8, 4)}, {0, 0xB1, 0xB2, 3}},
      // A write reaching past what the copy reads is taken only as far as it reads.
      {"longer bytes before", {PutBytes(2, Bytes(12, 0xB0)), Copy(0, 8, 4)}, {0, 1, 0xB0, 0xB0}},
      {"fill before", {Fill(0, 4, 0xC0, 2), Copy(0, 8, 4)}, {0xC0, 1, 0xC0, 3}},
      {"copy before", {Copy(12, 0, 2), Copy(0, 8, 4)}, {12, 13, 2, 3}},
      {"later writes do not count", {Copy(0, 8, 4), PutBytes(0, {0xD0})}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    const Bytes out = Applied(c.writes, image);
    EXPECT_EQ(Bytes(out.begin() + 8, out.begin() + 12), c.copied) << c.what;
  }
}

TEST(Writes, CopyAndSumReadThePatchsEarlierWrites) {
  // Writes already in the patch (a field's bytes, say) count as well.
  const Bytes image = Counting(8);
  Patch patch;
  patch.put(0, {0x50, 0x60});
  ApplyWrites({Copy(0, 4, 2), Sum16(0, 2, 6)}, image, &patch);
  Bytes out = image;
  ASSERT_TRUE(patch.applyTo(&out));
  EXPECT_EQ(out, (Bytes{0x50, 0x60, 2, 3, 0x50, 0x60, 0xB0, 0x00}));
}

TEST(Writes, Sum16OfALargeBlock) {
  // 0..255 three times: 3 * 32640 = 97920 = 0x17E80, written as its low 16 bits, low byte first.
  const Bytes image = [] {
    Bytes b = Counting(768);
    b.resize(772, 0xEE);
    return b;
  }();
  struct Case {
    std::string what;
    Writes writes;
    Bytes sum;
  } cases[] = {
      {"the block as read", {Sum16(0, 768, 768)}, {0x80, 0x7E}},
      // After the first 256 bytes are zeroed: 2 * 32640 = 65280 = 0xFF00.
      {"after a fill", {Fill(0, 256, 0), Sum16(0, 768, 768)}, {0x00, 0xFF}},
      // Every byte 0xFF: 768 * 255 = 195840 = 0x2FD00.
      {"after a fill of it all", {Fill(0, 768, 0xFF), Sum16(0, 768, 768)}, {0x00, 0xFD}},
      // 0x34 and 0x12 where 0 and 1 were: 97920 - 1 + 0x46 = 97989 = 0x17EC5.
      {"after bytes", {PutBytes(0, {0x34, 0x12}), Sum16(0, 768, 768)}, {0xC5, 0x7E}},
      {"one byte", {Sum16(255, 256, 768)}, {0xFF, 0x00}},
      {"no bytes", {Sum16(10, 10, 768)}, {0x00, 0x00}},
  };
  for (const Case& c : cases) {
    const Bytes out = Applied(c.writes, image);
    EXPECT_EQ(Bytes(out.begin() + 768, out.begin() + 770), c.sum) << c.what;
    EXPECT_EQ(out[770], 0xEE) << c.what;
  }
  // Two checksums: the second sums the first. 0xFE + 0xFF + 0x80 + 0x7E = 0x2FB.
  const Bytes out = Applied({Sum16(0, 768, 768), Sum16(766, 770, 770)}, image);
  EXPECT_EQ(Bytes(out.begin() + 768, out.end()), (Bytes{0x80, 0x7E, 0xFB, 0x02}));
}

TEST(Writes, ByteSum16) {
  const Bytes image = Counting(768);
  EXPECT_EQ(ByteSum16(image, 0, 768), 0x7E80);
  EXPECT_EQ(ByteSum16(image, 0, 256), 32640);
  EXPECT_EQ(ByteSum16(image, 1, 3), 3);
  EXPECT_EQ(ByteSum16(image, 5, 5), 0);
  EXPECT_EQ(ByteSum16(image, 767, 800), 255);  // the image's end stops it
}

TEST(Writes, LaterWritesWinInThePatch) {
  const Bytes image(6, 0);
  EXPECT_EQ(Applied({Fill(0, 6, 1), PutBytes(2, {2, 2}), Rising(3, 7, 8)}, image),
            (Bytes{1, 1, 2, 7, 8, 1}));
}

}  // namespace
}  // namespace sx
