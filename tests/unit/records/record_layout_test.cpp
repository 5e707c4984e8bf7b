/*
 * Pins the byte layout that a record's Layout function describes, using one sample record. Its
 * size and offsets are checked at compile time; at run time the record is encoded with Bytes,
 * compared with a byte image written by hand, and read back whole with Decode or one field at a
 * time with StoredField.
 */
#include "records/record_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace vorna {
namespace {

// One field of every kind, each a different width, none on a natural boundary.
struct SampleRecord {
  static constexpr std::size_t kSize = 21;
  std::int8_t tilt = 0;
  std::string label;
  std::uint16_t count = 0;
  Real6 level;
  std::array<char, 3> code{};
  std::int32_t position = 0;

  // The order of these calls is the order of the bytes. It is constexpr so that the static_asserts
  // below can work out size and offsets from it.
  template <typename Fields>
  static constexpr void Layout(Fields& f) {
    f.Field(&SampleRecord::tilt);
    // Takes 5 bytes: one for the length, then room for 4 characters.
    f.Text(&SampleRecord::label, 4);
    f.Field(&SampleRecord::count);
    f.Field(&SampleRecord::level);
    f.Field(&SampleRecord::code);
    f.Field(&SampleRecord::position);
  }
};
static_assert(LayoutSize<SampleRecord>() == SampleRecord::kSize);
static_assert(FieldOffset(&SampleRecord::label) == 1);
static_assert(FieldOffset(&SampleRecord::count) == 6);
// 17 is the sum of what comes before: tilt 1, label 5, count 2, level 6, code 3. The 4 bytes of
// position then end the record at 21.
static_assert(FieldOffset(&SampleRecord::position) == 17);

using Stored = std::array<std::uint8_t, SampleRecord::kSize>;

SampleRecord Sample() {
  SampleRecord r;
  r.tilt = -2;
  r.label = "ab";
  r.count = 0x1234;
  r.level = 1.5;
  r.code = {'X', 'Y', 'Z'};
  r.position = -36000000;
  return r;
}

// tilt | length, "ab", two zero bytes | count | 1.5 | "XYZ" | -36,000,000 (0xFDDAAF00).
constexpr Stored kSampleBytes = {0xFE, 2,    'a', 'b', 0,   0,   0x34, 0x12, 0x81, 0,    0,
                                 0,    0,    0x40, 'X', 'Y', 'Z', 0x00, 0xAF, 0xDA, 0xFD};

TEST(RecordLayout, EncodesEachFieldWhereTheOneBeforeEnds) { EXPECT_EQ(Bytes(Sample()), kSampleBytes); }

TEST(RecordLayout, DecodesWhatItEncodes) {
  const Stored bytes = Bytes(Sample());
  const SampleRecord back = Decode<SampleRecord>(bytes.data());
  EXPECT_EQ(back.tilt, -2);
  EXPECT_EQ(back.label, "ab");
  EXPECT_EQ(back.count, 0x1234);
  EXPECT_EQ(static_cast<double>(back.level), 1.5);
  EXPECT_EQ(back.code, (std::array<char, 3>{'X', 'Y', 'Z'}));
  EXPECT_EQ(back.position, -36000000);
  // Encoding again also compares the unused label bytes, which the field checks above cannot see.
  EXPECT_EQ(Bytes(back), bytes);
}

TEST(RecordLayout, TextIsCutAtItsCapacityAndItsRestZeroed) {
  SampleRecord r = Sample();
  r.label = "abcdefg";
  Stored bytes = Bytes(r);
  EXPECT_EQ(bytes[1], 4);
  EXPECT_EQ(std::string(bytes.begin() + 2, bytes.begin() + 6), "abcd");
  EXPECT_EQ(bytes[6], 0x34);  // the next field is untouched

  // A length byte beyond the capacity reads as the whole capacity; the bytes left over
  // from a longer text before are not read.
  bytes[1] = 200;
  EXPECT_EQ(Decode<SampleRecord>(bytes.data()).label, "abcd");
  r.label = "a";
  bytes = Bytes(r);
  // The literal is split because "\x01a" would be read as the single character 0x1A. The explicit
  // length 5 keeps the zero bytes, at which a plain C string would end.
  EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 6), std::string("\x01" "a\0\0\0", 5));
}

TEST(RecordLayout, StoredFieldReadsOneFieldAlone) {
  // All bytes but those of the two fields stay zero, so a read at a wrong offset gives a different
  // number.
  Stored bytes{};
  bytes[6] = 0xCD;
  bytes[7] = 0xAB;
  PutLittleEndian<std::int32_t>(bytes.data() + 17, 9000000);
  EXPECT_EQ(StoredField<&SampleRecord::count>(bytes.data()), 0xABCD);
  EXPECT_EQ(StoredField<&SampleRecord::position>(bytes.data()), 9000000);
  EXPECT_EQ(StoredField<&SampleRecord::tilt>(bytes.data()), 0);
}

}  // namespace
}  // namespace vorna
