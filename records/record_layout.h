// A record's layout is one list of its fields in file order, which both directions read:
// decoding stored bytes into the record and encoding the record into them. Each field
// begins where the one before it ends, so the list holds no offsets to keep in step:
//
//   struct PointRecord {
//     static constexpr std::size_t kSize = 10;
//     std::int32_t ra = 0;
//     std::string label;
//
//     template <typename Fields>
//     static constexpr void Layout(Fields& f) {
//       f.Field(&PointRecord::ra);        // bytes 0..3
//       f.Text(&PointRecord::label, 5);   // bytes 4..9: a length byte, 5 characters
//     }
//   };
//   static_assert(LayoutSize<PointRecord>() == PointRecord::kSize);
//
// Field takes an integer (little-endian, as wide as its type), a Real6 (6 bytes), a double
// (an IEEE 754 binary64, its 8 bytes little-endian) or a std::array of bytes or characters
// (stored as they are); Text a string stored with a leading length byte and room for
// `capacity` characters.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "records/bytes.h"
#include "records/real6.h"

namespace vorna {

namespace layout {

template <typename T>
constexpr std::size_t Width() {
  if constexpr (std::is_integral_v<T>) {
    return sizeof(T);
  } else if constexpr (std::is_same_v<T, Real6>) {
    return Real6::kSize;
  } else if constexpr (std::is_same_v<T, double>) {
    return sizeof(std::uint64_t);
  } else {
    static_assert(sizeof(typename T::value_type) == 1, "a std::array field holds bytes or characters");
    return std::tuple_size_v<T>;
  }
}

template <typename T>
void DecodeValue(const std::uint8_t* bytes, T& value) {
  if constexpr (std::is_integral_v<T>) {
    value = GetLittleEndian<T>(bytes);
  } else if constexpr (std::is_same_v<T, Real6>) {
    value = Real6::Decode(bytes);
  } else if constexpr (std::is_same_v<T, double>) {
    value = std::bit_cast<double>(GetLittleEndian<std::uint64_t>(bytes));
  } else {
    std::memcpy(value.data(), bytes, Width<T>());
  }
}

template <typename T>
void EncodeValue(std::uint8_t* bytes, const T& value) {
  if constexpr (std::is_integral_v<T>) {
    PutLittleEndian(bytes, value);
  } else if constexpr (std::is_same_v<T, Real6>) {
    value.Encode(bytes);
  } else if constexpr (std::is_same_v<T, double>) {
    PutLittleEndian(bytes, std::bit_cast<std::uint64_t>(value));
  } else {
    std::memcpy(bytes, value.data(), Width<T>());
  }
}

// Walks the list without a record, adding up the widths; with a target, also notes
// where that field begins.
template <typename Record, typename Target = std::uint8_t>
class Measure {
 public:
  constexpr Measure() = default;
  constexpr explicit Measure(Target Record::*target) : target_(target) {}

  template <typename T>
  constexpr void Field(T Record::*member) {
    Note(member);
    size += Width<T>();
  }
  constexpr void Text(std::string Record::*member, std::size_t capacity) {
    Note(member);
    size += 1 + capacity;
  }

  std::size_t size = 0;
  std::size_t offset = 0;
  bool found = false;

 private:
  template <typename T>
  constexpr void Note(T Record::*member) {
    if constexpr (std::is_same_v<T, Target>) {
      if (target_ != nullptr && member == target_) {
        offset = size;
        found = true;
      }
    }
  }
  Target Record::*target_ = nullptr;
};

template <typename Record>
class Decoder {
 public:
  Decoder(const std::uint8_t* bytes, Record& record) : at_(bytes), record_(record) {}
  template <typename T>
  void Field(T Record::*member) {
    DecodeValue(at_, record_.*member);
    at_ += Width<T>();
  }
  void Text(std::string Record::*member, std::size_t capacity) {
    record_.*member = GetLengthPrefixed(at_, capacity);
    at_ += 1 + capacity;
  }

 private:
  const std::uint8_t* at_;
  Record& record_;
};

template <typename Record>
class Encoder {
 public:
  Encoder(std::uint8_t* bytes, const Record& record) : at_(bytes), record_(record) {}
  template <typename T>
  void Field(T Record::*member) {
    EncodeValue(at_, record_.*member);
    at_ += Width<T>();
  }
  void Text(std::string Record::*member, std::size_t capacity) {
    PutLengthPrefixed(at_, capacity, record_.*member);
    at_ += 1 + capacity;
  }

 private:
  std::uint8_t* at_;
  const Record& record_;
};

template <typename Member>
struct MemberOf;
template <typename Record, typename T>
struct MemberOf<T Record::*> {
  using Type = T;
};

}  // namespace layout

// The bytes the layout covers; each record checks it against its kSize.
template <typename Record>
consteval std::size_t LayoutSize() {
  layout::Measure<Record> measure;
  Record::Layout(measure);
  return measure.size;
}

// Where a field begins in the stored record.
template <typename Record, typename T>
consteval std::size_t FieldOffset(T Record::*member) {
  layout::Measure<Record, T> measure(member);
  Record::Layout(measure);
  return measure.found ? measure.offset : throw "not a field of the layout";
}

// Every field of `record` from the stored bytes. Decoding straight into a record that is
// used again (a scan's buffer) spares building a whole one and copying it over, whose
// field-by-field writes the copy would have to wait for.
// Flattened: the layout's walk then becomes plain loads and stores.
template <typename Record>
[[gnu::flatten]] void DecodeInto(const std::uint8_t* bytes, Record& record) {
  layout::Decoder<Record> decoder(bytes, record);
  Record::Layout(decoder);
}

template <typename Record>
Record Decode(const std::uint8_t* bytes) {
  Record record;
  DecodeInto(bytes, record);
  return record;
}

// Unused character bytes of the text fields are written as 0.
template <typename Record>
void Encode(const Record& record, std::uint8_t* bytes) {
  layout::Encoder<Record> encoder(bytes, record);
  Record::Layout(encoder);
}

// One field of a stored record, read without decoding the rest (a text field is not
// one of them).
template <auto Member>
typename layout::MemberOf<decltype(Member)>::Type StoredField(const std::uint8_t* bytes) {
  constexpr std::size_t kOffset = FieldOffset(Member);
  typename layout::MemberOf<decltype(Member)>::Type value{};
  layout::DecodeValue(bytes + kOffset, value);
  return value;
}

// The stored bytes of a record, or of a value that encodes itself (a Real6).
template <typename T>
std::array<std::uint8_t, T::kSize> Bytes(const T& value) {
  std::array<std::uint8_t, T::kSize> bytes{};
  if constexpr (requires { value.Encode(bytes.data()); }) {
    value.Encode(bytes.data());
  } else {
    Encode(value, bytes.data());
  }
  return bytes;
}

}  // namespace vorna
