#include "common/core/text_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "common/core/fields.h"

namespace sx {
namespace {

// A small character set: letters, a tile for "th" listed after the shorter "t", a tile for "é",
// a space, and a tile that shows nothing.
TextCodec Codec() {
  TextCodec c;
  c.codes = {{0x80, "A"}, {0x81, "B"}, {0x82, "C"}, {0x92, "t"}, {0x93, "h"},  {0x90, "th"},
             {0x91, "e"}, {0xA0, " "}, {0xA1, "é"}, {0x00, ""},  {0x94, "the"}};
  c.unknown = "?";
  c.pad = 0xFF;
  c.trimmed = 0xFF;
  return c;
}

TEST(TextCodec, Decode) {
  const TextCodec codec = Codec();
  TextCodec untrimmed = Codec();
  untrimmed.trimmed = -1;
  TextCodec spacesTrimmed = Codec();
  spacesTrimmed.trimmed = 0xA0;

  struct Case {
    const TextCodec* codec;
    Bytes tiles;
    std::string text;
  } cases[] = {
      {&codec, {0x80, 0x81, 0x82}, "ABC"},
      {&codec, {0x90, 0x91}, "the"},        // a tile for two characters
      {&codec, {0x94}, "the"},              // ... and one for three
      {&codec, {0x80, 0x05, 0x81}, "A?B"},  // a tile without a text
      {&codec, {0x80, 0x00, 0x81}, "AB"},   // a tile that shows nothing
      {&codec, {0x80, 0xA1, 0xFF, 0xFF}, "Aé"},
      {&codec, {0xFF, 0x80, 0xFF}, "?A"},  // only the pad at the end is dropped
      {&codec, {0xFF, 0xFF}, ""},
      {&codec, {}, ""},
      {&untrimmed, {0x80, 0xFF, 0xFF}, "A??"},
      {&spacesTrimmed, {0x80, 0xA0, 0x81, 0xA0, 0xA0}, "A B"},
      {&spacesTrimmed, {0x80, 0xFF}, "A?"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.codec->decode(c.tiles), c.text) << c.text;
}

TEST(TextCodec, Encode) {
  const TextCodec codec = Codec();
  struct Case {
    std::string text;
    size_t length;
    Bytes tiles;
  } cases[] = {
      {"AB", 4, {0x80, 0x81, 0xFF, 0xFF}},  // padded
      {"ABC", 3, {0x80, 0x81, 0x82}},
      {"ABCA", 2, {0x80, 0x81}},  // cut to the length
      {"", 3, {0xFF, 0xFF, 0xFF}},
      {"AB", 0, {}},
      {"the", 3, {0x94, 0xFF, 0xFF}},  // the longest text with a tile
      {"th", 3, {0x90, 0xFF, 0xFF}},
      {"tte", 3, {0x92, 0x92, 0x91}},
      {"ht", 2, {0x93, 0x92}},
      {"theth", 3, {0x94, 0x90, 0xFF}},
      {"AxB", 3, {0x80, 0xFF, 0x81}},  // no tile: the pad
      {"a", 1, {0xFF}},                // capitals only
      {"AéB", 3, {0x80, 0xA1, 0x81}},  // a UTF-8 character with a tile
      {"AüB", 3, {0x80, 0xFF, 0x81}},  // one without: one pad for two bytes
      {"A€B", 3, {0x80, 0xFF, 0x81}},  // three bytes
      {"A\xF0\x9F\x98\x80"
       "B",
       3,
       {0x80, 0xFF, 0x81}},  // four bytes
      {"üü", 1, {0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(codec.encode(c.text, c.length), c.tiles) << c.text;
}

TEST(TextCodec, PadOtherThanTheTrimmedTile) {
  TextCodec c = Codec();
  c.pad = 0xA0;
  c.trimmed = -1;
  EXPECT_EQ(c.encode("AxB", 5), (Bytes{0x80, 0xA0, 0x81, 0xA0, 0xA0}));
  EXPECT_EQ(c.decode({0x80, 0xA0, 0x81, 0xA0}), "A B ");
}

TEST(TextCodec, RoundTrips) {
  const TextCodec codec = Codec();
  for (const std::string text : {"", "A", "ABC", "the CAB", "é", "Bé tAh", "ABCABCAB"}) {
    EXPECT_EQ(codec.decode(codec.encode(text, 8)), text) << text;
  }
  // Tiles of known texts read back as themselves once shown and typed again, when each has the
  // longest text that could take its place.
  for (const Bytes& tiles : {Bytes{0x80, 0x81, 0xFF, 0xFF}, Bytes{0x94, 0xA0, 0x90, 0xFF},
                             Bytes{0xA1, 0xA1, 0xA1, 0xA1}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
    EXPECT_EQ(codec.encode(codec.decode(tiles), tiles.size()), tiles);
  }
}

TEST(TextCodec, NameFields) {
  const TextCodec codec = Codec();
  const Field name{
      .control = "Text1", .label = "Name", .offset = 2, .width = TextWidth(4), .codec = &codec};
  EXPECT_EQ(name.end(), 6u);
  EXPECT_EQ(ReadEnd({name}), 6u);
  const Bytes image = {0x11, 0x22, 0x80, 0x05, 0x81, 0xFF, 0x33};
  EXPECT_EQ(ShowField(image, name), "A?B");

  struct Case {
    std::string text;
    Bytes bytes;
  } cases[] = {
      {"CAB", {0x82, 0x80, 0x81, 0xFF}},
      {"ABCAB", {0x80, 0x81, 0x82, 0x80}},
      {"", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"A?B", {0x80, 0xFF, 0x81, 0xFF}},  // typed: the unknown tile is not known any more
  };
  for (const Case& c : cases) {
    const Conversion r = ConvertField(c.text, name, NumberReading::Whole);
    ASSERT_TRUE(r.ok) << c.text;
    EXPECT_EQ(r.bytes, c.bytes) << c.text;
  }
  // Shown as loaded, in a field that keeps untouched names: the tiles read are written back,
  // the unknown one included.
  const Loaded loaded = LoadField(image, name);
  Field keeps = name;
  keeps.keepUntouched = true;
  EXPECT_EQ(ConvertField("A?B", keeps, NumberReading::Whole, &loaded).bytes,
            (Bytes{0x80, 0x05, 0x81, 0xFF}));
  EXPECT_EQ(ConvertField("A?B", name, NumberReading::Whole, &loaded).bytes,
            (Bytes{0x80, 0xFF, 0x81, 0xFF}));

  // A name field without a codec shows nothing and writes zeros.
  const Field bare{.control = "Text2", .label = "Name", .offset = 0, .width = TextWidth(3)};
  EXPECT_EQ(ShowField(image, bare), "");
  EXPECT_EQ(ConvertField("ABC", bare, NumberReading::Whole).bytes, (Bytes{0, 0, 0}));
}

}  // namespace
}  // namespace sx
