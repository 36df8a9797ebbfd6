// The CMX reader's access to its file: little-endian values and tags, with every read and seek checked.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kelo::cmx {

struct Damaged {};

// Wide enough for any sum of a file's offsets and sizes.
using Offset = std::int64_t;

class Input {
public:
    explicit Input(std::string_view bytes) : FBytes(bytes), FAllowance(kMostPasses * Size()) {}

    Offset Size() const { return static_cast<Offset>(FBytes.size()); }
    Offset Position() const { return FPosition; }

    Input& Seek(Offset position) {
        if (position < 0 || position > Size()) throw Damaged{};
        FPosition = position;
        return *this;
    }
    void Skip(Offset count) { Seek(FPosition + count); }

    int Byte() { return Read<std::uint8_t>(); }
    int Word() { return Read<std::uint16_t>(); }
    int Int16() { return Read<std::int16_t>(); }
    int Int32() { return Read<std::int32_t>(); }
    Offset Dword() { return Read<std::uint32_t>(); }
    double Double() { return Read<double>(); }

private:
    // A sound file is read about twice at most. One whose offsets lead over the same bytes again and again is stopped.
    static constexpr Offset kMostPasses = 8;

    template <typename Value>
    Value Read() {
        static_assert(std::endian::native == std::endian::little);
        Value value;
        Skip(sizeof value);
        FAllowance -= Offset{sizeof value};
        if (FAllowance < 0) throw Damaged{};
        std::memcpy(&value, FBytes.data() + FPosition - sizeof value, sizeof value);
        return value;
    }

    std::string_view FBytes;
    Offset FPosition = 0;
    Offset FAllowance;
};

// Version 2 wraps its data in tags: an id byte, then a size that counts from that byte.
struct Tag {
    static constexpr int kHeaderSize = 3;
    static constexpr int kEndOfList = 255;

    explicit Tag(Input& input) : Start(input.Position()), Id(input.Byte()), Size(input.Word()) {}

    void SkipRest(Input& input) const {
        if (Size < kHeaderSize) throw Damaged{};
        input.Seek(Start + Size);
    }

    Offset Start;
    int Id, Size;
};

inline void SkipTrailingTags(Input& input) {
    while (input.Byte() != Tag::kEndOfList) {
        input.Skip(-1);
        Tag(input).SkipRest(input);
    }
}

}  // namespace kelo::cmx
